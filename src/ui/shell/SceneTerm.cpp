#include "ui/shell/SceneTerm.h"

#include "rules/Controller.h"
#include "ui/shell/ShellScreen.h"
#include "ui/shell/UITermEU.h"
#include "ui/shell/UITermsKR.h"
#include "ui/shell/UiParts.h"

void SceneTerm::BindTemplate(engine::UiBinder& bind) {
    m_objKorean = bind.Child("Korean");
    m_objEurope = bind.Child("Europe");
    if (m_objKorean) {
        m_korean = m_objKorean->AddBehaviour<UITermsKR>();
        m_korean->Bind(bind, "Korean");
    }
    if (m_objEurope) {
        m_europe = m_objEurope->AddBehaviour<UITermEU>();
        m_europe->Bind(bind, "Europe");
    }
    for (const char* toggle : {"Korean/UsedAgree", "Korean/PersonalAgree", "Europe/Term/Accept"}) {
        m_mirror.AddChildren(bind.Child(toggle), {"Box", "Label"});
    }
}

void SceneTerm::OnEnable() {
    SceneBase::OnEnable();
    m_mirror.Apply(UiParts::IsRightToLeft());
    if (m_objKorean) m_objKorean->SetActive(false);
    if (m_objEurope) m_objEurope->SetActive(false);
    if (Controller::User::IsCheckKRTerm()) {
        if (m_objKorean) m_objKorean->SetActive(true);
    } else if (Controller::User::IsCheckEUTerm()) {
        if (m_objEurope) m_objEurope->SetActive(true);
    }
}

void BuildSceneTerm(engine::Scene& scene) { ShellScreen::Build<SceneTerm>(scene, SceneTerm::kSceneName); }

std::vector<std::string> CheckSceneTermBinding(engine::Node& root) {
    engine::UiBinder bind(root, SceneTerm::kSceneName);
    bind.Child("Korean");
    bind.Child("Europe");
    UITermsKR korean;
    UITermEU europe;
    korean.Bind(bind, "Korean");
    europe.Bind(bind, "Europe");
    return bind.Missing();
}
