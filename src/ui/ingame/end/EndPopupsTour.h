#pragma once
// The tour's samples of the pause, continue and result popups, each over a level in play, and of
// the death's beat before the continue.

namespace EndPopupsTour {

void ShowPause();
void ShowPauseLobbyQuestion();
void ShowDeathBeat();
void ShowContinue();
void ShowResultOneStar();
void ShowResultTwoStars();
void ShowResultThreeStars();
void ShowResultStarsAppearing();
void ShowResultFail();
// The result offering the last shot again, and that shot playing under the film's banner.
void ShowResultWatch();
void ShowFilm();

}  // namespace EndPopupsTour
