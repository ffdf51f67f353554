#pragma once
// The reward popups that other screens open by class name ("UIPopupDailyBonus").

void RegisterRewardPopups();
#include <string>

// What the lobby opens by itself as it shows (today's bonus when it waits), queued behind any other
// popup; true when one waits its turn.
bool OpenLobbyRewards();
// Development window checks: the popup class also opened over the lobby each time it shows.
void SetLobbyDevPopup(std::string popupClass);
