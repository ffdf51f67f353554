#pragma once
// One frame drawn without a window: the software renderer on a surface, saved as PNG. The same
// renderer code as the window, so screenshots show what players see.

#include <string>

namespace engine {

class OffscreenFrame {
public:
    // Steps `warmupFrames` frames (so behaviours start), draws one frame of `widthPx` x `heightPx`
    // into `pngPath`. False (logged) when the surface, renderer or file fails.
    static bool RenderToPng(const std::string& pngPath, int widthPx, int heightPx, int warmupFrames = 2);
};

}  // namespace engine
