#pragma once
// The terms screen: the consent panel the device's country owes (Korean first), and no way out
// but answering it (the back key does nothing here).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"

class UITermEU;
class UITermsKR;

class SceneTerm : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "SceneTerm";

    // Takes both panels from the scene's template and gives each its behaviour.
    bool Bind(engine::UiBinder& bind);
    void OnEnable() override;

    engine::NodeRef m_objKorean;
    engine::NodeRef m_objEurope;
    UITermsKR* m_korean = nullptr;
    UITermEU* m_europe = nullptr;
};

void BuildSceneTerm(engine::Scene& scene);
// The template's children the screen binds, as lines naming each one missing (content check).
std::vector<std::string> CheckSceneTermBinding(engine::Node& root);
