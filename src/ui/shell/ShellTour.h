#pragma once
// The shell's popups as the tour shows them, each filled with sample data.

namespace ShellTour {

void ShowNoticeQuestion();
void ShowNoticeOK();
void ShowExit();

}  // namespace ShellTour
