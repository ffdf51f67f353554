#pragma once
// Puts a screen's template on its own canvas in a scene, with its texts in the current
// language and its font.

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"

namespace ShellScreen {

// The template's root under a new canvas in `scene`, still inactive so the screen can bind its
// children before they come alive; null (logged by the library) when the template is missing.
engine::Node* Place(engine::Scene& scene, const std::string& templateName);
// Places the template named like the screen, gives its root the screen's behaviour, lets it bind
// its children, then brings it alive. Null when the template is missing.
template <typename Screen>
Screen* Build(engine::Scene& scene, const std::string& templateName) {
    engine::Node* root = Place(scene, templateName);
    if (root == nullptr) return nullptr;
    auto* screen = root->AddBehaviour<Screen>();
    engine::UiBinder bind(*root, templateName);
    screen->BindTemplate(bind);
    bind.ReportMissing();
    root->SetActive(true);
    return screen;
}

}  // namespace ShellScreen
