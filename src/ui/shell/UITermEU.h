#pragma once
// The European consent panel: a notice with an accept switch, the privacy policy and OK. OK
// without the switch turns to a second page that asks once more; its "no" still records the
// answer and goes on, its "yes" returns to the notice as it was.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBinder.h"

class UITermEU : public engine::Behaviour {
public:
    // Takes its children from the panel's part of the template; false when one is missing.
    bool Bind(engine::UiBinder& bind, const std::string& panelPath);

    void OnEnable() override;
    void OnDisable() override;

    void OnClickPolicy();
    void OnClickOK();
    void OnClickWithdrawYes();
    void OnClickWithdrawNo();

    engine::NodeRef m_objTerm;
    engine::UiToggle* m_toggleAccept = nullptr;
    engine::UiButton* m_btnPolicy = nullptr;
    engine::UiButton* m_btnOK = nullptr;
    engine::NodeRef m_objWithdraw;
    engine::UiButton* m_btnWithdrawYes = nullptr;
    engine::UiButton* m_btnWithdrawNo = nullptr;

private:
    void ShowPage(bool term);
    int m_handlers[4] = {0, 0, 0, 0};
};
