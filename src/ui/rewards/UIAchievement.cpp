#include "ui/rewards/UIAchievement.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "engine/ui/UiTemplate.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr float kAchievementIconGap = 1.0f;

// Names that count ("Clear {0} levels") and names that are one act ("Visit the shop").
enum class NAME_KIND { COUNTED, PLAIN, NONE };

// By ACHIEVEMENT_TYPE, in its order.
constexpr NAME_KIND kNameKinds[] = {NAME_KIND::COUNTED, NAME_KIND::COUNTED, NAME_KIND::PLAIN,
                                    NAME_KIND::COUNTED, NAME_KIND::COUNTED, NAME_KIND::PLAIN};

NAME_KIND NameKind(int type) {
    return type >= 0 && type < static_cast<int>(std::size(kNameKinds)) ? kNameKinds[type] : NAME_KIND::NONE;
}

}  // namespace

UIAchievement* UIAchievement::Create(engine::Node& parent) { return ShellWidget::Create<UIAchievement>(parent); }

void UIAchievement::BindTemplate(engine::UiBinder& bind) {
    m_textName = bind.Get<engine::UiText>("Name");
    m_textAchievementCount = bind.Get<engine::UiText>("Gauge/Count");
    m_rectGaugeValue = bind.Get<engine::UiRect>("Gauge/Fill");
    m_btnReceive = bind.Get<engine::UiButton>("BtnReceive");
    m_imgPad = bind.Get<engine::UiImage>("BtnReceive");
    m_rectGemIcon = bind.Get<engine::UiRect>("BtnReceive/Icon");
    m_textRewardCount = bind.Get<engine::UiText>("BtnReceive/Count");
    m_objAlert = bind.Child("BtnReceive/Alert");
    m_spriteBtnEnable = bind.Get<engine::UiImage>("Pads/Enable");
    m_spriteBtnDisable = bind.Get<engine::UiImage>("Pads/Disable");
    if (const auto* values = bind.Root().GetBehaviour<engine::UiValues>()) {
        m_maxGaugeValue = values->Get("maxGaugeValue", m_maxGaugeValue);
    }
}

void UIAchievement::SetData(const AchievementData& achievementData, Action actionClickAchievement) {
    m_achievementData = &achievementData;
    m_actionClickAchievement = std::move(actionClickAchievement);
    Refresh();
}

void UIAchievement::OnEnable() {
    m_achievementSub = engine::Subscription(Controller::Achievement::m_eventChangeAchievement, [this] { Refresh(); });
    m_languageSub = engine::Subscription(Controller::Setting::m_eventChangeLanguage, [this] { SetName(); });
    if (m_btnReceive != nullptr) {
        m_clickId = m_btnReceive->AddClickHandler([this] {
            PlayButtonSound();
            if (m_actionClickAchievement && m_achievementData != nullptr) m_actionClickAchievement(*m_achievementData);
            return true;
        });
    }
    Refresh();
}

void UIAchievement::OnDisable() {
    m_achievementSub.Reset();
    m_languageSub.Reset();
    if (m_btnReceive != nullptr) m_btnReceive->RemoveClickHandler(m_clickId);
}

void UIAchievement::Refresh() {
    const AchievementData* a = m_achievementData;
    if (a == nullptr || a->saveData == nullptr) return;
    const auto state = static_cast<REWARD_STATE>(a->rewardState);
    const bool isComplete = state == REWARD_STATE::COMPLETE;
    // Progress since the last claim; a repeating one may run past its goal before it is claimed.
    const int progress = a->saveData->achievementCount - a->complete * a->saveData->rewardCount;
    if (m_textRewardCount != nullptr) {
        m_textRewardCount->SetText(UiParts::Count(a->reward));
        ApplyLanguageFont(*m_textRewardCount);
    }
    if (m_textAchievementCount != nullptr) {
        m_textAchievementCount->SetText(std::to_string(isComplete ? a->complete : progress) + "/" +
                                        std::to_string(a->complete));
        ApplyLanguageFont(*m_textAchievementCount);
    }
    const float share = a->complete > 0 ? static_cast<float>(progress) / static_cast<float>(a->complete) : 1.0f;
    if (m_rectGaugeValue != nullptr) {
        m_rectGaugeValue->sizeDelta.x = m_maxGaugeValue * (isComplete ? 1.0f : std::clamp(share, 0.0f, 1.0f));
    }
    if (m_objAlert != nullptr) m_objAlert->SetActive(state == REWARD_STATE::ENABLE_REWARD);
    const engine::UiImage* look = state == REWARD_STATE::ENABLE_REWARD ? m_spriteBtnEnable : m_spriteBtnDisable;
    TakeLook(m_imgPad, look);
    SetName();
    if (IsActiveAndEnabled()) StartSequence(PlaceGemIcon());
}

void UIAchievement::SetName() {
    if (m_textName == nullptr || m_achievementData == nullptr) return;
    const AchievementData& a = *m_achievementData;
    const NAME_KIND kind = NameKind(a.type);
    if (kind == NAME_KIND::NONE) {
        m_textName->SetText("");
        return;
    }
    if (kind == NAME_KIND::COUNTED) {
        UiParts::SetText(m_textName, UiParts::Counted(a.translate.c_str(), a.complete));
        return;
    }
    RewardText::SetKey(m_textName, a.translate.c_str());
}

engine::Sequence UIAchievement::PlaceGemIcon() {
    co_await engine::NextFrame();
    PlaceIconBeforeAmount(m_rectGemIcon, m_textRewardCount, kAchievementIconGap);
}
