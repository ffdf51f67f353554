#pragma once
// Writes the saved documents whenever the app asks for it (engine::AppEvents::SaveNeeded: going
// to the background, terminating, quitting). The window raises that from inside the OS's notice,
// before it returns, so the write is done while the system still waits.

namespace SaveLifecycle {

// Twice is once; Uninstall stops the listening.
void Install();
void Uninstall();

}  // namespace SaveLifecycle
