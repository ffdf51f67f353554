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
    // Where the pair ends up, whatever the template placed: the layout adds the node's own
    // position to its anchored one, so that position is taken back out (it was counted twice,
    // pushing an icon placed left of its text in the template a second time as far).
    float iconX = -0.5f * width - gap;
    float textX = 0.5f * iconRect->sizeDelta.x + gap;
    // "Before" is the reading order's: the pair's mirror image.
    if (LobbyRtl::IsRightToLeft()) {
        iconX = -iconX;
        textX = -textX;
    }
    iconRect->anchoredPosition.x = iconX - icon->LocalPosition().x;
    textRect->anchoredPosition.x = textX - text->GetNode()->LocalPosition().x;
}

}  // namespace LobbyLayout
