// Save documents: the first byte picks a document, the rest is the text stored under its key.
// An accepted document is saved and reloaded identical; a refused one is kept aside byte for
// byte, starts fresh, and leaves every other document alone.

#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "data/DeviceLocale.h"
#include "data/Profile.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kKeys[] = {"achievement", "ball",     "dailyBonus", "dailyFree", "item",
                                 "level",       "playTime", "setting",    "userData",  "localUserData"};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// Every document as the store writes it.
std::string Stored(engine::PrefsStore& prefs) {
    std::string all;
    for (const char* key : kKeys) all += prefs.GetStoredText(key) + "\n";
    return all;
}

std::string g_fresh[kKeyCount];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogEnabled(false);
    DeviceLocale::SetOverride("EN", "US");
    engine::Prefs::Reset();
    Save::Fresh(ProfileInPlay().save);
    ProfileInPlay().SaveData();
    for (std::size_t i = 0; i < kKeyCount; ++i) g_fresh[i] = engine::Prefs::Get().GetStoredText(kKeys[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t which = data[0] % kKeyCount;
    const std::string key = kKeys[which];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefs>());
    auto& prefs = engine::Prefs::Get();
    prefs.SetString(key, text);
    Save::Load(ProfileInPlay().save);
    FUZZ_REQUIRE(ProfileInPlay().SaveData(), "the memory store always saves");
    if (prefs.HasKey(key + ".corrupt")) {
        FUZZ_REQUIRE(prefs.GetStoredText(key + ".corrupt") == text, "a refused document is kept byte for byte");
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            FUZZ_REQUIRE(prefs.GetStoredText(kKeys[i]) == g_fresh[i], "a refusal starts that one fresh, no other");
        }
        return 0;
    }
    const std::string written = Stored(prefs);
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().SaveData();
    FUZZ_REQUIRE(Stored(prefs) == written, "what we wrote reloads identical");
    FUZZ_REQUIRE(!prefs.HasKey(key + ".corrupt"), "our own output is never refused");
    return 0;
}
