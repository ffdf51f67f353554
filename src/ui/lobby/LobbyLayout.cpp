#include "ui/lobby/LobbyLayout.h"

#include <algorithm>

#include "engine/ui/UiRect.h"
#include "ui/lobby/LobbyRtl.h"

namespace LobbyLayout {

void PlaceIconBeforeText(engine::Node* icon, engine::UiText* text, float gap) {
    if (icon == nullptr || text == nullptr) return;
    auto* iconRect = icon->GetBehaviour<engine::UiRect>();
    auto* textRect = text->GetNode()->GetBehaviour<engine::UiRect>();
    if (iconRect == nullptr || textRect == nullptr) return;
    const float width = std::min(textRect->sizeDelta.x, text->PreferredWidth());
    const float iconOffset = -0.5f * width - gap;
    const float textOffset = 0.5f * iconRect->sizeDelta.x + gap;
    if (!LobbyRtl::IsRightToLeft()) {
        iconRect->anchoredPosition.x = iconOffset;
        textRect->anchoredPosition.x = textOffset;
        return;
    }
    // "Before" is the reading order's: the pair's mirror image, the template's places included.
    const float iconX = icon->LocalPosition().x;
    const float textX = text->GetNode()->LocalPosition().x;
    iconRect->anchoredPosition.x = -(iconX + iconOffset) - iconX;
    textRect->anchoredPosition.x = -(textX + textOffset) - textX;
}

}  // namespace LobbyLayout
