/*
 * Shows the player's balls as cards in a scrolling list and handles presses on them. OnEnable
 * gives the list two callbacks: BuildRow makes a row's nodes and cards, and BindRow fills them
 * from the profile by row index. A card's press comes back to OnClickBall, which selects an owned
 * ball or opens a question whose confirmation runs BuyBall. BindTemplate has to run before
 * OnEnable, since the list is set up there only when its pointer is bound.
 */
#include "ui/lobby/UIShopTapItem.h"

#include <string>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/lobby/UIPopupBuyBall.h"
#include "ui/lobby/UIShopBall.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

using UiParts::PlayEffect;
using UiParts::Text;

// The three cards of a row: children "Slot0".."Slot2" of the row template, each holding one.
engine::Node* BuildRow(engine::Node& content) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(UIShopTapItem::kRowTemplate);
    if (tree == nullptr) return nullptr;
    // The content node takes ownership of the tree; the raw pointer it returns is what the rest of
    // the function uses.
    engine::Node* row = content.AddChild(std::move(tree));
    for (int i = 0; i < UIShopTapItem::kBallsPerRow; ++i) {
        // A slot missing from the template gets no card, and BindRow later skips it in the same
        // way.
        if (engine::Node* slot = row->Find("Slot" + std::to_string(i))) ShellWidget::Create<UIShopBall>(*slot);
    }
    return row;
}

}  // namespace

void UIShopTapItem::BindTemplate(engine::UiBinder& bind, const std::string& path) {
    m_textBallExplain = bind.Get<engine::UiText>(path + "/Explain");
    m_transBalls = bind.Get<engine::UiScrollView>(path + "/Balls");
}

void UIShopTapItem::OnEnable() {
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] {
        SetTexts();
        Refresh();
    });
    m_newBallToken = Controller::Shop::m_eventChangeNewBallAlert.Subscribe([this] { Refresh(); });
    SetTexts();
    // Setup runs once for the life of the page, as m_listReady is not reset on disable; the row
    // count below is set again on each enable.
    if (m_transBalls != nullptr && !m_listReady) {
        m_transBalls->Setup(&BuildRow, [this](engine::Node& row, int index) { BindRow(row, index); });
        m_listReady = true;
    }
    if (m_transBalls != nullptr) {
        const int balls = static_cast<int>(ScreenProfile(*this).data.ball.ballDatas.size());
        // Rounds up so a partly filled row still counts: 7 balls give (7 + 2) / 3 = 3 rows, 6 give
        // 2, and none gives 0.
        m_transBalls->SetRowCount((balls + kBallsPerRow - 1) / kBallsPerRow);
    }
}

void UIShopTapItem::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken);
    Controller::Shop::m_eventChangeNewBallAlert.Unsubscribe(m_newBallToken);
    // Comes after both unsubscribes, so a new-ball event raised from here no longer rebinds the
    // page being left.
    Controller::Shop::ShowNewOpenBall(ScreenProfile(*this));
}

void UIShopTapItem::SetTexts() {
    if (m_textBallExplain == nullptr) return;
    m_textBallExplain->SetText(Text("Normal155"));
    ApplyLanguageFont(*m_textBallExplain);
}

void UIShopTapItem::Refresh() {
    if (m_transBalls != nullptr) m_transBalls->RebindAll();
}

void UIShopTapItem::BindRow(engine::Node& row, int index) {
    for (int i = 0; i < kBallsPerRow; ++i) {
        engine::Node* slot = row.Find("Slot" + std::to_string(i));
        UIShopBall* card = slot != nullptr ? slot->GetBehaviourInChildren<UIShopBall>() : nullptr;
        if (card == nullptr) continue;
        // Row and slot give the place in the table: row 2, slot 1 is ball 2 * 3 + 1 = 7.
        const std::size_t at = static_cast<std::size_t>(index * kBallsPerRow + i);
        const bool exists = at < ScreenProfile(*this).data.ball.ballDatas.size();
        // Set both ways because rows are reused: with 7 balls the last row shows ball 6 and hides
        // its other two cards, which must come back when that row serves a full one.
        card->GetNode()->SetActive(exists);
        if (exists)
            card->SetData(&ScreenProfile(*this).data.ball.ballDatas[at], [this](BallData* ball) { OnClickBall(ball); });
    }
}

void UIShopTapItem::OnClickBall(BallData* ballData) {
    if (ballData == nullptr || ballData->saveData == nullptr) return;
    const int state = ballData->saveData->state;
    if (state == ToInt(BALL_STATE::CLOSE)) return;
    if (state == ToInt(BALL_STATE::GET)) {
        PlayButtonSound();
        Controller::Shop::SelectBall(ScreenProfile(*this), ballData->index);
        Refresh();
        return;
    }
    // Holding exactly the price is enough; only a smaller amount goes to the gems callback.
    if (ScreenProfile(*this).data.user.userData.saveData->gem < ballData->price) {
        PlayButtonSound();
        if (m_actionNeedGems) m_actionNeedGems();
        return;
    }
    PlayEffect(SoundManager::SOUND_EFFECT_TYPE::RewardPopup);
    auto* question = UIManager::Instance().OpenPopup<UIPopupBuyBall>();
    if (question == nullptr) return;
    // The callback keeps the index and looks the record up again on confirmation, so it doesn't
    // hold a pointer while the question is open.
    const int index = ballData->index;
    question->SetBall(*ballData, [this, index] {
        PlayEffect(SoundManager::SOUND_EFFECT_TYPE::RewardPopup);
        BuyBall(ScreenProfile(*this).data.ball.GetBallData(index));
    });
}

// A ball whose state is no longer OPEN leaves before any gems are spent.
void UIShopTapItem::BuyBall(BallData* ballData) {
    // The gems may have changed while the question was open: never spend what is not there.
    if (ballData == nullptr || ballData->saveData->state != ToInt(BALL_STATE::OPEN)) return;
    if (ScreenProfile(*this).data.user.userData.saveData->gem < ballData->price) return;
    // The price is spent by adding its negative, so a price of 300 adds -300.
    Controller::User::AddGem(ScreenProfile(*this), -ballData->price);
    Controller::Shop::BuyBall(ScreenProfile(*this), ballData->index);
    Controller::Shop::SelectBall(ScreenProfile(*this), ballData->index);
    Refresh();
    if (auto* got = UIManager::Instance().OpenPopup<UIPopupGetItem>()) got->SetData(*ballData, {});
}
