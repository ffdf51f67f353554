#pragma once
// The save point: the documents are written at the end of every frame that marked them changed
// (Save::MarkChanged), and whenever the app asks for it (engine::AppEvents::SaveNeeded: going to
// the background, terminating, quitting). The window raises that from inside the OS's notice,
// before it returns, so the write is done while the system still waits.

namespace SaveLifecycle {

// Twice is once; Uninstall stops both.
void Install();
void Uninstall();

}  // namespace SaveLifecycle
