#pragma once
// What the consent panels share: the button sound, and recording an answer ("TermEU" or
// "TermKR" = 1, written to disk at once) before going on to the lobby.

#include <string>

namespace TermConsent {

void PlayButton();
void AcceptAndGoOn(const std::string& prefKey);

}  // namespace TermConsent
