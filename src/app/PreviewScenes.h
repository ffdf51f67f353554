#pragma once
// Stand-in scenes for the window and screenshot modes until the real ones are registered: the
// empty board ("game") and the board under a title ("lobby"). Registers only missing names.

#include "engine/scene/Scene.h"

namespace brickfall {

void RegisterPreviewScenes();

}  // namespace brickfall
