#pragma once
// The lobby's popups, made known to the popup manager so any screen can open them by class name.

void RegisterLobbyPopups();
