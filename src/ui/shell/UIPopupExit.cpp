#include "ui/shell/UIPopupExit.h"

#include <algorithm>

#include "engine/app/AppEvents.h"
#include "engine/ui/Canvas.h"
#include "rules/Controller.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UITranslate.h"

void UIPopupExit::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_rectTitlePoint = bind.Child("Panel/Title/TitlePoint");
    m_textExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_btnYes = bind.Get<engine::UiButton>("Panel/BtnYes");
    m_textYes = bind.Get<engine::UiText>("Panel/BtnYes/Text");
    m_btnNo = bind.Get<engine::UiButton>("Panel/BtnNo");
    m_textNo = bind.Get<engine::UiText>("Panel/BtnNo/Text");
}

void UIPopupExit::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    SetTexts();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
}

void UIPopupExit::OnDisable() { PopupBaseAnimation::OnDisable(); }

// The texts are the template's keys ("Normal87", "Normal88", "Normal11", "Normal12").
void UIPopupExit::SetTexts() {
    TranslateTexts(*GetNode());
    StartSequence(PlaceTitlePoint());
}

// A frame later the title has its laid-out width: the mark sits at the text's left edge.
engine::Sequence UIPopupExit::PlaceTitlePoint() {
    co_await engine::NextFrame();
    if (m_rectTitlePoint == nullptr || m_textTitle == nullptr) co_return;
    // Rectangles are laid out when drawn; this frame may not have been.
    for (engine::Node* n = GetNode(); n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetBehaviour<engine::Canvas>()) {
            canvas->Layout();
            break;
        }
    }
    const auto* box = m_textTitle->GetNode()->GetBehaviour<engine::UiRect>();
    const float boxWidth = box != nullptr ? box->Computed().width / std::max(box->ComputedScale().x, 1e-3f) : 0.0f;
    const float x = -0.5f * std::min(boxWidth, m_textTitle->PreferredWidth());
    m_rectTitlePoint->SetLocalPosition({x, 0, 0});
}

void UIPopupExit::AddButtonEvent() {
    AddButton(m_btnYes, [this] { OnClickYes(); });
    AddButton(m_btnNo, [this] { OnClickNo(); });
}

void UIPopupExit::OnClickYes() {
    PlayButtonSound();
    engine::AppEvents::QuitAsked().Invoke();
}

void UIPopupExit::OnClickNo() {
    PlayButtonSound();
    Close();
}

void UIPopupExit::AndroidBackKey() {
    if (IsOpenComplete()) OnClickNo();
}
