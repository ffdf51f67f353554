#pragma once
// The save point: the app's profile is written at the end of every frame that marked it changed
// (Profile::MarkChanged), and whenever the app asks for it (engine::AppEvents::SaveNeeded: going
// to the background, terminating, quitting). The window raises that from inside the OS's notice,
// before it returns, so the write is done while the system still waits.

class Profile;

namespace SaveLifecycle {

// Writes `profile`, which must outlive Uninstall. Twice is once; Uninstall stops both.
void Install(Profile& profile);
void Uninstall();
bool IsInstalled();

}  // namespace SaveLifecycle
