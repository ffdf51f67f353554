#pragma once
// One day card of the daily bonus: the day, its gems and a picture that grows with the week; today's
// card wears its own pad, a "today" label and a sparkle. The last card spans the whole row.

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIDailyBonusReward : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIDailyBonusReward";

    float m_notTodayWidth = 142.0f;
    float m_notTodayLargeWidth = 522.0f;
    float m_todayWidth = 216.0f;
    float m_todayLargeWidth = 590.0f;
    engine::Node* m_objNotToday = nullptr;
    engine::UiRect* m_rectNotTodayPad = nullptr;
    engine::UiText* m_textDay = nullptr;
    engine::Node* m_objToday = nullptr;
    engine::UiRect* m_rectTodayPad = nullptr;
    engine::UiText* m_textToday = nullptr;
    engine::UiText* m_textRewardCount = nullptr;
    std::vector<engine::Node*> m_arrayGems;
    engine::Node* m_objStars = nullptr;
    DailyBonusRewardData m_rewardData;

    // Builds one from its template under `parent`; null when the template is missing.
    static UIDailyBonusReward* Create(engine::Node& parent);
    void BindTemplate(engine::UiBinder& bind);

    void SetData(const DailyBonusRewardData& rewardData, bool isEnable, bool isLast);
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTexts();

    engine::Subscription m_languageSub;
};
