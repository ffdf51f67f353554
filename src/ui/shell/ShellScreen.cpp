#include "ui/shell/ShellScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "engine/ui/UiText.h"
#include "text/TranslateManager.h"

namespace ShellScreen {

engine::Node* Place(engine::Scene& scene, const std::string& templateName) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(templateName);
    if (!tree) return nullptr;
    tree->SetActive(false);
    engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddBehaviour<engine::Canvas>();
    engine::Node* root = canvas->AddChild(std::move(tree));
    Translate(*root);
    return root;
}

void Translate(engine::Node& root) {
    const TranslateManager& tm = TranslateManager::Instance();
    auto* key = root.GetBehaviour<engine::UiTextKey>();
    auto* text = root.GetBehaviour<engine::UiText>();
    if (key != nullptr && text != nullptr) {
        text->SetText(tm.GetTranslateText(key->key));
        tm.ChangeFont(*text);
    }
    for (const auto& child : root.Children()) Translate(*child);
}

}  // namespace ShellScreen
