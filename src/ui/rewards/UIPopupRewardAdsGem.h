#pragma once
// The gem-for-video offer the shop leaves behind: 50 gems for one video, granted and saved when
// the video pays, then shown by the reward popup, whose receive closes this offer too. The shop
// stopped the game's time; closing this offer starts it again ("RewardAdsGem" request).

#include <functional>

#include "engine/core/Event.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIPopupRewardAdsGem : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupRewardAdsGem";

    engine::UiText* m_textTitle = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiText* m_textGemCount = nullptr;
    engine::UiButton* m_btnShowAds = nullptr;
    engine::UiRect* m_rectAdsIcon = nullptr;
    engine::UiText* m_textShowAds = nullptr;

    void SetRequest(const PopupRequest& request) override { m_onClosed = request.onClose; }
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    void OnCompleteCloseAnimation() override;

private:
    void SetTexts();
    void OnClickShowAds();
    void OnRewardAds();
    engine::Sequence PlaceAdsIcon();

    std::function<void()> m_onClosed;
    bool m_isWatchingAds = false;
    bool m_isPaid = false;
};
