#pragma once
// `brickfall --headless --level N --autoplay [--seed S] [--max-shots K]`: plays a level with the
// automatic player and prints one JSON line.

#include "app/CommandLine.h"

namespace brickfall {

int RunAutoplay(const CommandLine& options);

}  // namespace brickfall
