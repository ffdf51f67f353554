// The game service through its desktop stand-in: sign-in in the background, the cloud saved game
// kept beside the preferences, the last-save record, and achievements as the rules earn them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/StartOrder.h"
#include "data/MetaFixture.h"
#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/RuleHooks.h"
#include "services/AdManager.h"
#include "services/GameServiceDesktop.h"
#include "services/GameServiceManager.h"

namespace fs = std::filesystem;

class GameServiceTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        engine::Engine::Get().Reset();
        root = fs::temp_directory_path() / ("brickfall-gs-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The preferences sit one level below root because the cloud folder is made beside them:
        // root/Brickfall/ gives root/Brickfall-cloud/. Both are then inside root, and removing
        // root clears both.
        prefsDir = (root / "Brickfall").string() + "/";
        InstallFilePrefs();
    }
    void TearDown() override {
        // The service stops before its folder is removed at the end of this method.
        GameServiceManager::Instance().Shutdown();
        engine::Engine::Get().Reset();
        MetaFixture::TearDown();
        fs::remove_all(root);
    }
    void InstallFilePrefs() { engine::Prefs::Install(std::make_unique<engine::FilePrefs>(prefsDir)); }
    // The stand-in beside the preferences, initialised; the events it raised are counted.
    GameServiceDesktop* StartService(bool failLogin = false) {
        // DefaultFolder follows the installed preferences, so InstallFilePrefs must have run
        // first.
        auto service = std::make_unique<GameServiceDesktop>(GameServiceDesktop::DefaultFolder());
        service->SetFailLogin(failLogin);
        // The plain pointer is taken before the move, after which the manager owns the service.
        // Use it only until the manager is shut down or given another service.
        GameServiceDesktop* raw = service.get();
        GameServiceManager::Instance().Init(std::move(service));
        // The listener is added after Init, so saveLines holds only what is raised from here on,
        // not the reset during Init.
        GameServiceManager::Instance().AddEventChangeSaveFile([this](SaveDataValid v) { saveLines.push_back(v); });
        return raw;
    }
    static void Frames(int n) { engine::HeadlessRunner::RunFrames(n); }
    // Gives the profile values that a fresh one does not have, so a test can tell kept or restored
    // progress from a reset. The levels count from 0, so levels[1] is the second level.
    static void Played() {
        ProfileInPlay().save.level.levels[0] = {1, 3, 2, false};
        ProfileInPlay().save.level.levels[1] = {2, 2, 2, false};
        ProfileInPlay().save.userData.userSave.gem = 1234;
        ProfileInPlay().save.userData.userSave.clearLevel = 2;
    }
    // Returns false both when the service refuses and when no answer comes within the two frames.
    bool SaveToCloud() {
        bool saved = false;
        GameServiceManager::Instance().SaveData(Controller::Setting::SaveCloudData(ProfileInPlay()),
                                                [&saved](bool ok) { saved = ok; });
        Frames(2);
        return saved;
    }
    // The cloud's bytes applied as the settings popup applies them; false when nothing was replaced.
    bool LoadFromCloud(std::string* error) {
        bool answered = false;
        bool applied = false;
        GameServiceManager::Instance().LoadData([&](bool ok, IGameService::Bytes bytes) {
            answered = true;
            // The bytes are applied only when the service said yes. After a refusal the profile is
            // not touched and error keeps what it held.
            applied = ok && Controller::Setting::LoadCloudData(ProfileInPlay(), bytes, error);
        });
        Frames(2);
        // Without this check, a callback that never ran would look the same as a refused load,
        // since both return false.
        EXPECT_TRUE(answered);
        return applied;
    }

    fs::path root;
    std::string prefsDir;
    std::vector<SaveDataValid> saveLines;
};

