#pragma once
// The reward popups that other screens open by class name ("UIPopupDailyBonus").

void RegisterRewardPopups();
// What the lobby opens by itself as it shows (today's bonus when it waits); true when a popup opened.
bool OpenLobbyRewards();
