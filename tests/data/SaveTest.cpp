#include <SDL.h>

#include "data/MetaFixture.h"
#include "data/Profile.h"
#include "data/SaveLifecycle.h"
#include "engine/app/AppEvents.h"
#include "engine/app/Engine.h"

namespace {
const char* kAllKeys[] = {"achievement", "ball",     "dailyBonus", "dailyFree", "item",
                          "level",       "playTime", "setting",    "userData",  "localUserData"};
}

class SaveTest : public MetaFixture {};

TEST_F(SaveTest, FirstStartUpGivesFreshDocuments) {
    Save::Load(ProfileInPlay().save);
    EXPECT_TRUE(ProfileInPlay().save.level.levels.empty());
    EXPECT_TRUE(ProfileInPlay().save.ball.saveBalls.empty());
    EXPECT_TRUE(ProfileInPlay().save.item.itemSaves.empty());
    const SaveSetting& s = ProfileInPlay().save.setting.saveSetting;
    EXPECT_FALSE(s.EnableBGM);
    EXPECT_TRUE(s.EnableSFX);
    EXPECT_TRUE(s.EnablePush);
    EXPECT_EQ(s.language, 1);  // EN
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 0);
    EXPECT_TRUE(ProfileInPlay().save.userData.localUserData.lastLoginDate.IsNeverSet());
}

TEST_F(SaveTest, DefaultLanguageMatchesTheDeviceCodeExactlyElseKorean) {
    struct Case {
        const char* code;
        int language;
    } cases[] = {{"JA", 2}, {"TR", 15}, {"ZH", 0}, {"", 0}, {"ja", 0}, {"KO", 0}, {"SC", 11}};
    for (const auto& c : cases) {
        DeviceLocale::SetOverride(c.code, "US");
        Save::Load(ProfileInPlay().save);
        EXPECT_EQ(ProfileInPlay().save.setting.saveSetting.language, c.language) << c.code;
    }
}

TEST_F(SaveTest, NullDocumentLoadsFresh) {
    Prefs().SetString("userData", "null");
    Prefs().SetString("level", "null");
    Save::Load(ProfileInPlay().save);
    EXPECT_EQ(ProfileInPlay().save.userData.userSave, SaveUserData{});
    EXPECT_TRUE(ProfileInPlay().save.level.levels.empty());
    EXPECT_FALSE(Prefs().HasKey("userData.corrupt"));
}

TEST_F(SaveTest, DamagedDocumentsStartFreshAndAreKeptAside) {
    struct Case {
        const char* key;
        std::string text;
    } cases[] = {
        {"userData", R"({"gem":120,"prevGem":5,"clearLe)"},  // truncated
        {"level", "\x01\x02garbage"},                        // not JSON
        {"ball", R"([{"index":0,"state":"GET"}])"},          // wrong type
        {"setting", R"([1,2,3])"},                           // wrong shape
    };
    for (const auto& c : cases) Prefs().SetString(c.key, c.text);
    Prefs().SetString("item", R"([{"index":0,"count":9,"prevAddCount":1}])");
    Save::Load(ProfileInPlay().save);
    for (const auto& c : cases) EXPECT_EQ(Prefs().GetString(std::string(c.key) + ".corrupt", ""), c.text) << c.key;
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 0);
    EXPECT_TRUE(ProfileInPlay().save.level.levels.empty());
    EXPECT_TRUE(ProfileInPlay().save.ball.saveBalls.empty());
    EXPECT_TRUE(ProfileInPlay().save.setting.saveSetting.EnableSFX);
    ASSERT_EQ(ProfileInPlay().save.item.itemSaves.size(), 1u) << "the sound documents are untouched";
    EXPECT_EQ(ProfileInPlay().save.item.itemSaves[0].count, 9);
    // The next save writes the fresh document but the kept-aside copy stays.
    ProfileInPlay().SaveData();
    EXPECT_EQ(Prefs().GetString("userData.corrupt", ""), cases[0].text);
}

TEST_F(SaveTest, SaveWritesEveryDocumentThenFlushesOnce) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().save.userData.userSave.gem = 321;
    const int flushes = Prefs().flushCount;
    EXPECT_TRUE(ProfileInPlay().SaveData());
    EXPECT_EQ(Prefs().flushCount, flushes + 1);
    for (const char* key : kAllKeys) EXPECT_TRUE(Prefs().HasKey(key)) << key;
    EXPECT_EQ(Prefs().GetString("userData", ""),
              R"({"gem":321,"prevGem":0,"clearLevel":0,"rewardClearLevel":0,"additiveBall":0})");
}

