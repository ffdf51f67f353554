#pragma once
// The shop's ball page: every ball of the table as a card, three to a row in a recycled list.
// A press selects an owned ball, offers a ball for sale for its price (or sends the player to the
// gems when they have too few), and does nothing for a locked one. Leaving the page clears the
// "new" marks.

#include <array>
#include <functional>
#include <string>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIShopBall;

class UIShopTapItem : public engine::Behaviour {
public:
    static constexpr int kBallsPerRow = 3;
    static constexpr const char* kRowTemplate = "UIShopBallRow";
    static constexpr const char* kGetItemPopup = "UIPopupGetItem";

    engine::UiText* m_textBallExplain = nullptr;
    engine::UiScrollView* m_transBalls = nullptr;
    // Runs when a ball for sale costs more than the gems held (the shop shows its gem tab).
    std::function<void()> m_actionNeedGems;

    // Binds the page at `path` of the popup's template.
    void BindTemplate(engine::UiBinder& bind, const std::string& path);
    void OnEnable() override;
    void OnDisable() override;
    // Fills every card shown with its ball again.
    void Refresh();
    void OnClickBall(BallData* ballData);
    // The purchase once confirmed: spend the price, own and select the ball.
    void BuyBall(BallData* ballData);

private:
    void BindRow(engine::Node& row, int index);
    void SetTexts();

    engine::Event::Token m_languageToken = 0;
    engine::Event::Token m_newBallToken = 0;
    bool m_listReady = false;
};
