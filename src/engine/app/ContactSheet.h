#pragma once
// One picture of many: PNG files shrunk to a common width and laid out in rows, for looking
// over every screen at once.

#include <string>
#include <vector>

namespace engine {

// False (logged) when no picture could be read or the sheet could not be written.
bool WriteContactSheet(const std::vector<std::string>& pngPaths, const std::string& outPath, int columns,
                       int thumbWidthPx);

}  // namespace engine
