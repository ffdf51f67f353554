// The cloud snapshot: a refused snapshot replaces nothing; an accepted one, packed again,
// unpacks to the same snapshot. The local state is small, so a run costs microseconds.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "data/Profile.h"
#include "engine/core/Log.h"

namespace {

std::vector<std::uint8_t> g_local;

// A small played device: a few levels, items, balls, achievements and gems.
void Play() {
    Save::Fresh(ProfileInPlay().save);
    ProfileInPlay().save.level.levels = {{1, 3, 2, false}, {2, 1, 2, true}, {3, 0, 1, false}};
    ProfileInPlay().save.ball.saveBalls = {{0, 2, false}, {1, 2, true}};
    ProfileInPlay().save.item.itemSaves = {{0, 3, 1}, {1, 12, 0}};
    ProfileInPlay().save.achievement.saveAchievements = {{0, 4, 47}};
    ProfileInPlay().save.userData.userSave = {1500, 25, 2, 0, 3};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogEnabled(false);
    Play();
    g_local = ProfileInPlay().GetCloudSaveData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    // Only an accepted snapshot changes the documents; a refusal leaves them for the next run.
    static bool changed = false;
    if (changed) FUZZ_REQUIRE(ProfileInPlay().LoadCloud(g_local, &error), "the local snapshot restores");
    changed = false;
    if (!ProfileInPlay().LoadCloud(bytes, &error)) {
        FUZZ_REQUIRE(!error.empty(), "a refusal says why");
        FUZZ_REQUIRE(ProfileInPlay().GetCloudSaveData() == g_local, "a refused snapshot replaces nothing");
        return 0;
    }
    changed = true;
    const std::vector<std::uint8_t> packed = ProfileInPlay().GetCloudSaveData();
    FUZZ_REQUIRE(ProfileInPlay().LoadCloud(packed, &error), "our own snapshot is accepted");
    FUZZ_REQUIRE(ProfileInPlay().GetCloudSaveData() == packed, "and unpacks to the same snapshot");
    return 0;
}
