#pragma once
// The sprites the game loads by path, and the content check that every one of them was built
// into resources/Sprites as a PNG.

#include <string>
#include <vector>

#include "data/ContentReport.h"

namespace brickfall {

// Every sprite path, without the "Sprites/" folder and the ".png" extension, in a stable order.
const std::vector<std::string>& SpritePaths();

// Counts the sprites found as "sprites"; names each one missing or not a PNG.
void CheckSprites(const std::string& resDir, ContentReport& report);

}  // namespace brickfall
