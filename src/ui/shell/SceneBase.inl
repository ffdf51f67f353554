// Template parts of SceneBase.h.

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UITranslate.h"

template <typename T>
T* BuildSceneFromTemplate(engine::Scene& scene, const char* templateName) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(templateName);
    if (tree == nullptr) tree = std::make_unique<engine::Node>(templateName);
    tree->SetActive(false);
    T* behaviour = tree->template AddBehaviour<T>();
    engine::UiBinder bind(*tree, templateName);
    behaviour->BindTemplate(bind);
    for (const auto& line : bind.Missing()) BF_LOG_ERROR("%s", line.c_str());
    TranslateTexts(*tree);
    engine::Node* root = scene.Adopt(std::move(tree));
    root->SetActive(true);
    return behaviour;
}

template <typename T>
void RegisterSceneClass() {
    engine::SceneManager::Get().Register(T::kSceneName,
                                         [](engine::Scene& scene) { BuildSceneFromTemplate<T>(scene, T::kSceneName); });
}
