#pragma once
// The daily free gems: three rewards a day, each for one rewarded video, along a gauge. A claim is
// paid and saved when the video pays, then shown by the reward popup.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupDailyFree : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupDailyFree";
    using Action = std::function<void()>;

    float m_firstRewardGauge = 180.0f;
    float m_secondRewardGauge = 360.0f;
    float m_lastRewardGauge = 560.0f;
    engine::Node* m_transRootUIGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiRect* m_rectTitlePoint = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiText* m_textExplain = nullptr;
    engine::UiRect* m_rectGauge = nullptr;
    std::vector<engine::UiText*> m_arrayRewardText;
    engine::UiButton* m_btnShowAds = nullptr;
    engine::UiRect* m_rectAdsIcon = nullptr;
    engine::UiText* m_textAds = nullptr;
    UIGem* m_uiGem = nullptr;
    Action m_actionClose;

    // Runs once when the popup is next hidden.
    void SetCloseEvent(Action actionClose) { m_actionClose = std::move(actionClose); }

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

    static int ClaimsToday();

private:
    void SetTexts();
    void Fill();
    void OnClickShowAds();
    void OnRewardAds();
    engine::Sequence PlaceIcons();

    bool m_isWatchingAds = false;
};