TEST_F(SaveTest, EveryDocumentRoundTripsThroughThePreferences) {
    StartUp();
    ProfileInPlay().save.level.levels[4] = {5, 3, 2, true};
    ProfileInPlay().save.ball.saveBalls[3] = {3, 1, true};
    ProfileInPlay().save.item.itemSaves[2] = {2, 17, 4};
    ProfileInPlay().save.achievement.saveAchievements[1] = {1, 2, 11};
    ProfileInPlay().save.dailyBonus.saveDailyBonus = {true, 5};
    ProfileInPlay().save.dailyFree.saveDailyFree = {2};
    ProfileInPlay().save.playTime.savePlayTimes[0].state = 2;
    ProfileInPlay().save.setting.saveSetting = {true, false, false, 13};
    ProfileInPlay().save.userData.userSave = {900, 40, 33, 6, 2};
    SaveLocalUserData& l = ProfileInPlay().save.userData.localUserData;
    l.lastLoginDate = DateTime::FromCivil(2026, 3, 10, 0, 0, 0, 0, 3600);
    l.lobbyAdsRewardTime = DateTime::FromCivil(2026, 3, 10, 13, 5, 9, 1'234'567, 3600);
    l.shopAdsRewardTime = DateTime::FromCivil(2026, 3, 10, 13, 5, 9, 5'000'000, -18000);
    l.brickType = 2;
    l.isShowReviewPopup = true;
    l.isShowSplashTutorial = true;
    const auto levels = ProfileInPlay().save.level.levels;
    const auto balls = ProfileInPlay().save.ball.saveBalls;
    const auto items = ProfileInPlay().save.item.itemSaves;
    const auto achievements = ProfileInPlay().save.achievement.saveAchievements;
    const auto playTimes = ProfileInPlay().save.playTime.savePlayTimes;
    const SaveLocalUserData local = l;
    ProfileInPlay().SaveData();
    Save::Fresh(ProfileInPlay().save);
    Save::Load(ProfileInPlay().save);
    EXPECT_EQ(ProfileInPlay().save.level.levels, levels);
    EXPECT_EQ(ProfileInPlay().save.ball.saveBalls, balls);
    EXPECT_EQ(ProfileInPlay().save.item.itemSaves, items);
    EXPECT_EQ(ProfileInPlay().save.achievement.saveAchievements, achievements);
    EXPECT_EQ(ProfileInPlay().save.playTime.savePlayTimes, playTimes);
    EXPECT_EQ(ProfileInPlay().save.dailyBonus.saveDailyBonus, (SaveDailyBonus{true, 5}));
    EXPECT_EQ(ProfileInPlay().save.dailyFree.saveDailyFree, SaveDailyFree{2});
    EXPECT_EQ(ProfileInPlay().save.setting.saveSetting, (SaveSetting{true, false, false, 13}));
    EXPECT_EQ(ProfileInPlay().save.userData.userSave, (SaveUserData{900, 40, 33, 6, 2}));
    EXPECT_EQ(ProfileInPlay().save.userData.localUserData, local);
    EXPECT_TRUE(ProfileInPlay().save.userData.localUserData.ingameItemShopAdsTime.IsNeverSet()) << "never set survives";
}

TEST_F(SaveTest, GetOrCreateLookupsGrowTheListOnce) {
    Save::Load(ProfileInPlay().save);
    SaveBall& b = ProfileInPlay().save.ball.GetSaveBall(7);
    b.state = 2;
    EXPECT_EQ(&ProfileInPlay().save.ball.GetSaveBall(7), &b);
    EXPECT_EQ(ProfileInPlay().save.ball.saveBalls.size(), 1u);
    for (int i = 0; i < 100; ++i) ProfileInPlay().save.ball.GetSaveBall(100 + i);
    EXPECT_EQ(b.state, 2) << "references stay valid while the list grows";
    EXPECT_EQ(ProfileInPlay().save.achievement.GetSaveAchievement(3).index, 3);
    EXPECT_EQ(ProfileInPlay().save.playTime.GetSavePlayTime(2).index, 2);
}

// The window turns background, terminate and quit into AppEvents::SaveNeeded (its own test);
// the documents are written each time it is raised while installed, and only then.
TEST_F(SaveTest, SavingWhenTheAppAsksForIt) {
    Save::Load(ProfileInPlay().save);
    SaveLifecycle::Install(profile());
    SaveLifecycle::Install(profile());  // twice is once
    for (int gem : {11, 22}) {
        ProfileInPlay().save.userData.userSave.gem = gem;
        const int flushes = Prefs().flushCount;
        engine::AppEvents::SaveNeeded().Invoke();
        EXPECT_EQ(Prefs().flushCount, flushes + 1) << gem;
        EXPECT_NE(Prefs().GetString("userData", "").find("\"gem\":" + std::to_string(gem)), std::string::npos);
    }
    SaveLifecycle::Uninstall();
    const int flushes = Prefs().flushCount;
    engine::AppEvents::SaveNeeded().Invoke();
    EXPECT_EQ(Prefs().flushCount, flushes);
}

