#pragma once
// In a browser, the game tells its page what it shows (each scene as it opens, with the first
// level not yet won) and when a save could not be kept, so a page, or a test driving it, waits on
// those rather than on time. With BRICKFALL_AUTOPLAY set, the automatic player takes every level
// opened in the window, a few frames per window frame; BRICKFALL_EXTRA_BALLS=N gives every level N
// balls more.

namespace engine {
class WindowApp;
}

namespace brickfall {

void AttachPageReports(engine::WindowApp& app);
void AttachWindowAutoplay(engine::WindowApp& app);

}  // namespace brickfall
