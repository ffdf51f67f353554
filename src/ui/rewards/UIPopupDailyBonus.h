#pragma once
// The daily bonus: seven day cards with today's slot lit, and one receive button that pays
// today's gems once, saves them and shows them in the reward popup (with its doubling video),
// whose receive closes this popup too.

#include <vector>

#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;
class UIDailyBonusReward;

class UIPopupDailyBonus : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupDailyBonus";

    engine::Node* m_transRootGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiRect* m_rectTitlePoint = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::Node* m_transRootReward = nullptr;
    engine::UiButton* m_btnReceive = nullptr;
    engine::UiText* m_textReceive = nullptr;
    UIGem* m_uiGem = nullptr;
    std::vector<UIDailyBonusReward*> m_arrayDailyReward;

    // Puts the popup in the queue of those that open by themselves when today's bonus waits (the
    // lobby calls it as it shows); true when it waits.
    static bool OpenIfBonusWaiting();

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void SetTexts();
    void CreateCards();
    void Fill();
    void SetReceivable(bool isReceivable);
    void OnClickReceive();
    void OnClickClose();
    engine::Sequence PlaceTitlePoint();
    void PlaceCards();
};
