#pragma once
// The question before a ball is bought: the ball itself and what it costs, so the player knows
// what the yes spends. Otherwise the general yes/no notice.

#include "data/DataRecords.h"
#include "ui/shell/UIPopupNotice.h"

class UIPopupBuyBall : public UIPopupNotice {
public:
    static constexpr const char* kClassName = "UIPopupBuyBall";

    engine::UiImage* m_imgBall = nullptr;
    engine::Node* m_rectGemIcon = nullptr;
    engine::UiText* m_textPrice = nullptr;

    // Asks about `ball`; `actionYes` runs once the popup has closed on yes.
    void SetBall(const BallData& ball, Action actionYes);
    void BindTemplate(engine::UiBinder& bind) override;
};