TEST_F(GameServiceTest, ACloudSaveSurvivesDeletingThePreferencesAndLoadingRestoresLevelsAndGems) {
    StartUp();
    Played();
    StartService();
    GameServiceManager::Instance().Login();
    Frames(2);
    ASSERT_TRUE(GameServiceManager::Instance().IsLogin());
    ASSERT_TRUE(SaveToCloud());
    ASSERT_TRUE(ProfileInPlay().SaveData());
    EXPECT_TRUE(fs::exists(root / "Brickfall-cloud" / "saveFile")) << "the cloud is a folder beside the preferences";

    // From here the test plays a second device: the service is stopped, the preferences are
    // deleted and the profile is started anew. Only the cloud folder is kept.
    GameServiceManager::Instance().Shutdown();
    fs::remove_all(prefsDir);
    ResetHolders();
    InstallFilePrefs();
    StartUp();
    // Zero gems here prove that the 1234 seen after the load came from the cloud and not from
    // leftover local data.
    ASSERT_EQ(ProfileInPlay().save.userData.userSave.gem, 0) << "a fresh device";
    StartService();
    GameServiceManager::Instance().Login();
    Frames(2);
    std::string error;
    ASSERT_TRUE(LoadFromCloud(&error)) << error;
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 1234);
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.clearLevel, 2);
    EXPECT_EQ(ProfileInPlay().save.level.levels[1].star, 2);
    EXPECT_EQ(ProfileInPlay().save.level.levels[1].state, 2);
}

TEST_F(GameServiceTest, ACorruptOrNewerCloudSnapshotReplacesNothing) {
    // Each entry is written over a good snapshot. The third is the strictest: its userData is well
    // formed with 5 gems, but its level is a string. The gems must stay 1234, so one bad document
    // has to stop the good one from being applied as well.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "\x01\x02garbage"},
        {"newer version", R"({"version":99,"documents":{"userData":{"gem":5}}})"},
        {"one bad document", R"({"version":1,"documents":{"userData":{"gem":5},"level":"oops"}})"},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ResetHolders();
        StartUp();
        Played();
        GameServiceDesktop* service = StartService();
        GameServiceManager::Instance().Login();
        Frames(2);
        // A real save comes first, so the folder and file exist and the load fails because of the
        // bytes, not because a snapshot is absent.
        ASSERT_TRUE(SaveToCloud());
        // Binary mode keeps the bytes exact, and truncation removes the good snapshot, so the
        // "empty" case leaves a file of length zero.
        std::ofstream(fs::path(service->CloudFolder()) / "saveFile", std::ios::binary | std::ios::trunc) << bytes;
        std::string error;
        EXPECT_FALSE(LoadFromCloud(&error));
        EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 1234);
        EXPECT_EQ(ProfileInPlay().save.level.levels[1].star, 2);
    }
}

TEST_F(GameServiceTest, AFailedSignInStillRunsTheFollowUpAndEveryCloudCallSaysNo) {
    StartUp();
    Played();
    StartService(/*failLogin=*/true);
    // One list collects all three callbacks, so the comparison below checks their order as well as
    // that each ran once: the login's own answer, then the event, then the follow-up.
    std::vector<std::string> heard;
    GameServiceManager::Instance().AddEventChangeLogin(
        [&heard](bool in) { heard.push_back(in ? "event in" : "event out"); });
    GameServiceManager::Instance().Login([&heard](bool ok) { heard.push_back(ok ? "in" : "out"); },
                                         [&heard] { heard.push_back("follow-up"); });
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"out", "event out", "follow-up"}));
    EXPECT_FALSE(GameServiceManager::Instance().IsLogin());
    EXPECT_FALSE(GameServiceManager::Instance().GetSaveDataValid().isValid);
    EXPECT_FALSE(SaveToCloud());
    std::string error;
    EXPECT_FALSE(LoadFromCloud(&error));
    // The game itself goes on: progress still saves locally.
    EXPECT_TRUE(ProfileInPlay().SaveData());
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 1234);
}

