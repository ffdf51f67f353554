#pragma once
// The terms screen: the consent panel the device's country owes (Korean first), and no way out
// but answering it (the base's back key does nothing).

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"
#include "ui/shell/RtlMirror.h"
#include "ui/shell/SceneBase.h"

class UITermEU;
class UITermsKR;

class SceneTerm : public SceneBase {
public:
    static constexpr const char* kSceneName = "SceneTerm";

    // Takes both panels from the scene's template and gives each its behaviour.
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;

    engine::NodeRef m_objKorean;
    engine::NodeRef m_objEurope;
    UITermsKR* m_korean = nullptr;
    UITermEU* m_europe = nullptr;

private:
    RtlMirror m_mirror;  // each tick box and its caption change sides in Arabic
};

void BuildSceneTerm(engine::Scene& scene);
// The screen's own binding on a freshly built tree: one line per child it does not find.
std::vector<std::string> CheckSceneTermBinding(engine::Node& root);
