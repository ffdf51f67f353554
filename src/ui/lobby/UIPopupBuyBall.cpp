/*
 * Extends the yes/no notice with a picture of the ball and its price. BindTemplate has to run
 * before SetBall, which skips the ball image if the template has none.
 */
#include "ui/lobby/UIPopupBuyBall.h"

#include "game/board/SpriteManager.h"
#include "ui/lobby/LobbyLayout.h"
#include "ui/shell/UiParts.h"

void UIPopupBuyBall::BindTemplate(engine::UiBinder& bind) {
    UIPopupNotice::BindTemplate(bind);
    m_imgBall = bind.Get<engine::UiImage>("Panel/Ball");
    m_rectGemIcon = bind.Child("Panel/Price/GemIcon");
    m_textPrice = bind.Get<engine::UiText>("Panel/Price/Text");
}

void UIPopupBuyBall::SetBall(const BallData& ball, Action actionYes) {
    SetData(false, UiParts::Text("Normal57"), UiParts::Text("Normal58"), std::move(actionYes), {}, {}, {});
    if (m_imgBall != nullptr) m_imgBall->sprite = SpriteManager::GetBallIcon(ball.index);
    UiParts::SetText(m_textPrice, UiParts::Count(ball.price));
    // Comes after the price is set, because the icon is placed relative to that text.
    LobbyLayout::PlaceIconBeforeText(m_rectGemIcon, m_textPrice, 6.0f);
}
