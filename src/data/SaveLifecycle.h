#pragma once
// Writes the saved documents when the OS may stop the app: going to the background, terminating,
// and quitting. Uses an SDL event watch, which runs inside the notification before it returns.

namespace SaveLifecycle {

void Install();
void Uninstall();
// The events that save (for tests and the app's own loop): true when `sdlEventType` is one of them.
bool SavesOn(unsigned sdlEventType);

}  // namespace SaveLifecycle
