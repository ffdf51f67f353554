#pragma once
// The start screens' calls into the popup manager, in one place: the scene change with its
// fade, the back key, opening a popup by class name (a popup that does not exist logs its one
// line and opens nothing).

#include <functional>
#include <string>

class PopupBase;

namespace ShellRoutes {

// Changes to the scene named `sceneName` ("SceneLobby") behind the fade cover.
void SetScene(const std::string& sceneName);
// One press of the back key: the top popup's, else the current scene's; false when nobody had one.
bool AndroidBackKey();
// Opens the popup of class `popupClass`; false (logged) when there is none.
bool OpenPopup(const std::string& popupClass);
PopupBase* OpenPopupByName(const std::string& popupClass);
bool IsAnyPopupOpen();
void Reset();

}  // namespace ShellRoutes
