#pragma once
// Right-to-left screens. The text layer orders the letters of each line, but a layout is the
// screen's: for Arabic the lobby's rows put their caption on the right and their icon or switch on
// the left, and left-aligned captions align right (a Mirror, the shell's RtlMirror).

#include "ui/shell/RtlMirror.h"

namespace LobbyRtl {

// Whether the current language reads right to left.
bool IsRightToLeft();

using Mirror = RtlMirror;

}  // namespace LobbyRtl
