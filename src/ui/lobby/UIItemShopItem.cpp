#include "ui/lobby/UIItemShopItem.h"

#include <algorithm>
#include <cstdio>

#include "data/DateTime.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "engine/ui/UiRect.h"
#include "game/board/SpriteManager.h"
#include "rules/AdsCounter.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyLayout.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

using UiParts::SetActive;

int SavedCount(const ItemData* item) {
    return item != nullptr && item->saveData != nullptr ? item->saveData->count : 0;
}

int SavedCountOf(Profile& profile, int type) { return SavedCount(profile.data.item.GetItemData(type)); }

DateTime AdsTime(Profile& profile) {
    SaveLocalUserData* local = profile.data.user.userData.saveLocalData;
    if (local == nullptr) return DateTime{};
    AdsCounter::ClampCoolDown(local->ingameItemShopAdsTime);
    return local->ingameItemShopAdsTime;
}

std::int64_t RemainSeconds(Profile& profile) {
    const std::int64_t ticks = AdsTime(profile).UtcTicks() - DateTime::Now().UtcTicks();
    // Rounded up, so the last second shows 00:01 rather than 00:00 while it still waits.
    return ticks <= 0 ? 0 : (ticks + DateTime::kTicksPerSecond - 1) / DateTime::kTicksPerSecond;
}

}  // namespace

void UIItemShopItem::BindTemplate(engine::UiBinder& bind) {
    m_btnBuyItem = bind.Get<engine::UiButton>("");
    m_animGetEffect = bind.Root().GetBehaviour<engine::UiAnimator>();
    m_imgItemIcon = bind.Get<engine::UiImage>("Icon");
    m_textItemCount = bind.Get<engine::UiText>("Count");
    m_objPrice = bind.Child("Price");
    m_rectGemIcon = bind.Child("Price/GemIcon");
    m_textPrice = bind.Get<engine::UiText>("Price/Text");
    m_objAds = bind.Child("Ads");
    m_rectAdsIcon = bind.Child("Ads/AdsIcon");
    m_textFree = bind.Get<engine::UiText>("Ads/Free");
    m_textRemainAdsTime = bind.Get<engine::UiText>("Ads/Time");
    if (m_textRemainAdsTime != nullptr) m_textRemainAdsTime->changesOften = true;
    if (m_textItemCount != nullptr) m_textItemCount->changesOften = true;
}

void UIItemShopItem::OnEnable() {
    if (m_btnBuyItem != nullptr && m_click == 0) {
        m_click = m_btnBuyItem->AddClickHandler([this] {
            if (m_actionClick) m_actionClick(this);
            return true;
        });
    }
    // The routines stopped with the slot; a waiting video slot starts counting again.
    if (m_isAds) SetTimerState();
}

void UIItemShopItem::OnDisable() {
    if (m_btnBuyItem != nullptr) m_btnBuyItem->RemoveClickHandler(m_click);
    m_click = 0;
    StopSequence(m_countRoutine);
    StopSequence(m_timerRoutine);
}

void UIItemShopItem::SetData(ItemData* itemData, Action actionClick) {
    m_isAds = false;
    m_itemData = itemData;
    m_actionClick = std::move(actionClick);
    StopSequence(m_timerRoutine);
    StopSequence(m_countRoutine);
    SetActive(m_objPrice, true);
    SetActive(m_objAds, false);
    if (itemData == nullptr) return;
    if (m_imgItemIcon != nullptr)
        m_imgItemIcon->sprite = SpriteManager::GetItem(static_cast<ITEM_TYPE>(itemData->type));
    m_prevCount = SavedCount(itemData);
    if (m_textItemCount != nullptr) m_textItemCount->SetText("x" + UiParts::Count(m_prevCount));
    if (m_textPrice != nullptr) {
        m_textPrice->SetText(UiParts::Count(itemData->price));
        ApplyLanguageFont(*m_textPrice);
    }
    PlaceIcons();
}

