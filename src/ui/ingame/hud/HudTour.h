#pragma once
// The in-game display as the tour shows it: the game scene at the first aim with the HUD in each
// of its states, and its widgets filled with sample data.

namespace HudTour {

// Level 2 at its first aim: the extra-ball offer.
void ShowFirstShot();
// Level 12 at its first aim with its free golden aim: the ready panel with bought, missing and
// free items and a full splash gauge.
void ShowReady();
// Level 12 at its first aim with the hint bought: the expert's path as faint dots.
void ShowHint();
// Level 12 with the balls in flight: the recall button, its hint and the speed-up notice.
void ShowShot();

}  // namespace HudTour
