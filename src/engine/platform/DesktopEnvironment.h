#pragma once
// The Linux desktop's answers to "where is the executable" and "which language does the player
// read", worked out the way SDL works them out there, so a headless run needs no SDL for them.

#include <string>

namespace engine::platform {

// The executable's folder with a trailing slash (SDL_GetBasePath's answer); empty when unknown.
std::string ExecutableFolder();
// The first locale SDL lists on Linux ("ko_KR" of "ko_KR.UTF-8"): LANG's, else the first of
// LANGUAGE's colon-separated ones, without encoding or modifier and never "C"; empty when none.
std::string FirstListedLocale();

}  // namespace engine::platform
