#include "ui/shell/ShellScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UITranslate.h"

namespace ShellScreen {

engine::Node* Place(engine::Scene& scene, const std::string& templateName) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(templateName);
    if (!tree) return nullptr;
    tree->SetActive(false);
    engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddBehaviour<engine::Canvas>();
    engine::Node* root = canvas->AddChild(std::move(tree));
    TranslateTexts(*root);
    return root;
}

}  // namespace ShellScreen
