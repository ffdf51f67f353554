#pragma once
// The lobby screens' one layout rule: an icon that belongs before a centred text sits just left
// of the text's visible width, and the text moves right by half the icon, so the pair stays centred.

#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

namespace LobbyLayout {

void PlaceIconBeforeText(engine::Node* icon, engine::UiText* text, float gap);

}  // namespace LobbyLayout
