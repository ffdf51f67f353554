#pragma once
// The free-gems screen: the play-time cards, the entry to the daily free gems with the time left
// until tomorrow once today's are taken, and one card per achievement. A claim pays through the
// rules, is saved, and flies into the counter.

#include <vector>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"
#include "ui/shell/RtlMirror.h"

class UIGem;
class UIAchievement;
class UIPlayTimeReward;

class UIPopupAchievement : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupAchievement";
    static constexpr const char* kDailyFreePopup = "UIPopupDailyFree";

    engine::Node* m_transRootUIGem = nullptr;
    engine::UiText* m_textPlayBonus = nullptr;
    engine::Node* m_transRootPlayBonus = nullptr;
    engine::UiButton* m_btnDailyFree = nullptr;
    engine::UiText* m_textDailyFree = nullptr;
    engine::UiText* m_textDailyFreeExplain = nullptr;
    engine::UiText* m_textDailyFreeGet = nullptr;
    RtlMirror m_mirrorDailyFree;  // the card's texts and its gems change sides in Arabic
    engine::UiRect* m_rectAchievement = nullptr;
    engine::UiText* m_textMission = nullptr;
    engine::Node* m_transRootAchievement = nullptr;
    UIGem* m_uiGem = nullptr;
    std::vector<UIAchievement*> m_arrayAchievements;
    std::vector<UIPlayTimeReward*> m_arrayPlaytimeRewards;
    engine::SequenceHandle m_coroutineTime;

    // "05:04:03": the time left until the next local midnight.
    static std::string TimeToMidnightText();

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void SetTexts();
    void CreateCards();
    void SizeMissionSection();
    void SetDailyFree();
    engine::Sequence CountDown();
    void OnClickAchievement(const AchievementData& achievementData);
    void OnClickPlayTime(const PlayTimeData& playTimeData);
};
