#include "ui/shell/UITermsKR.h"

#include "engine/res/Resources.h"
#include "text/TranslateManager.h"
#include "ui/shell/TermConsent.h"

bool UITermsKR::Bind(engine::UiBinder& bind, const std::string& panelPath) {
    const std::string p = panelPath + "/";
    m_scrollUsed = bind.Get<engine::UiScrollView>(p + "Used");
    m_textUsed = bind.Get<engine::UiText>(p + "Used/Text");
    m_toggleUsed = bind.Get<engine::UiToggle>(p + "UsedAgree");
    m_scrollPersonal = bind.Get<engine::UiScrollView>(p + "Personal");
    m_textPersonal = bind.Get<engine::UiText>(p + "Personal/Text");
    m_togglePersonal = bind.Get<engine::UiToggle>(p + "PersonalAgree");
    return bind.Ok();
}

void UITermsKR::OnEnable() {
    for (engine::UiToggle* t : {m_toggleUsed, m_togglePersonal}) {
        if (t != nullptr) t->SetIsOn(false, false);
    }
    // The texts are Korean in every language, as the law that asks for them is, so they keep the
    // Korean font whatever the language.
    for (engine::UiText* t : {m_textUsed, m_textPersonal}) {
        if (t != nullptr) t->font = TranslateManager::LanguageFont(LANGUAGE_TYPE::KO);
    }
    if (m_textUsed != nullptr) m_textUsed->SetText(engine::Resources::LoadText(kTermsText).value_or(""));
    if (m_textPersonal != nullptr) m_textPersonal->SetText(engine::Resources::LoadText(kPersonalText).value_or(""));
    StartSequence(FitTexts());
    for (engine::UiToggle* t : {m_toggleUsed, m_togglePersonal}) {
        if (t != nullptr) t->AddChangeHandler([this](bool) { OnChangeToggle(); });
    }
    m_listening = true;
}

void UITermsKR::OnDisable() {
    for (engine::UiToggle* t : {m_toggleUsed, m_togglePersonal}) {
        if (t != nullptr) t->ClearChangeHandlers();
    }
    m_listening = false;
}

// One frame later, when the canvas has its size, so the measured height is the drawn one.
engine::Sequence UITermsKR::FitTexts() {
    co_await engine::NextFrame();
    HoldInScroll(m_scrollUsed, m_textUsed);
    HoldInScroll(m_scrollPersonal, m_textPersonal);
}

void UITermsKR::HoldInScroll(engine::UiScrollView* view, engine::UiText* text) {
    if (view == nullptr || text == nullptr) return;
    auto* rect = text->GetNode()->GetBehaviour<engine::UiRect>();
    const float height = text->PreferredHeight(kTextWidth);
    if (rect != nullptr) rect->sizeDelta = {kTextWidth, height};
    view->rowHeight = height;
    engine::Node* textNode = text->GetNode();
    // The whole text is the one row of its box.
    view->Setup(
        [textNode](engine::Node& content) {
            textNode->SetParent(&content, false);
            return textNode;
        },
        [](engine::Node&, int) {});
    view->SetRowCount(1);
}

void UITermsKR::OnChangeToggle() {
    if (!m_listening) return;
    TermConsent::PlayButton();
    if (m_toggleUsed != nullptr && m_togglePersonal != nullptr && m_toggleUsed->IsOn() && m_togglePersonal->IsOn()) {
        TermConsent::AcceptAndGoOn("TermKR");
    }
}
