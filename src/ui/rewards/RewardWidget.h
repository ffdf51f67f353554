#pragma once
// Builds a card of the reward screens from the template named like its class, binds it and
// places it under `parent` at its origin; null (and nothing added) when the template is missing.

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UITranslate.h"

template <typename T>
T* BuildRewardWidget(engine::Node& parent) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(T::kClassName);
    if (tree == nullptr) return nullptr;
    tree->SetActive(false);
    auto* widget = tree->template AddBehaviour<T>();
    engine::UiBinder bind(*tree, T::kClassName);
    widget->BindTemplate(bind);
    for (const auto& line : bind.Missing()) BF_LOG_ERROR("%s", line.c_str());
    TranslateTexts(*tree);
    parent.AddChild(std::move(tree))->SetActive(true);
    return widget;
}
