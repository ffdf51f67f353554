#pragma once
// The reward just granted: an item, gems or extra balls, with an optional video that multiplies
// it once. Gems fly into the counter when it has opened; the video's extra is granted and saved
// the moment the video pays, and shown when the player is back from it.
//
// Requests (IngamePopupRoutes):
//   "RewardEffect": arg = gems already granted as pending gems, plus kMultipleUnit x the video's
//                   multiple when one is offered (arg 50 = 50 gems, no video; 2'000'050 = 50 gems, x2).
//   "ClearBonus":   no arg; pays the next clear bonus itself (nothing opens when none is due) and
//                   offers x2 for an item, x5 for gems, no video for balls.
//   The request's onClose runs once the popup has closed.

#include <functional>

#include "engine/core/Event.h"
#include "rules/Receipt.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupRewardEffect : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupRewardEffect";
    static constexpr int kMultipleUnit = 1'000'000;
    using Action = std::function<void()>;

    engine::Node* m_transUIGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiText* m_textExplain01 = nullptr;
    engine::UiText* m_textExplain02 = nullptr;
    engine::UiImage* m_imgGem = nullptr;
    engine::UiText* m_textCount = nullptr;
    engine::UiButton* m_btnReceive = nullptr;
    engine::UiText* m_textReceive = nullptr;
    engine::UiButton* m_btnAds = nullptr;
    engine::UiRect* m_rectAdsIcon = nullptr;
    engine::UiText* m_textAds = nullptr;
    UIGem* m_uiGem = nullptr;
    Action m_actionReceive;
    int m_type = 0;  // REWARD_TYPE: 0 item, 1 gems, 2 extra balls
    int m_rewardIndex = 0;
    int m_rewardCount = 0;
    int m_multiple = 1;
    bool m_isCloseRewardAds = false;

    // An item of ITEM_TYPE `type`, already granted.
    void SetData(int type, int count, int multiple, Action actionOK);
    // Gems already granted as pending gems.
    void SetData(int count, int multiple, Action actionOK);
    // Extra starting balls; never with a video.
    void SetData(int ballCount, Action actionOK);

    // Opens it for gems already granted as pending gems.
    static UIPopupRewardEffect* OpenGems(int count, int multiple, Action actionOK = {});
    // Runs a claim rule and shows the pending gems of its receipt with the video's multiple. A
    // rule that pays nothing (a second tap) opens nothing. Returns the gems paid.
    static int ClaimGems(const std::function<Receipt()>& rule, int multiple, Action actionOK = {});
    // Opens it for the next clear bonus, paid here; false (nothing paid, nothing opened) when none is due.
    static bool OpenClearBonus(Action onClose = {});

    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

    // The video has paid and its extra is granted, but not yet shown.
    bool IsExtraWaiting() const { return m_extraWaiting; }

protected:
    void OnCompleteOpenAnimation() override;
    void OnCompleteCloseAnimation() override;

private:
    void Show(int type, int index, int count, int multiple, Action actionOK);
    void SetTexts();
    void Receive();
    void OnClickAds();
    void OnRewardAds();
    bool IsAdsClosed() const { return m_isCloseRewardAds; }
    engine::Sequence ShowExtraAfterVideo(int extra);
    engine::Sequence PlaceAdsIcon();

    Action m_onClosed;
    bool m_isWatchingAds = false;
    bool m_extraWaiting = false;
    int m_shownCount = 0;
};
