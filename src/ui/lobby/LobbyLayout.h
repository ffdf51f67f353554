#pragma once
// The lobby screens' one layout rule: an icon that belongs before a centred text sits just before
// the text's visible width (left of it, or right of it in a right-to-left language), and the text
// moves away by half the icon, so the pair stays centred.

#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

namespace LobbyLayout {

void PlaceIconBeforeText(engine::Node* icon, engine::UiText* text, float gap);

}  // namespace LobbyLayout
