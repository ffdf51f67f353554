#include "ui/shell/UIPopupNotice.h"

#include "text/TranslateManager.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

void Caption(engine::UiText* text, const std::string& given, const char* fallbackKey) {
    if (text == nullptr) return;
    text->SetText(given.empty() ? TranslateManager::Instance().GetTranslateText(fallbackKey) : given);
    ApplyLanguageFont(*text);
}

using UiParts::SetActive;

}  // namespace

void UIPopupNotice::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_textContents = bind.Get<engine::UiText>("Panel/Contents");
    m_btnYes = bind.Get<engine::UiButton>("Panel/BtnYes");
    m_textYes = bind.Get<engine::UiText>("Panel/BtnYes/Text");
    m_btnNo = bind.Get<engine::UiButton>("Panel/BtnNo");
    m_textNo = bind.Get<engine::UiText>("Panel/BtnNo/Text");
    m_btnOK = bind.Get<engine::UiButton>("Panel/BtnOK");
    m_textOK = bind.Get<engine::UiText>("Panel/BtnOK/Text");
}

void UIPopupNotice::SetData(bool isOK, const std::string& title, const std::string& contents, Action actionYes,
                            Action actionNo, Action actionOK, Action actionClose, const std::string& strYes,
                            const std::string& strNo, const std::string& strOK) {
    SetActive(m_btnOK, isOK);
    SetActive(m_btnYes, !isOK);
    SetActive(m_btnNo, !isOK);
    m_actionYes = std::move(actionYes);
    m_actionNo = std::move(actionNo);
    m_actionOK = std::move(actionOK);
    m_actionClose = std::move(actionClose);
    m_selectType = SELECT_TYPE::CLOSE;
    for (auto [text, value] : {std::pair{m_textTitle, &title}, std::pair{m_textContents, &contents}}) {
        if (text == nullptr) continue;
        text->SetText(*value);
        ApplyLanguageFont(*text);
    }
    Caption(m_textYes, strYes, "Normal11");
    Caption(m_textNo, strNo, "Normal12");
    Caption(m_textOK, strOK, "Normal09");
}

void UIPopupNotice::OnEnable() {
    PopupBaseAnimation::OnEnable();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
}

void UIPopupNotice::AddButtonEvent() {
    AddButton(m_btnYes, [this] { Select(SELECT_TYPE::YES); });
    AddButton(m_btnNo, [this] { Select(SELECT_TYPE::NO); });
    AddButton(m_btnOK, [this] { Select(SELECT_TYPE::OK); });
}

void UIPopupNotice::Select(SELECT_TYPE type) {
    PlayButtonSound();
    m_selectType = type;
    Close();
}

void UIPopupNotice::AndroidBackKey() {
    if (!IsOpenComplete()) return;
    m_selectType = SELECT_TYPE::CLOSE;
    Close();
}

void UIPopupNotice::OnCompleteCloseAnimation() {
    // Taken before the close: whoever gets the focus may already fill the notice anew.
    const Action actions[] = {m_actionYes, m_actionNo, m_actionOK, m_actionClose};
    const Action chosen = actions[static_cast<int>(m_selectType)];
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (chosen) chosen();
}
