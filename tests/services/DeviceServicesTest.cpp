// The device services: locale names as the environment writes them, the facade's upper-case
// codes and the consent panel they decide, and sharing to the clipboard on the desktop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/DeviceLocale.h"
#include "engine/platform/Device.h"
#include "services/EditorNative.h"
#include "services/NativeManager.h"
#include "services/ShareManager.h"

// Follows a locale from its environment name to the game rules: the name is parsed into language
// and country, NativeManager gives the codes in upper case, and DeviceLocale passes them on
// through a source callback. The last test covers sharing, which on the desktop ends at the
// clipboard. The native object and the locale source are static state, so the tests that set them
// use a fixture that clears both.
TEST(LocaleName, EnvironmentFormsGiveLanguageAndCountry) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
    };
    // Both '_' and '-' split language from country, and whatever follows '.' or '@' is cut:
    // "pt_BR.utf8@x" gives "pt" and "BR". "C" and "POSIX" name no language, so both parts stay
    // empty.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ko", "KR"},
        {"de_DE@euro", "de", "DE"},
        {"en-US", "en", "US"},
        {"pt_BR.utf8@x", "pt", "BR"},
        {"fr", "fr", ""},
        {"C", "", ""},
        {"POSIX", "", ""},
        {"C.UTF-8", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const engine::platform::LocaleCode code = engine::platform::ParseLocaleName(c.name);
        EXPECT_EQ(code.language, c.language) << c.name;
        EXPECT_EQ(code.country, c.country) << c.name;
    }
}

TEST(LocaleName, TheDeviceLocaleFollowsLangWhenNothingElseIsSet) {
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // The text is copied because changing the environment may invalidate what getenv returned. The
    // old pointers are later compared with null and no more, to tell an unset variable from an
    // empty one.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "ko_KR.UTF-8", 1);
    const engine::platform::LocaleCode code = engine::platform::PreferredLocale();
    EXPECT_EQ(code.language, "ko");
    EXPECT_EQ(code.country, "KR");
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        // A variable that was unset is removed again and not set to "", which would be a different
        // environment.
        if (saved[i] != nullptr) {
            setenv(names[i], keep[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

class NativeManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        NativeManager::SetNative(nullptr);
        DeviceLocale::Reset();
    }
};

TEST_F(NativeManagerTest, CodesComeUpperCaseAndReachTheRulesThroughTheDeviceLocale) {
    NativeManager::SetNative(std::make_unique<EditorNative>("de", "de"));
    EXPECT_EQ(NativeManager::GetLanguageCode(), "DE");
    EXPECT_EQ(NativeManager::GetCountryCode(), "DE");
    DeviceLocale::SetSource(
        [](bool country) { return country ? NativeManager::GetCountryCode() : NativeManager::GetLanguageCode(); });
    EXPECT_EQ(DeviceLocale::CountryCode(), "DE");
    // The native object is swapped after the source was set and had already answered "DE". Getting
    // "KR" now proves that DeviceLocale asks again and keeps no earlier answer.
    NativeManager::SetNative(std::make_unique<EditorNative>());
    EXPECT_EQ(DeviceLocale::LanguageCode(), "KO") << "the editor behaves as a Korean device";
    EXPECT_EQ(DeviceLocale::CountryCode(), "KR");
}

TEST_F(NativeManagerTest, AnUnknownLocaleIsEmptyNotAGuess) {
    // Explicit empty codes are not the same as the default constructor, which gives KO and KR.
    NativeManager::SetNative(std::make_unique<EditorNative>("", ""));
    EXPECT_EQ(NativeManager::GetLanguageCode(), "");
    EXPECT_EQ(NativeManager::GetCountryCode(), "");
}

TEST(ShareManagerTest, TheDesktopPutsTheLinkOnTheClipboardAndSaysSo) {
    // SDL's clipboard calls need the video subsystem running.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::vector<IShare::RESULT> told;
    ShareManager::Instance().SetNoticeAction([&told](IShare::RESULT r) { told.push_back(r); });
    const std::string text = "Brickfall https://brickfall.game/download";
    const IShare::RESULT r = ShareManager::Instance().ShareText("Brickfall", text);
    // The action holds a reference to the local `told`, and the manager outlives this test, so it
    // is taken off before the test returns.
    ShareManager::Instance().SetNoticeAction(nullptr);
    // Without a system clipboard (the dummy driver) SDL keeps its own, so the round trip is real.
    EXPECT_EQ(r, IShare::RESULT::COPIED);
    EXPECT_EQ(engine::platform::ClipboardText(), text);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], r);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