// Any number of changes in a frame are one write at its end; a frame that changed nothing writes
// nothing.
TEST_F(SaveTest, TheSavePointWritesOnceAtTheEndOfAFrameThatChangedSomething) {
    Save::Load(ProfileInPlay().save);
    SaveLifecycle::Install(profile());
    const int flushes = Prefs().flushCount;
    engine::HeadlessRunner::RunFrames(3);
    EXPECT_EQ(Prefs().flushCount, flushes) << "nothing changed";
    ProfileInPlay().save.userData.userSave.clearLevel = 4;
    ProfileInPlay().MarkChanged();
    ProfileInPlay().MarkChanged();
    EXPECT_EQ(Prefs().flushCount, flushes) << "not before the frame ends";
    engine::HeadlessRunner::RunFrames(1);
    EXPECT_EQ(Prefs().flushCount, flushes + 1);
    EXPECT_NE(Prefs().GetString("userData", "").find("\"clearLevel\":4"), std::string::npos);
    engine::HeadlessRunner::RunFrames(2);
    EXPECT_EQ(Prefs().flushCount, flushes + 1) << "written once";

    SaveLifecycle::Uninstall();
    ProfileInPlay().MarkChanged();
    engine::HeadlessRunner::RunFrames(1);
    EXPECT_EQ(Prefs().flushCount, flushes + 1) << "no save point once uninstalled";
    EXPECT_TRUE(ProfileInPlay().HasUnsavedChanges());
}

TEST_F(SaveTest, StartUpRunsServicesBetweenTheDataAndTheRules) {
    Prefs().SetString("userData", R"({"gem":10,"prevGem":5})");
    int gemSeenByServices = -1;
    std::size_t levelsSeenByServices = 0;
    std::string error;
    ASSERT_TRUE(Controller::StartUp(profile(), &error, [&] {
        gemSeenByServices = ProfileInPlay().data.user.userData.saveData->gem;
        levelsSeenByServices = ProfileInPlay().data.level.levelDatas.size();
    })) << error;
    EXPECT_EQ(levelsSeenByServices, 1000u) << "runtime data is built before the services start";
    EXPECT_EQ(gemSeenByServices, 10) << "the rules settle after the services";
    EXPECT_EQ(User().gem, 15);
}

// A document stored as a number or array (not as a text) used to be dropped with no log and no
// copy; and "<key>.corrupt" held only the latest damaged text.
TEST_F(SaveTest, EveryDamagedValueIsKeptAsideUnderItsOwnName) {
    Prefs().SetInt("level", 5);
    Prefs().SetString("userData", "[1,2,3]");
    Prefs().SetString("item", R"([{"index":0,"count":9,"prevAddCount":1}])");
    Save::Load(ProfileInPlay().save);
    EXPECT_EQ(Prefs().GetString("level.corrupt", ""), "5");
    EXPECT_EQ(Prefs().GetString("userData.corrupt", ""), "[1,2,3]");
    EXPECT_TRUE(ProfileInPlay().save.level.levels.empty());
    ASSERT_EQ(ProfileInPlay().save.item.itemSaves.size(), 1u) << "only the damaged documents start fresh";

    // A second and third damaged text take new names; the same text again is not copied twice.
    for (const char* text : {R"({"gem":"many"})", R"({"gem":"many"})", R"({"gem":2147483648})"}) {
        Prefs().SetString("userData", text);
        Save::Load(ProfileInPlay().save);
    }
    EXPECT_EQ(Prefs().GetString("userData.corrupt", ""), "[1,2,3]");
    EXPECT_EQ(Prefs().GetString("userData.corrupt-2", ""), R"({"gem":"many"})");
    EXPECT_EQ(Prefs().GetString("userData.corrupt-3", ""), R"({"gem":2147483648})");
    EXPECT_FALSE(Prefs().HasKey("userData.corrupt-4"));
}

