#pragma once
// The page the game runs in, when it runs in a browser: what the game tells it, and the browser's
// storage under the preferences folder. Elsewhere these do nothing and storage is the disk itself.

#include <functional>
#include <string>

namespace engine::platform {

// True in a browser build.
bool InBrowser();
// Hands `event` and its `detail` (JSON text) to the page's listener, if it set one.
void TellPage(const std::string& event, const std::string& detail);
// Starts copying what was written under the preferences folder into the browser's storage (a
// second start while one runs is done after it). False while the storage refused the last copy
// or is not there at all (private mode, quota), so the save that asked knows it is not kept.
bool CommitFiles();
// Commits as above and calls `done` once a copy that holds everything written so far has ended
// (true: it is in storage). Elsewhere `done(true)` at once: the disk has it already.
void CommitFilesThen(std::function<void(bool stored)> done);

}  // namespace engine::platform
