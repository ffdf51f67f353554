#pragma once
// The table of the game's popup requests: each request name and the popup of ingame, lobby or
// rewards that answers it.

// Hands the table to the shell's popup routes.
void RegisterPopupRoutes();
