#pragma once
// The small text helpers of the in-game screen: a translated text with its "{0}" filled in,
// numbers with thousands separators, and a text set by code with the language's font.

#include <string>

#include "engine/ui/UiText.h"

namespace HudText {

std::string Translate(const char* key);
// `format` with every "{0}" replaced by `value`.
std::string Fill(std::string format, const std::string& value);
// A count grouped as the current language writes it (English 1234567 -> "1,234,567").
std::string Thousands(int value);
// Sets the text (when it changed: a text is drawn again only when it changes) and its font.
void Set(engine::UiText* text, const std::string& value);

}  // namespace HudText
