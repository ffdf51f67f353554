#include "ui/shell/UITermEU.h"

#include "services/StoreLinks.h"
#include "ui/shell/TermConsent.h"

bool UITermEU::Bind(engine::UiBinder& bind, const std::string& panelPath) {
    const std::string p = panelPath + "/";
    m_objTerm = bind.Child(p + "Term");
    m_toggleAccept = bind.Get<engine::UiToggle>(p + "Term/Accept");
    m_btnPolicy = bind.Get<engine::UiButton>(p + "Term/Policy");
    m_btnOK = bind.Get<engine::UiButton>(p + "Term/OK");
    m_objWithdraw = bind.Child(p + "Withdraw");
    m_btnWithdrawYes = bind.Get<engine::UiButton>(p + "Withdraw/Yes");
    m_btnWithdrawNo = bind.Get<engine::UiButton>(p + "Withdraw/No");
    return bind.Ok();
}

void UITermEU::OnEnable() {
    if (m_toggleAccept != nullptr) m_toggleAccept->SetIsOn(false, false);
    ShowPage(true);
    engine::UiButton* buttons[4] = {m_btnPolicy, m_btnOK, m_btnWithdrawYes, m_btnWithdrawNo};
    void (UITermEU::*actions[4])() = {&UITermEU::OnClickPolicy, &UITermEU::OnClickOK, &UITermEU::OnClickWithdrawYes,
                                      &UITermEU::OnClickWithdrawNo};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i] == nullptr) continue;
        m_handlers[i] = buttons[i]->AddClickHandler([this, action = actions[i]] {
            (this->*action)();
            return true;
        });
    }
}

void UITermEU::OnDisable() {
    engine::UiButton* buttons[4] = {m_btnPolicy, m_btnOK, m_btnWithdrawYes, m_btnWithdrawNo};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i] != nullptr) buttons[i]->RemoveClickHandler(m_handlers[i]);
        m_handlers[i] = 0;
    }
}

void UITermEU::ShowPage(bool term) {
    if (m_objTerm) m_objTerm->SetActive(term);
    if (m_objWithdraw) m_objWithdraw->SetActive(!term);
}

void UITermEU::OnClickPolicy() {
    TermConsent::PlayButton();
    StoreLinks::OpenPrivacyPolicy();
}

void UITermEU::OnClickOK() {
    TermConsent::PlayButton();
    if (m_toggleAccept != nullptr && m_toggleAccept->IsOn()) {
        TermConsent::AcceptAndGoOn("TermEU");
        return;
    }
    ShowPage(false);
}

void UITermEU::OnClickWithdrawYes() {
    TermConsent::PlayButton();
    ShowPage(true);
}

void UITermEU::OnClickWithdrawNo() {
    TermConsent::PlayButton();
    TermConsent::AcceptAndGoOn("TermEU");
}
