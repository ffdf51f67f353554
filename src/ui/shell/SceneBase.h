#pragma once
// The base of the scenes the popup manager changes between (lobby, game, terms): when active it
// registers its hooks with the manager, so the manager always talks to the newest scene, and takes
// them back when it goes. Each scene class names the scene it loads as (kSceneName).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"
#include "ui/shell/ScreenContext.h"

class SceneBase : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The scene is in and the cover has faded away.
    virtual void OnLoadedComplete() {}
    // The back key with no popup open.
    virtual void AndroidBackKey() {}
    virtual void OnFocus() {}
    virtual void OnDefocus() {}
    // Takes the layout's children the scene works with; once, when the scene is built.
    virtual void BindTemplate(engine::UiBinder& bind) {}
    // The profile the scene shows and acts on: the popup manager's, which every scene registers with.
    Profile& PlayerProfile() const;
};

// Builds a scene from the template named `templateName` (its layout, as one root) with the scene's
// behaviour T on that root, bound before it wakes. A missing template leaves an empty root.
template <typename T>
T* BuildSceneFromTemplate(engine::Scene& scene, const char* templateName);

// Registers scene class T under T::kSceneName, built from the template of the same name.
template <typename T>
void RegisterSceneClass();

#include "ui/shell/SceneBase.inl"
