#pragma once
// Builds a widget of the lobby's screens from the template named like its class, under `parent`,
// with its behaviour bound and its texts in the current language. Null when the template is missing.

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UITranslate.h"

namespace LobbyWidget {

template <typename T>
T* Create(engine::Node& parent) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(T::kClassName);
    if (tree == nullptr) return nullptr;
    tree->SetActive(false);
    auto* widget = tree->AddBehaviour<T>();
    engine::UiBinder bind(*tree, T::kClassName);
    widget->BindTemplate(bind);
    for (const auto& line : bind.Missing()) BF_LOG_ERROR("%s", line.c_str());
    TranslateTexts(*tree);
    engine::Node* node = parent.AddChild(std::move(tree));
    node->SetActive(true);
    return widget;
}

}  // namespace LobbyWidget
