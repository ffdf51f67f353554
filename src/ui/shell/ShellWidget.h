#pragma once
// Builds a widget from the template named like its class, under `parent` at its origin: the
// class's behaviour on the root, bound before it wakes, its texts in the current language.

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UITranslate.h"

namespace ShellWidget {

// Null (logged by the library) when the template is missing, and nothing is added; a missing
// child is logged once.
template <typename T>
T* Create(engine::Node& parent) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(T::kClassName);
    if (tree == nullptr) return nullptr;
    tree->SetActive(false);
    auto* widget = tree->template AddBehaviour<T>();
    engine::UiBinder bind(*tree, T::kClassName);
    widget->BindTemplate(bind);
    bind.ReportMissing();
    TranslateTexts(*tree);
    engine::Node* node = parent.AddChild(std::move(tree));
    node->SetLocalPosition({0, 0, 0});
    node->SetActive(true);
    return widget;
}

}  // namespace ShellWidget
