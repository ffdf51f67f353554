#pragma once
// What the pause, continue and result popups share: texts in the language's font, their sounds,
// and the ways out of a game (each one marks the game released before the scene goes).

#include <string>

#include "ui/shell/UiParts.h"

namespace EndPopupParts {

using UiParts::PlayEffect;
using UiParts::SetText;
using UiParts::Text;

// The game in play is over for good: the state becomes Release.
void ReleaseGame();
// A fresh game scene of `level` behind the fade.
void OpenLevel(int level);
// The lobby behind the fade; leaving from the result (`fromResult`), the daily free gems greet
// the player there while some are left today.
void OpenLobby(bool fromResult);

}  // namespace EndPopupParts
