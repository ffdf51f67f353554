// The analytics events as each back end's service would receive them, started as InitSDK starts
// them: the level and item events, the late event analytics, the editor, the opt-out, the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/MetaFixture.h"
#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/RuleHooks.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/EngineAnalyticsManager.h"
#include "services/GameServiceManager.h"
#include "services/ProgressAnalyticsManager.h"
#include "services/SDKSettings.h"
#include "services/ServiceStartup.h"

using SentLines = std::vector<std::string>;

// Each test starts the services on a reset engine and reads the lines every back end has logged.
// The settings override is shared by the whole process, so it is copied before a test and put back
// afterwards. Otherwise the opt-out set by one test would silence the next.
class AnalyticsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        engine::Engine::Get().Reset();
        saved = SDKSettings::Override();
    }
    void TearDown() override {
        AnalyticsManager::Instance().Shutdown();
        AdManager::Instance().Shutdown();
        GameServiceManager::Instance().Shutdown();
        SDKSettings::Override() = saved;
        engine::Engine::Get().Reset();
        MetaFixture::TearDown();
    }
    // The two frames let the event back end become ready, because it drops what is reported before
    // that. A test that wants to see the drop calls StartUp and InitSDK itself and runs the frames
    // later.
    void StartServices() {
        StartUp();
        InitSDK();
        engine::HeadlessRunner::RunFrames(2);  // the event analytics' dependency answer
    }
    // The back end's concrete type picks the log, not its position. The index must be 0, 1 or 2,
    // and at() throws when that back end was not started.
    static const AnalyticsLog& LogOf(int backend) {
        const IAnalytics* a = AnalyticsManager::Instance().Backends().at(static_cast<std::size_t>(backend)).get();
        if (const auto* e = dynamic_cast<const EngineAnalyticsManager*>(a)) return e->m_log;
        if (const auto* p = dynamic_cast<const ProgressAnalyticsManager*>(a)) return p->m_log;
        return dynamic_cast<const EventAnalyticsManager*>(a)->m_log;
    }
    // Start-up lines are left out, so index 0 is the first event the test itself caused and whole
    // lists can be compared.
    static SentLines Sent(int backend) {
        SentLines lines;
        for (const std::string& l : LogOf(backend).Lines()) {
            if (l.find("sdk_initialised") == std::string::npos) lines.push_back(l);
        }
        return lines;
    }

    SDKSettings saved;
};

TEST_F(AnalyticsTest, ClearingLevelSevenReachesEachBackEndInItsOwnTerms) {
    StartServices();
    AnalyticsManager::Instance().LevelComplete(7);
    // The same level takes three shapes: the plain number 7 here, and 7 padded to four digits in
    // the other two, as "Level_0007" and "0007".
    EXPECT_EQ(Sent(0), SentLines{R"({"event":"level_complete","level":7})"});
    EXPECT_EQ(Sent(1), SentLines{R"({"event":"progression","progression":"Level_0007","status":"complete"})"});
    EXPECT_EQ(Sent(2), SentLines{R"({"event":"Level","parameter":"Clear","value":"0007"})"});
}

TEST_F(AnalyticsTest, UsingOneReduceHpItemTellsAllThreeBackEnds) {
    StartServices();
    Controller::Item::AddItem(ProfileInPlay(), static_cast<int>(ITEM_TYPE::REDUCE_HP), 2);
    Controller::Item::UseItem(ProfileInPlay(), static_cast<int>(ITEM_TYPE::REDUCE_HP), 1);
    // Adding the two items is reported too, as entry 0, so the use is entry 1. Its amount is the 1
    // used, not the 2 added.
    ASSERT_EQ(Sent(0).size(), 2u);
    EXPECT_EQ(
        Sent(0)[1],
        R"({"amount":1,"currency_type":"soft","event":"item_spent","item_id":"REDUCE_HP","transaction_context":"None"})");
    EXPECT_EQ(
        Sent(1).at(1),
        R"({"amount":1,"currency":"count","event":"resource","flow":"sink","item_id":"REDUCE_HP","item_type":"REDUCE_HP"})");
    EXPECT_EQ(Sent(2).at(1), R"({"event":"UseItem","parameter":"REDUCE_HP","value":1})");
}

TEST_F(AnalyticsTest, TheEventBackEndDropsWhatComesBeforeItsSdkIsReadyAndOnlyThat) {
    StartUp();
    InitSDK();
    // No frame has run yet, so the event back end is not ready. The progress back end keeps both
    // this start and the later fail, while the event back end keeps just the fail.
    AnalyticsManager::Instance().LevelStart(3);
    engine::HeadlessRunner::RunFrames(2);
    AnalyticsManager::Instance().LevelFail(3);
    EXPECT_EQ(Sent(1).size(), 2u);
    EXPECT_EQ(Sent(2), SentLines{R"({"event":"Level","parameter":"Fail","value":"0003"})"});
}

TEST_F(AnalyticsTest, TheEditorAndTheOptOutReportNothing) {
    // The flag has to be set before InitSDK runs, since that is where the back ends would be
    // created.
    Controller::Hooks().isEditor = true;
    StartServices();
    AnalyticsManager::Instance().LevelStart(1);
    EXPECT_TRUE(AnalyticsManager::Instance().Backends().empty()) << "no back end in the editor";
    Controller::Hooks().isEditor = false;

    SDKSettings::Override().isAnalyticsOptOut = true;
    AnalyticsManager::Instance().Init();
    AnalyticsManager::Instance().EventAnalyticsInit();
    AnalyticsManager::Instance().LevelStart(1);
    // This reads LogOf instead of Sent, so even a start-up line would fail the check. It also
    // needs all three back ends to exist: opting out silences them but does not remove them.
    for (int backend = 0; backend < 3; ++backend) EXPECT_TRUE(LogOf(backend).Lines().empty()) << backend;
}

TEST_F(AnalyticsTest, WithAPreferencesFolderEachBackEndAppendsToItsOwnFile) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("brickfall-an-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The file preferences go in before the services start, so the back ends have a folder to
    // write to from their first line.
    engine::Prefs::Install(std::make_unique<engine::FilePrefs>(dir.string() + "/"));
    StartServices();
    AnalyticsManager::Instance().LevelStart(12);
    AttributionManager::Instance().ShowAD(AttributionManager::ATTRIBUTION_AD_TYPE::REWARD);
    // A file that does not exist reads as an empty string, so it fails the checks below instead of
    // throwing.
    const auto read = [&dir](const char* name) {
        std::ifstream in(dir / "analytics" / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("event.jsonl"), "{\"event\":\"Level\",\"parameter\":\"Start\",\"value\":\"0012\"}\n");
    EXPECT_NE(read("progress.jsonl").find("Level_0012"), std::string::npos);
    EXPECT_EQ(read("attribution.jsonl"), "{\"af_adrev_ad_type\":\"REWARD\",\"event\":\"af_ad_view\"}\n");
    GameServiceManager::Instance().Shutdown();
    fs::remove_all(dir);
    fs::remove_all(dir.string() + "-cloud");
}
