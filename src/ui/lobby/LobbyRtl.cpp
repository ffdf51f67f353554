#include "ui/lobby/LobbyRtl.h"

#include "ui/shell/UiParts.h"

namespace LobbyRtl {

bool IsRightToLeft() { return UiParts::IsRightToLeft(); }

}  // namespace LobbyRtl
