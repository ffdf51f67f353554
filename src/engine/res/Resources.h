#pragma once
// Packaged resources by logical path: "Table/brick" -> <root>/Table/brick.json. Reads go through
// SDL_RWops so the same code reaches Android's APK assets.

#include <optional>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

class Resources {
public:
    // The folder that holds the packaged resources ("" on Android: relative paths reach the assets).
    static void SetRoot(std::string root);
    static const std::string& Root();

    // A text resource; the ".json" or ".txt" extension is tried when the path has none.
    static std::optional<std::string> LoadText(const std::string& logicalPath);
    // Any file by its path relative to the root, extension included.
    static std::optional<std::vector<unsigned char>> LoadBytes(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);
    // Any file read as content (a map, table, template): a regular file of at most kMaxFileBytes,
    // opened without blocking; nullopt otherwise, with one error line unless it is simply missing.
    static std::optional<std::string> ReadFile(const std::string& path);
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    // A file streamed as it is read (a font, a sound) opened for reading without blocking: null
    // for anything but a regular file, so a FIFO in its place cannot hold the game.
    static SDL_RWops* OpenRegularFile(const std::string& path);
    // The full path of a resource file (for APIs that need one).
    static std::string FullPath(const std::string& relativePath);
    // The folder of the running executable, with a trailing separator; "" when unknown.
    static std::string ExecutableDir();

    // Text that stands in for a file (path relative to the root, extension included) until it is
    // cleared: a level being edited is played through the same loader as the file it will become.
    static void SetOverride(const std::string& relativePath, std::string text);
    static void ClearOverride(const std::string& relativePath);
};

}  // namespace engine
