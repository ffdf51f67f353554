#pragma once
// Helpers of the reward screens' cards: building one from its template, and the gem icon placed
// beside its amount.

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UITranslate.h"

// An icon and its amount centred together as one line: the icon left of the amount's middle by
// half the amount's shown width, the amount right of it by half the icon's width.
inline void PlaceIconBeforeAmount(engine::UiRect* icon, engine::UiText* amount, float gap) {
    if (icon == nullptr || amount == nullptr) return;
    const auto* box = amount->GetNode()->GetBehaviour<engine::UiRect>();
    const float shown = std::min(box != nullptr ? box->sizeDelta.x : 0.0f, amount->PreferredWidth());
    engine::Node* iconNode = icon->GetNode();
    iconNode->SetLocalPosition({-(0.5f * shown + gap), iconNode->LocalPosition().y, 0});
    engine::Node* amountNode = amount->GetNode();
    amountNode->SetLocalPosition({0.5f * icon->sizeDelta.x + gap, amountNode->LocalPosition().y, 0});
}

// A pad takes the picture and tint of one of the template's hidden looks.
inline void TakeLook(engine::UiImage* pad, const engine::UiImage* look) {
    if (pad == nullptr || look == nullptr) return;
    pad->sprite = look->sprite;
    pad->SetColor(look->color);
}

// A card from the template named like its class, bound and placed under `parent` at its origin;
// null (and nothing added) when the template is missing.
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
