#pragma once
// The reward screens' texts: a translated text with its "{0}", "{1}" filled in, set with the
// language's font.

#include <string>
#include <vector>

#include "engine/ui/UiText.h"

namespace RewardText {

// Every "{i}" of `format` replaced by args[i]; other braces are left as they are.
std::string Format(std::string format, const std::vector<std::string>& args);
// The translation of `key`, formatted, on `text` (null is skipped).
void SetKey(engine::UiText* text, const char* key, const std::vector<std::string>& args = {});

// "Balls +3": the extra starting balls a ball brings.
void SetAddBall(engine::UiText* text, int addBallCount);

}  // namespace RewardText
