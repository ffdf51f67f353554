#pragma once
// `brickfall --edit N [--edit-file PATH]`: the level editor in a window.

#include "app/CommandLine.h"

namespace brickfall {

int RunEditor(const CommandLine& options);

}  // namespace brickfall
