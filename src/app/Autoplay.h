#pragma once
// `brickfall --headless --level N --autoplay [--seed S] [--max-shots K]`: plays a level with the
// automatic player and prints one JSON line.

#include "app/CommandLine.h"

namespace brickfall {

int RunAutoplay(const CommandLine& options);
// `brickfall --headless --replay FILE`: plays the file back and prints the autoplay's JSON line.
int RunReplay(const CommandLine& options);

}  // namespace brickfall
