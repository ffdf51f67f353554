#include "engine/res/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/DesktopEnvironment.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {
namespace {

std::string& RootRef() {
    static std::string root = "resources";
    return root;
}

bool HasExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

std::map<std::string, std::string>& Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}

// Refuses paths that climb out of the resource folder.
bool Safe(const std::string& p) { return p.find("..") == std::string::npos && (p.empty() || p[0] != '/'); }

}  // namespace

void Resources::SetRoot(std::string root) {
    while (!root.empty() && root.back() == '/') root.pop_back();
    RootRef() = std::move(root);
}

const std::string& Resources::Root() { return RootRef(); }

std::string Resources::FullPath(const std::string& relativePath) {
    return RootRef().empty() ? relativePath : RootRef() + "/" + relativePath;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(const std::string& relativePath) {
    if (!Safe(relativePath)) return std::nullopt;
    if (auto it = Overrides().find(relativePath); it != Overrides().end()) {
        return std::vector<unsigned char>(it->second.begin(), it->second.end());
    }
    const std::optional<std::string> text = ReadFile(FullPath(relativePath));
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

std::optional<std::string> Resources::ReadFile(const std::string& path) {
    std::string text;
    const AtomicFile::ReadResult read = AtomicFile::ReadAll(path, text, kMaxFileBytes);
    if (read == AtomicFile::ReadResult::Ok) return text;
    if (read != AtomicFile::ReadResult::Missing) {
        BF_LOG_ERROR("%s: not read: %s", path.c_str(), AtomicFile::LastError().c_str());
    }
    return std::nullopt;
}

SDL_RWops* Resources::OpenRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        BF_LOG_ERROR("%s: not read: it is not a regular file", path.c_str());
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    return SDL_RWFromFP(file, SDL_TRUE);
}

bool Resources::Exists(const std::string& relativePath) {
    if (!Safe(relativePath)) return false;
    if (Overrides().count(relativePath) != 0) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(FullPath(relativePath), ec);
}

std::optional<std::string> Resources::LoadText(const std::string& logicalPath) {
    std::vector<std::string> candidates;
    if (HasExtension(logicalPath)) {
        candidates.push_back(logicalPath);
    } else {
        candidates = {logicalPath + ".json", logicalPath + ".txt", logicalPath};
    }
    for (const auto& c : candidates) {
        if (auto bytes = LoadBytes(c)) return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

std::string Resources::ExecutableDir() {
#if defined(BRICKFALL_SDL_ON_DEMAND)
    return platform::ExecutableFolder();
#else
    std::string dir;
    if (char* p = SDL_GetBasePath()) {
        dir = p;
        SDL_free(p);
    }
    return dir;
#endif
}

void Resources::SetOverride(const std::string& relativePath, std::string text) {
    Overrides()[relativePath] = std::move(text);
}

void Resources::ClearOverride(const std::string& relativePath) { Overrides().erase(relativePath); }

}  // namespace engine