// The stand-in said a snapshot was there from the sign-in on, when none was: the settings showed
// "Last saved" at the sign-in's time and a load asked to replace, then failed.
TEST_F(GameServiceTest, ASnapshotIsReportedOnlyOnceOneExistsAndThenWithItsWriteTime) {
    StartUp();
    StartService();
    ASSERT_EQ(saveLines.size(), 0u);  // the start-up reset came before the listener
    GameServiceManager::Instance().Login();
    Frames(2);
    ASSERT_EQ(saveLines.size(), 1u);
    EXPECT_FALSE(saveLines[0].isValid) << "signed in, but nothing saved yet";
    std::string error;
    EXPECT_FALSE(LoadFromCloud(&error)) << "nothing to load";
    // Moves the clock away from the sign-in, so a record stamped with the sign-in's time would
    // fail the date check below.
    AdvanceSeconds(90);
    ASSERT_TRUE(SaveToCloud()) << "a save needs no snapshot before it";
    // A save may raise more than one event, so only a minimum is asked for and the newest record
    // is examined.
    ASSERT_GE(saveLines.size(), 2u);
    EXPECT_TRUE(saveLines.back().isValid);
    EXPECT_EQ(saveLines.back().dateTime, DateTime::Now()) << "the line shows the write's time";

    GameServiceManager::Instance().Logout();
    EXPECT_FALSE(GameServiceManager::Instance().GetSaveDataValid().isValid);
}

TEST_F(GameServiceTest, StartUpSignsInBehindTheGameAndUnlocksTheAchievementsTheRulesEarn) {
    ResetHolders();
    std::string error;
    // Runs the game's real start steps instead of StartService, so the service examined below is
    // the one start-up made.
    ASSERT_TRUE(brickfall::RunStartSteps(brickfall::StartSteps({}), &error)) << error;
    auto* service = dynamic_cast<GameServiceDesktop*>(GameServiceManager::Instance().Service());
    ASSERT_NE(service, nullptr) << "InitSDK started the stand-in";
    EXPECT_EQ(service->CloudFolder(), (root / "Brickfall-cloud").string() + "/");
    // Checked before any frame has run; the sign-in completes during the two frames that follow.
    EXPECT_FALSE(GameServiceManager::Instance().IsLogin()) << "start-up does not wait for the sign-in";
    EXPECT_TRUE(service->UnlockedAchievements().empty());
    Frames(2);
    ASSERT_TRUE(GameServiceManager::Instance().IsLogin());
    const auto& rows = ProfileInPlay().data.achievement.achievementGameServiceDatas;
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(service->UnlockedAchievements().empty()) << "a fresh profile has cleared no level, not even 1";
    Controller::Achievement::AchieveGameservice(ProfileInPlay(), rows[0].level);
    Controller::Achievement::AchieveGameservice(ProfileInPlay(), rows[1].level);
    // Comparing whole sets also catches an achievement unlocked by mistake, which checking for the
    // two ids alone would miss.
    EXPECT_EQ(service->UnlockedAchievements(), (std::set<std::string>{rows[0].GetID(), rows[1].GetID()}));

    GameServiceManager::Instance().Shutdown();
    // A new service object over the same folder has nothing in memory from the first, so the two
    // unlocks must have been read from disk.
    GameServiceDesktop* again = StartService();
    EXPECT_EQ(again->UnlockedAchievements().size(), 2u) << "kept in the stand-in's folder";
    // The start steps also started the ads, which this fixture's TearDown does not stop.
    AdManager::Instance().Shutdown();
}

TEST_F(GameServiceTest, ASlowSignInAnswersWhenItComesWhileFramesGoOn) {
    StartUp();
    GameServiceDesktop* service = StartService();
    // Must be set before Login. At sixty frames a second, the first 30 frames are half a second,
    // too early for an answer, and the 40 after them bring the total to about 1.17 seconds, past
    // the delay.
    service->SetLoginSeconds(1.0f);
    bool answered = false;
    GameServiceManager::Instance().Login([&answered](bool) { answered = true; }, {});
    Frames(30);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(GameServiceManager::Instance().IsLogin());
    Frames(40);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(GameServiceManager::Instance().IsLogin());
}
