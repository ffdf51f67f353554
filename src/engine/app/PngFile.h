#pragma once
// Saves a surface as a PNG file whole or not at all: encoded in memory, then published through a
// new temporary file, so a full disk or a link in the way is an error and never a cut-off picture.

#include <string>

struct SDL_Surface;

namespace engine {

// False, with one error line naming the file and the reason, when the picture is not on disk whole.
bool SavePngFile(SDL_Surface* surface, const std::string& path);

}  // namespace engine
