#pragma once
// Helpers of the reward screens' cards: the gem icon placed beside its amount, and a pad taking
// one of the template's hidden looks.

#include <algorithm>

#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplateLibrary.h"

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
