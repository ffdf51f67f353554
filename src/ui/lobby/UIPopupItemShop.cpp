#include "ui/lobby/UIPopupItemShop.h"

#include <string>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyLayout.h"
#include "ui/lobby/UIItemShopItem.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr ITEM_TYPE kPackageItems[] = {ITEM_TYPE::ADD_BALL, ITEM_TYPE::REDUCE_HP, ITEM_TYPE::REMOVE_LASTLINE};

using UiParts::SetText;
using UiParts::Text;

using UiParts::Gems;

}  // namespace

void UIPopupItemShop::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_btnPackage = bind.Get<engine::UiButton>("Panel/Package");
    m_textItemPackage = bind.Get<engine::UiText>("Panel/Package/Title");
    m_textPackageExplain = bind.Get<engine::UiText>("Panel/Package/Explain");
    m_textPackagePrice = bind.Get<engine::UiText>("Panel/Package/Price/Text");
    m_rectTransRootItems = bind.Child("Panel/Items");
    if (m_btnPackage != nullptr) m_mirror.AddChildren(m_btnPackage->GetNode(), {"Icons", "Title", "Explain", "Price"});
}

void UIPopupItemShop::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    Listen(Controller::Item::m_eventChangeItemCount, [this] { RefreshCounts(); });
    SetTexts();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(false);
}

void UIPopupItemShop::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupItemShop::SetRequest(const PopupRequest& request) {
    m_onClose = request.onClose;
    SetData(request.arg);
}

// Slot i sits under the template's "Items/Slot<i>"; slots without a place are not made.
void UIPopupItemShop::CreateSlots() {
    if (!m_arrayShopItems.empty() || m_rectTransRootItems == nullptr) return;
    for (std::size_t i = 0; i < PlayerProfile().data.item.items.size(); ++i) {
        engine::Node* place = m_rectTransRootItems->Find("Slot" + std::to_string(i));
        if (place == nullptr) break;
        if (UIItemShopItem* slot = ShellWidget::Create<UIItemShopItem>(*place)) m_arrayShopItems.push_back(slot);
    }
}

void UIPopupItemShop::SetData(int type) {
    m_type = type;
    CreateSlots();
    const std::size_t n = m_arrayShopItems.size();
    const auto click = [this](UIItemShopItem* slot) { OnClickItem(slot); };
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 < n) {
            m_arrayShopItems[i]->SetData(&PlayerProfile().data.item.items[i], click);
        } else {
            m_arrayShopItems[i]->SetAdsData(type, click);
        }
    }
}

void UIPopupItemShop::SetTexts() {
    m_mirror.Apply(LobbyRtl::IsRightToLeft());
    SetText(m_textTitle, Text("Normal13"));
    SetText(m_textItemPackage, Text("Normal149"));
    SetText(m_textPackageExplain, Text("Normal134"));
    SetText(m_textPackagePrice, UiParts::Count(kPackagePrice));
    if (m_btnPackage != nullptr) {
        LobbyLayout::PlaceIconBeforeText(m_btnPackage->GetNode()->Find("GemIcon"), m_textPackagePrice, 3.0f);
    }
    for (UIItemShopItem* slot : m_arrayShopItems) slot->SetTexts();
}

void UIPopupItemShop::RefreshCounts() {
    for (UIItemShopItem* slot : m_arrayShopItems) {
        if (!slot->m_isAds) slot->ChangeData();
    }
}

void UIPopupItemShop::AddButtonEvent() {
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Close();
    });
    AddButton(m_btnPackage, [this] { OnClickPackage(); });
}

void UIPopupItemShop::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

void UIPopupItemShop::OpenGemShop() {
    if (auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>()) shop->SetData(SHOP_TYPE::GEM);
}

void UIPopupItemShop::OnClickItem(UIItemShopItem* slot) {
    // Until the opening clip has ended the popup takes no presses, slots included.
    if (slot == nullptr || !IsOpenComplete()) return;
    if (slot->m_isAds) {
        if (!UIItemShopItem::IsAdsReady()) return;
        const int type = m_type;
        AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, [this, type] {
            Controller::Item::AddIngameAdsItem(PlayerProfile(), type);
            for (UIItemShopItem* s : m_arrayShopItems) {
                if (s->m_isAds) s->SetTimerState();
            }
            RefreshCounts();
        });
        return;
    }
    const ItemData* item = slot->m_itemData;
    if (item == nullptr) return;
    if (Gems(PlayerProfile()) < item->price) {
        PlayButtonSound();
        OpenGemShop();
        return;
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::GetItem);
    Controller::Item::BuyItem(PlayerProfile(), *item);
}

void UIPopupItemShop::OnClickPackage() {
    PlayButtonSound();
    if (Gems(PlayerProfile()) < kPackagePrice) {
        OpenGemShop();
        return;
    }
    Controller::User::AddGem(PlayerProfile(), -kPackagePrice);
    for (ITEM_TYPE type : kPackageItems) Controller::Item::AddItem(PlayerProfile(), ToInt(type), kPackageCount);
}

void UIPopupItemShop::OnCompleteCloseAnimation() {
    PopupBaseAnimation::OnCompleteCloseAnimation();
    // Taken first: the action may open another request that sets a new one.
    const std::function<void()> onClose = std::move(m_onClose);
    m_onClose = {};
    if (onClose) onClose();
}