void UIItemShopItem::SetAdsData(int type, Action actionClick) {
    m_isAds = true;
    m_adsType = type;
    m_itemData = ScreenProfile(*this).data.item.GetItemData(type);
    m_actionClick = std::move(actionClick);
    StopSequence(m_countRoutine);
    SetActive(m_objPrice, false);
    SetActive(m_objAds, true);
    if (m_imgItemIcon != nullptr) m_imgItemIcon->sprite = SpriteManager::GetItem(static_cast<ITEM_TYPE>(type));
    if (m_textItemCount != nullptr) m_textItemCount->SetText("x1");
    m_prevCount = SavedCountOf(ScreenProfile(*this), type);
    SetTexts();
    SetTimerState();
}

void UIItemShopItem::SetTexts() {
    if (m_textFree != nullptr) {
        m_textFree->SetText(TranslateManager::Instance().GetTranslateText("Normal20"));
        ApplyLanguageFont(*m_textFree);
    }
    PlaceIcons();
}

bool UIItemShopItem::IsAdsReady() {
    return AdsTime(UIManager::Instance().PlayerProfile()).UtcTicks() <= DateTime::Now().UtcTicks();
}

std::string UIItemShopItem::RemainText(std::int64_t remainSec) {
    const std::int64_t sec = std::max<std::int64_t>(remainSec, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(sec / 60), static_cast<long long>(sec % 60));
    return buf;
}

void UIItemShopItem::SetTimerState() {
    StopSequence(m_timerRoutine);
    const bool ready = IsAdsReady();
    if (m_textFree != nullptr) SetActive(m_textFree->GetNode(), ready);
    SetActive(m_rectAdsIcon, ready);
    if (m_textRemainAdsTime != nullptr) SetActive(m_textRemainAdsTime->GetNode(), !ready);
    if (!ready && IsActiveAndEnabled()) m_timerRoutine = StartSequence(Countdown());
}

void UIItemShopItem::ShowRemain() {
    if (m_textRemainAdsTime != nullptr) m_textRemainAdsTime->SetText(RemainText(RemainSeconds(ScreenProfile(*this))));
}

engine::Sequence UIItemShopItem::Countdown() {
    ShowRemain();
    while (!IsAdsReady()) {
        co_await engine::WaitScaledSeconds(kTimerTickSec);
        ShowRemain();
        Controller::User::CheckAdsRewardTime(ScreenProfile(*this));
    }
    m_timerRoutine = {};
    SetTimerState();
}

void UIItemShopItem::ChangeData() {
    if (m_isAds || m_itemData == nullptr) return;
    if (SavedCount(m_itemData) <= m_prevCount || m_countRoutine.IsRunning()) return;
    if (IsActiveAndEnabled()) m_countRoutine = StartSequence(CountUp());
}

engine::Sequence UIItemShopItem::CountUp() {
    // Counts that grow while this runs are met too: the target is read again at every step.
    while (m_itemData != nullptr && m_prevCount < SavedCount(m_itemData)) {
        ++m_prevCount;
        m_countText.assign("x");
        m_countText += std::to_string(m_prevCount);
        if (m_textItemCount != nullptr) m_textItemCount->SetText(m_countText);
        if (m_animGetEffect != nullptr) m_animGetEffect->Play(kAddClip);
        co_await engine::WaitScaledSeconds(kCountStepSec);
    }
    m_countRoutine = {};
}

void UIItemShopItem::PlaceIcons() {
    if (m_isAds) {
        LobbyLayout::PlaceIconBeforeText(m_rectAdsIcon, m_textFree, 3.0f);
        return;
    }
    LobbyLayout::PlaceIconBeforeText(m_rectGemIcon, m_textPrice, 0.0f);
    if (m_textPrice != nullptr) {
        if (auto* rect = m_textPrice->GetNode()->GetBehaviour<engine::UiRect>()) rect->anchoredPosition.y = -3.0f;
    }
}
