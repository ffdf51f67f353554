#pragma once
// One achievement card: its name, progress towards the next claim with a gauge, and a claim
// button that is lit while a reward waits. Pressing it hands the record to the list's owner.

#include <functional>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIAchievement : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIAchievement";
    using Action = std::function<void(const AchievementData&)>;

    float m_maxGaugeValue = 380.0f;
    engine::UiText* m_textName = nullptr;
    engine::UiText* m_textAchievementCount = nullptr;
    engine::UiRect* m_rectGaugeValue = nullptr;
    engine::UiButton* m_btnReceive = nullptr;
    engine::UiRect* m_rectGemIcon = nullptr;
    engine::UiText* m_textRewardCount = nullptr;
    engine::UiImage* m_imgPad = nullptr;
    engine::Node* m_objAlert = nullptr;
    // The claim button's looks, taken from the template's hidden "Pads" images.
    engine::UiImage* m_spriteBtnEnable = nullptr;
    engine::UiImage* m_spriteBtnDisable = nullptr;
    const AchievementData* m_achievementData = nullptr;
    Action m_actionClickAchievement;

    static UIAchievement* Create(engine::Node& parent);
    void BindTemplate(engine::UiBinder& bind);

    void SetData(const AchievementData& achievementData, Action actionClickAchievement);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void SetName();
    engine::Sequence PlaceGemIcon();

    engine::Subscription m_achievementSub;
    engine::Subscription m_languageSub;
    int m_clickId = 0;
};
