#pragma once
// The shell's scenes and popups as the tour shows them, each filled with sample data.

namespace ShellTour {

void ShowIntro();
// The consent screen with one panel or the other, whatever the device's country.
void ShowTermKorean();
void ShowTermEurope();
void ShowLobby();
void ShowGame();

void ShowNoticeQuestion();
void ShowNoticeOK();
void ShowExit();

}  // namespace ShellTour
