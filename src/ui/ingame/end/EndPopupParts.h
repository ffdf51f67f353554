#pragma once
// What the pause, continue and result popups share: texts in the language's font, their sounds,
// and the ways out of a game (each one marks the game released before the scene goes).

#include <string>

#include "audio/SoundManager.h"
#include "engine/ui/UiText.h"

namespace EndPopupParts {

std::string Text(const char* key);
// `value` in the language's font; a null text is skipped.
void SetText(engine::UiText* text, const std::string& value);
void PlayEffect(SoundManager::SOUND_EFFECT_TYPE type);

// The game in play is over for good: the state becomes Release.
void ReleaseGame();
// A fresh game scene of `level` behind the fade.
void OpenLevel(int level);
// The lobby behind the fade; the daily free gems greet the player there while some are left today.
void OpenLobby();

}  // namespace EndPopupParts
