#pragma once
// The few one-line steps every screen's code takes: a translated text, a text set in the
// language's font, a node shown or hidden when it exists, a button's sound. Screens bring them in
// with `using UiParts::Text;` so each file does not keep its own copy.

#include <string>

#include "audio/SoundManager.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"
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

// "Language: English" as the current language joins a label to its value ("言語：English").
std::string Label(const std::string& label, const std::string& value);
// "Level 12" as the current language names a level ("第12关", "Seviye 12").
std::string LevelName(int level);
// The plural row of `key` for `count`, with the count as the language writes it in "{0}".
std::string Counted(const char* key, long long count);
// Whether the current language reads right to left (Arabic).
bool IsRightToLeft();
// "+3": a sign and its number kept together, left to right, inside a right-to-left line.
std::string Signed(long long value);

// Waits a frame for the title's layout, then puts `point` at the left end of the title's text.
engine::Sequence PlaceTitlePoint(engine::Node* screen, engine::UiText* title, engine::Node* point);

}  // namespace UiParts
