// Writes the seed inputs of the fuzz targets from the game's own files and output: the packaged
// tables, and the preferences file, save documents and cloud snapshot of a started, played game.
// Usage: fuzz_seeds SEED_FOLDER

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/DeviceLocale.h"
#include "data/Profile.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/res/Resources.h"
#include "rules/Controller.h"
#include "rules/StartUp.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds SEED_FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    engine::SetLogEnabled(false);
    engine::Resources::SetRoot(BRICKFALL_FUZZ_RES_DIR);
    DeviceLocale::SetOverride("EN", "US");
    const fs::path store = fs::temp_directory_path() / ("brickfall-fuzz-seeds-" + std::to_string(::getpid()));
    fs::remove_all(store);
    engine::Prefs::Install(std::make_unique<engine::FilePrefs>(store.string()));
    std::string error;
    if (!Controller::StartUp(ProfileInPlay(), &error)) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", error.c_str());
        return 1;
    }
    // A little play, so every document holds something beyond its defaults.
    ProfileInPlay().save.level.levels[0] = {1, 3, 2, false};
    ProfileInPlay().save.level.levels[1] = {2, 1, 1, true};
    ProfileInPlay().save.userData.userSave = {1500, 25, 48, 9, 3};
    ProfileInPlay().save.userData.localUserData.lastLoginDate = DateTime::Today();
    Controller::Item::AddItem(ProfileInPlay(), 1, 3);
    if (!ProfileInPlay().SaveData()) return 1;

    // Seeds stay small (the first levels only) so that mutations parse in microseconds; the
    // targets' speed would otherwise be that of the 60 KB level document.
    ProfileInPlay().save.level.levels.resize(4);
    engine::Prefs::Get().SetInt("TermEU", 1);
    if (!ProfileInPlay().SaveData()) return 1;
    std::ifstream in(store / "prefs.json", std::ios::binary);
    Write(out / "prefs" / "prefs.json", std::string(std::istreambuf_iterator<char>(in), {}));

    const char* keys[] = {"achievement", "ball",     "dailyBonus", "dailyFree", "item",
                          "level",       "playTime", "setting",    "userData",  "localUserData"};
    for (int i = 0; i < 10; ++i) {
        Write(out / "save" / (std::to_string(i) + "-" + keys[i]),
              std::string(1, static_cast<char>(i)) + engine::Prefs::Get().GetString(keys[i], ""));
    }

    const auto snapshot = ProfileInPlay().GetCloudSaveData();
    Write(out / "cloud" / "snapshot", std::string(snapshot.begin(), snapshot.end()));

    const char* tables[] = {"achievement", "achievement_gameservice",
                            "ball",        "dailyBonus",
                            "freeItem",    "item",
                            "playTime",    "presentReward",
                            "clearReward", "dailyFreeReward",
                            "brick",       "brickColor",
                            "brickShape",  "brickHpPosi",
                            "translate"};
    for (int i = 0; i < 15; ++i) {
        const auto text = engine::Resources::LoadText(std::string("Table/") + tables[i]);
        if (!text) return 1;
        Write(out / "table" / (std::to_string(i) + "-" + tables[i]), std::string(1, static_cast<char>(i)) + *text);
    }
    fs::remove_all(store);
    std::printf("fuzz_seeds: seeds written to %s\n", out.string().c_str());
    return 0;
}
