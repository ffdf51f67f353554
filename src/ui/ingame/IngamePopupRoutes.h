#pragma once
// The game's popup requests, by name, to the popup classes that answer them. Each in-game popup
// adds its row in IngamePopupRoutes.cpp.

#include <string>

#include "game/level/IngameMeta.h"

namespace IngamePopupRoutes {

// Points IngameMeta's openPopup and closePopup at the popup manager.
void Bind();
// Opens the popup the request names; false (logged once per name) when no popup answers it.
bool Open(const PopupRequest& request);
void Close(const std::string& requestName);
// The popup class a request name opens, empty when none does.
std::string ClassFor(const std::string& requestName);

}  // namespace IngamePopupRoutes
