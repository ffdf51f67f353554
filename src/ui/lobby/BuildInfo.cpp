#include "ui/lobby/BuildInfo.h"

#include "data/JsonText.h"
#include "engine/core/Log.h"
#include "engine/platform/OsKind.h"
#include "engine/res/Resources.h"

BuildInfo BuildInfo::Load() {
    BuildInfo info{BRICKFALL_VERSION, false, ""};
    const std::optional<std::string> text = engine::Resources::LoadText(kResource);
    const auto doc = text ? Util::JsonText::Parse(*text) : std::nullopt;
    if (!doc || !doc->is_object()) {
        BF_LOG_ERROR("%s: resource missing or not a JSON object; the program's version is shown", kResource);
        return info;
    }
    if (const auto it = doc->find("versionCode"); it != doc->end() && it->is_string())
        info.versionCode = it->get<std::string>();
    if (const auto it = doc->find("isRelease"); it != doc->end() && it->is_boolean()) info.isRelease = it->get<bool>();
    if (const auto it = doc->find("buildTime"); it != doc->end() && it->is_string())
        info.buildTime = it->get<std::string>();
    return info;
}

std::string BuildInfo::VersionLine(const std::string& platformName) const {
    if (!isRelease) return "Test(" + versionCode + ") " + buildTime;
    return platformName + " " + versionCode;
}

const char* BuildInfo::PlatformName() {
    if (engine::platform::kIsAndroid) return "Android";
#if defined(__APPLE__)
    return "iOS";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#else
    return "Linux";
#endif
}
