#include "engine/res/Resources.h"

#include <SDL.h>

#include <map>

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
    SDL_RWops* rw = SDL_RWFromFile(FullPath(relativePath).c_str(), "rb");
    if (rw == nullptr) return std::nullopt;
    size_t size = 0;
    void* data = SDL_LoadFile_RW(rw, &size, 1);
    if (data == nullptr) return std::nullopt;
    std::vector<unsigned char> out(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    SDL_free(data);
    return out;
}

bool Resources::Exists(const std::string& relativePath) {
    if (!Safe(relativePath)) return false;
    if (Overrides().count(relativePath) != 0) return true;
    SDL_RWops* rw = SDL_RWFromFile(FullPath(relativePath).c_str(), "rb");
    if (rw == nullptr) return false;
    SDL_RWclose(rw);
    return true;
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
    std::string dir;
    if (char* p = SDL_GetBasePath()) {
        dir = p;
        SDL_free(p);
    }
    return dir;
}

void Resources::SetOverride(const std::string& relativePath, std::string text) {
    Overrides()[relativePath] = std::move(text);
}

void Resources::ClearOverride(const std::string& relativePath) { Overrides().erase(relativePath); }

}  // namespace engine
