#include "ui/lobby/LobbyRtl.h"

#include "ui/shell/UiParts.h"

namespace LobbyRtl {

bool IsRightToLeft() { return UiParts::IsRightToLeft(); }

std::string LeftToRight(const std::string& text) {
    if (!IsRightToLeft()) return text;
    // A left-to-right mark first: numbers after it count as left to right, not as Arabic numbers
    // that a right-to-left line would order right to left ("23-12-2026").
    return "\u200E" + text + "\u200E";
}

}  // namespace LobbyRtl
