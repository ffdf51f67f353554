/*
 * Shows the languages in a recycled list and applies the one tapped. OnEnable sets the list up
 * once, then refreshes the texts and starts a sequence that scrolls to the language in use. A tap
 * travels from the row's action to Choose, which passes the language to the Controller and closes
 * the popup. SetTexts also runs on the language change event and rebinds the rows, so the mark and
 * the reading direction follow the new language.
 */
#include "ui/lobby/UIPopupLanguage.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyRtl.h"
#include "ui/lobby/UILanguageItem.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {
constexpr int kRowsAbove = 3;
}  // namespace

void UIPopupLanguage::BindTemplate(engine::UiBinder& bind) {
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_rectTitlePoint = bind.Child("Panel/Title/TitlePoint");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_scrollList = bind.Get<engine::UiScrollView>("Panel/List");
}

void UIPopupLanguage::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    // The row callbacks and the row count are set a single time; later openings reuse the list and
    // rely on SetTexts to rebind it.
    if (m_scrollList != nullptr && !m_listReady) {
        m_scrollList->Setup(
            [](engine::Node& content) -> engine::Node* {
                UILanguageItem* row = UILanguageItem::Create(content);
                return row != nullptr ? row->GetNode() : nullptr;
            },
            [this](engine::Node& row, int index) {
                auto* item = row.GetBehaviour<UILanguageItem>();
                if (item == nullptr) return;
                // The row index is the enum value itself, so rows follow the order of
                // LANGUAGE_TYPE, and kLanguageCount has to match its values counted from 0 without
                // gaps.
                const auto language = static_cast<LANGUAGE_TYPE>(index);
                item->SetData(language, language == TranslateManager::Instance().Current(), LobbyRtl::IsRightToLeft(),
                              [this](LANGUAGE_TYPE l) { Choose(l); });
            });
        m_scrollList->SetRowCount(kLanguageCount);
        m_listReady = true;
    }
    SetTexts();
    StartSequence(ShowCurrent());
}

void UIPopupLanguage::SetTexts() {
    TranslateTexts(*GetNode());
    // The rows after the popup's texts: each name keeps the font of its own language.
    if (m_scrollList != nullptr) m_scrollList->RebindAll();
    StartSequence(UiParts::PlaceTitlePoint(GetNode(), m_textTitle, m_rectTitlePoint));
}

// Opens with the language in use in view, a few rows down so its neighbours show above it, once
// the list knows its height.
engine::Sequence UIPopupLanguage::ShowCurrent() {
    co_await engine::NextFrame();
    if (m_scrollList == nullptr) co_return;
    // Language 10 scrolls to row 7, leaving three rows above it; language 2 would give -1 and is
    // held at row 0.
    m_scrollList->ScrollToRow(std::max(0, static_cast<int>(TranslateManager::Instance().Current()) - kRowsAbove));
}

UILanguageItem* UIPopupLanguage::Row(LANGUAGE_TYPE language) const {
    if (m_scrollList == nullptr) return nullptr;
    // The list recycles its cells, so a language may have no node at the moment, and the result is
    // then null.
    engine::Node* node = m_scrollList->RowNode(static_cast<int>(language));
    return node != nullptr ? node->GetBehaviour<UILanguageItem>() : nullptr;
}

void UIPopupLanguage::Choose(LANGUAGE_TYPE language) {
    // Taps are ignored until the popup has fully opened, so a language cannot be chosen during the
    // opening animation.
    if (!IsOpenComplete()) return;
    PlayButtonSound();
    Controller::Setting::ChooseLanguage(PlayerProfile(), static_cast<int>(language));
    Close();
}

void UIPopupLanguage::AddButtonEvent() {
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Close();
    });
}

void UIPopupLanguage::AndroidBackKey() {
    // The back key follows the same rule as a row tap and does nothing while the popup is still
    // opening.
    if (IsOpenComplete()) Close();
}
