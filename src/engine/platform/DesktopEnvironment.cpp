#include "engine/platform/DesktopEnvironment.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace engine::platform {

std::string ExecutableFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    path.resize(slash + 1);
    return path;
}

std::string FirstListedLocale() {
    std::string list;
    for (const char* name : {"LANG", "LANGUAGE"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        if (!list.empty()) list += ':';
        list += value;
    }
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = list.find(':', start);
        std::string entry = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        entry.resize(std::min(entry.size(), entry.find_first_of(".@")));
        if (!entry.empty() && entry != "C") return entry;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return {};
}

}  // namespace engine::platform
