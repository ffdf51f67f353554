#pragma once
// The tour's sample screens of the in-game notices: each over a running game, as a player sees it.

namespace NoticesTour {

void ShowGuideAim();
void ShowTutorialItem();
void ShowTutorialSplash();
void ShowFocusItem();
void ShowFocusSplash();
void ShowExclamation();
void ShowReduceHp();
void ShowChangeBrickFree();
void ShowChangeBrickVideo();
void ShowChangeBallEffect();

}  // namespace NoticesTour