// Counts beyond their caps (additiveBall 100000 hung every level start) refuse the document.
TEST_F(SaveTest, ValuesBeyondTheirCapsRefuseTheDocumentNamingFieldAndRange) {
    struct Case {
        const char* key;
        const char* text;
        const char* reason;
    } cases[] = {
        {"userData", R"({"gem":10,"additiveBall":100000})", "key \"additiveBall\": integer out of range 0 to 500"},
        {"userData", R"({"gem":2147483647,"prevGem":1})", "key \"gem\": integer out of range -999999999 to 999999999"},
        {"item", R"([{"index":0,"count":4294967299}])", "record 0, key \"count\": integer out of range 0 to 99999"},
        {"level", R"([{"level":1,"star":9}])", "key \"star\": integer out of range 0 to 3"},
        {"setting", R"({"language":99})", "key \"language\": integer out of range 0 to 15"},
    };
    for (const Case& c : cases) {
        MetaFixture::SetUp();
        Prefs().SetString(c.key, c.text);
        std::vector<std::string> lines;
        engine::SetLogEnabled(true);
        SDL_LogOutputFunction prevFn = nullptr;
        void* prevData = nullptr;
        SDL_LogGetOutputFunction(&prevFn, &prevData);
        SDL_LogSetOutputFunction([](void* out, int, SDL_LogPriority,
                                    const char* m) { static_cast<std::vector<std::string>*>(out)->emplace_back(m); },
                                 &lines);
        Save::Load(ProfileInPlay().save);
        SDL_LogSetOutputFunction(prevFn, prevData);
        engine::SetLogEnabled(false);
        EXPECT_EQ(Prefs().GetString(std::string(c.key) + ".corrupt", ""), c.text) << c.text;
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::string("save \"") + c.key + "\""), std::string::npos) << lines[0];
    }
}

// On a full or read-only disk the game used to log a line and lose every later win.
TEST_F(SaveTest, AFailedSaveKeepsTheProgressTellsOnceAndRetriesAtTheNextSavePoint) {
    Save::Load(ProfileInPlay().save);
    int notices = 0;
    Save::SaveFailedEvent().Subscribe([&] { ++notices; });
    Prefs().failFlush = true;
    ProfileInPlay().save.userData.userSave.clearLevel = 1;
    EXPECT_FALSE(ProfileInPlay().SaveData());
    ProfileInPlay().save.userData.userSave.clearLevel = 2;
    ProfileInPlay().MarkChanged();
    EXPECT_FALSE(ProfileInPlay().SaveIfChanged());
    EXPECT_TRUE(ProfileInPlay().IsSaveFailing());
    const int tries = Prefs().flushCount;
    EXPECT_TRUE(ProfileInPlay().SaveIfChanged()) << "nothing new: the failed write waits for the next change";
    EXPECT_EQ(Prefs().flushCount, tries);
    EXPECT_EQ(notices, 1) << "one notice for a run of failures";
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.clearLevel, 2) << "the unsaved state is kept";

    Prefs().failFlush = false;
    const int flushes = Prefs().flushCount;
    ProfileInPlay().MarkChanged();
    EXPECT_TRUE(ProfileInPlay().SaveIfChanged());
    EXPECT_EQ(Prefs().flushCount, flushes + 1);
    EXPECT_FALSE(ProfileInPlay().IsSaveFailing());
    EXPECT_NE(Prefs().GetString("userData", "").find("\"clearLevel\":2"), std::string::npos);

    Prefs().failFlush = true;
    EXPECT_FALSE(ProfileInPlay().SaveData());
    EXPECT_EQ(notices, 2) << "a new failure after a success is told again";
}

// A full save was 68 KB, 57 KB of it untouched level records, and needed three copies of room.
TEST_F(SaveTest, TheLevelDocumentLeavesOutDefaultsAndReadsBackEqual) {
    StartUp();
    ASSERT_EQ(ProfileInPlay().save.level.levels.size(), 1000u);
    ProfileInPlay().save.level.levels[0] = {1, 3, 2, false};
    ProfileInPlay().save.level.levels[1] = {2, 0, 1, true};
    const auto played = ProfileInPlay().save.level.levels;
    ASSERT_TRUE(ProfileInPlay().SaveData());
    const std::string text = Prefs().GetString("level", "");
    EXPECT_LT(text.size(), 15'000u) << "about 14 bytes per untouched level";
    const std::string start =
        R"([{"level":1,"star":3,"state":2},{"level":2,"state":1,"enableAdsSplash":true},{"level":3},)";
    EXPECT_EQ(text.substr(0, start.size()), start);
    ProfileInPlay().save.level.levels.clear();
    Save::Load(ProfileInPlay().save);
    EXPECT_EQ(ProfileInPlay().save.level.levels, played);

    // A save written in full by an earlier version reads the same.
    Prefs().SetString("level", Util::JsonText::ToText(played));
    ProfileInPlay().save.level.levels.clear();
    Save::Load(ProfileInPlay().save);
    EXPECT_EQ(ProfileInPlay().save.level.levels, played);
}
