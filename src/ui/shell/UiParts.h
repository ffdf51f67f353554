#pragma once
// The few one-line steps every screen's code takes: a translated text, a text set in the
// language's font, a node shown or hidden when it exists, a button's sound. Screens bring them in
// with `using UiParts::Text;` so each file does not keep its own copy.

#include <string>

#include "audio/SoundManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

class Profile;

namespace UiParts {

// The current language's text for `key`.
std::string Text(const char* key);
// A count of gems, items or points as the current language groups its digits ("1,470", "1.470").
std::string Count(long long value);
// `value` in the language's font; a null text is skipped.
void SetText(engine::UiText* text, const std::string& value);
// A node the template may lack is skipped.
void SetActive(engine::Node* node, bool active);
void PlayEffect(SoundManager::SOUND_EFFECT_TYPE type);
// The player's gems; none before the save is loaded.
int Gems(const Profile& profile);
// A button the template may lack is skipped.
void SetActive(engine::UiButton* button, bool active);

}  // namespace UiParts
