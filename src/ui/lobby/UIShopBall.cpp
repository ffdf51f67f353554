/*
 * Draws one ball card from a ball's saved state and reports presses through a stored action,
 * without changing the ball itself. BindTemplate finds the parts, SetData fills them, and OnEnable
 * and OnDisable add and remove the press handler. The card does not watch its data, so a change to
 * the ball shows only after SetData is called again.
 */
#include "ui/lobby/UIShopBall.h"

#include "data/GameTypes.h"
#include "data/SaveRecords.h"
#include "game/board/SpriteManager.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyLayout.h"
#include "ui/rewards/RewardText.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

using UiParts::SetActive;
using UiParts::SetText;
using UiParts::Text;

}  // namespace

void UIShopBall::BindTemplate(engine::UiBinder& bind) {
    m_btnClick = bind.Get<engine::UiButton>("");
    m_imgPad = bind.Get<engine::UiImage>("");
    m_imgIcon = bind.Get<engine::UiImage>("Icon");
    m_objSelectIcon = bind.Child("SelectIcon");
    m_imgSelectIcon = bind.Get<engine::UiImage>("SelectIcon/Ball");
    m_textAddBall = bind.Get<engine::UiText>("AddBall");
    m_imgNamePad = bind.Get<engine::UiImage>("NamePad");
    m_objPrice = bind.Child("NamePad/Price");
    m_rectGemIcon = bind.Child("NamePad/Price/GemIcon");
    m_textPrice = bind.Get<engine::UiText>("NamePad/Price/Text");
    m_objSelect = bind.Child("NamePad/Select");
    m_objEnable = bind.Child("NamePad/Enable");
    m_textEnable = bind.Get<engine::UiText>("NamePad/Enable/Text");
    m_objLock = bind.Child("NamePad/Lock");
    m_rectLockIcon = bind.Child("NamePad/Lock/LockIcon");
    m_textLock = bind.Get<engine::UiText>("NamePad/Lock/Text");
    m_objNewOpenAlert = bind.Child("NewAlert");
}

void UIShopBall::SetData(BallData* ballData, Action actionClick) {
    // The ball and the action are stored before the check, so presses use the new pair even when
    // there is no record to draw; the look then stays as it was.
    m_ballData = ballData;
    m_actionClick = std::move(actionClick);
    if (ballData == nullptr || ballData->saveData == nullptr) return;
    const int state = ballData->saveData->state;
    const bool selected = ballData->saveData->isSelect;
    const bool owned = state == ToInt(BALL_STATE::GET);
    const std::string sprite = SpriteManager::GetBallIcon(ballData->index);
    if (m_imgIcon != nullptr) m_imgIcon->sprite = sprite;
    if (m_imgSelectIcon != nullptr) m_imgSelectIcon->sprite = sprite;
    if (m_imgPad != nullptr) m_imgPad->sprite = selected ? m_spriteSelectPad : m_spriteWaitPad;
    if (m_imgNamePad != nullptr) m_imgNamePad->sprite = selected ? m_spriteSelectBtnPad : m_spriteWaitBtnPad;
    // State and selection together pick one look: GET and selected shows the mark, GET alone the
    // caption, OPEN the price, CLOSE the lock. The tests exclude each other, so two never share
    // the name pad.
    SetActive(m_objSelect, owned && selected);
    SetActive(m_objSelectIcon, owned && selected);
    // The plain icon gives way to the one inside the selected mark, as both carry the same ball
    // sprite.
    if (m_imgIcon != nullptr) SetActive(m_imgIcon->GetNode(), !(owned && selected));
    SetActive(m_objEnable, owned && !selected);
    SetActive(m_objPrice, state == ToInt(BALL_STATE::OPEN));
    SetActive(m_objLock, state == ToInt(BALL_STATE::CLOSE));
    SetText(m_textPrice, UiParts::Count(ballData->price));
    RewardText::SetAddBall(m_textAddBall, ballData->addBallCount);
    SetText(m_textEnable, Text("Normal56"));
    SetText(m_textLock, UiParts::LevelName(ballData->openLevel));
    SetActive(m_objNewOpenAlert, ballData->isNewOpenBall);
    // Both icons are placed last, because their position follows the texts set above.
    LobbyLayout::PlaceIconBeforeText(m_rectGemIcon, m_textPrice, 3.0f);
    LobbyLayout::PlaceIconBeforeText(m_rectLockIcon, m_textLock, 3.0f);
}

void UIShopBall::OnEnable() {
    if (m_btnClick != nullptr)
        m_click = m_btnClick->AddClickHandler([this] {
            // The action and the ball are read at the press, so SetData may change them while the
            // card is enabled without registering the handler again.
            if (m_actionClick) m_actionClick(m_ballData);
            return true;
        });
}

void UIShopBall::OnDisable() {
    // The id from OnEnable takes off exactly that handler; left in place, the next enable would
    // add a second and one press would report twice.
    if (m_btnClick != nullptr) m_btnClick->RemoveClickHandler(m_click);
    m_click = 0;
}
