#pragma once
// What the settings popup says about the build: read from the resource "BuildInfo", which the
// build writes from the project's version, its build type and the configure time.

#include <string>

struct BuildInfo {
    static constexpr const char* kResource = "BuildInfo";

    std::string versionCode;
    bool isRelease = false;
    std::string buildTime;

    // The resource's record; the program's own version, as a test build, when it is missing or damaged.
    static BuildInfo Load();
    // "Test(<version>) <time>" for test builds, "<platform> <version>" for releases.
    std::string VersionLine(const std::string& platformName) const;
    // The platform the release line names.
    static const char* PlatformName();
};
