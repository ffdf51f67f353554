#include "ui/lobby/LobbyLayout.h"

#include <algorithm>

#include "engine/ui/UiRect.h"

namespace LobbyLayout {

void PlaceIconBeforeText(engine::Node* icon, engine::UiText* text, float gap) {
    if (icon == nullptr || text == nullptr) return;
    auto* iconRect = icon->GetBehaviour<engine::UiRect>();
    auto* textRect = text->GetNode()->GetBehaviour<engine::UiRect>();
    if (iconRect == nullptr || textRect == nullptr) return;
    const float width = std::min(textRect->sizeDelta.x, text->PreferredWidth());
    iconRect->anchoredPosition.x = -0.5f * width - gap;
    textRect->anchoredPosition.x = 0.5f * iconRect->sizeDelta.x + gap;
}

}  // namespace LobbyLayout
