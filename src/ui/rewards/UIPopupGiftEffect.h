#pragma once
// A gift box found in play: it opens, shows what it holds and offers it for a video. Every gift
// ends here by the close button, the back key or the video, one gift less each time, and the next
// box opens while the game still has gifts ("Gift" request; its onClose runs after the last).

#include <functional>

#include "engine/core/Event.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiAnimation.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBase.h"

struct TablePresentReward;

class UIPopupGiftEffect : public PopupBase, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupGiftEffect";

    engine::UiButton* m_btnClose = nullptr;
    engine::UiAnimator* m_animAppear = nullptr;
    engine::UiButton* m_btnShowAds = nullptr;
    engine::UiRect* m_rectAdsIcon = nullptr;
    engine::UiText* m_textGetReward = nullptr;
    engine::UiAnimator* m_animRewardMove = nullptr;
    engine::UiImage* m_imgLight = nullptr;
    engine::UiImage* m_imgReward = nullptr;
    engine::UiText* m_textRewardCount = nullptr;
    const TablePresentReward* m_presentReward = nullptr;

    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;

    // Shows `present` in place of the one drawn (the tour's samples).
    void SetPresent(const TablePresentReward& present);

    // The box has opened: its buttons answer from here on.
    bool IsBoxOpen() const { return m_isBoxOpen; }

private:
    void ShowReward();
    void SetTexts();
    void OnClickClose();
    void OnClickShowAds();
    void OnRewardAds();
    void GiftDone();
    bool IsAppearDone() const;
    engine::Sequence Opening();
    engine::Sequence PlaceAdsIcon();

    std::function<void()> m_onClosed;
    bool m_isBoxOpen = false;
    bool m_isWatchingAds = false;
};
