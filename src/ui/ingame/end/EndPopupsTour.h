#pragma once
// The tour's samples of the pause, continue and result popups, each over a level in play.

namespace EndPopupsTour {

void ShowPause();
void ShowPauseLobbyQuestion();
void ShowContinue();
void ShowResultOneStar();
void ShowResultTwoStars();
void ShowResultThreeStars();
void ShowResultStarsAppearing();
void ShowResultFail();

}  // namespace EndPopupsTour
