// Rewarded videos through the desktop stand-in and a scripted outside SDK: what the caller hears,
// when, on which thread, and what the sound does meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "rules/RuleHooks.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "services/SDKSettings.h"
#include "support/EngineFixture.h"

namespace {

// An outside SDK whose notices the test sends by hand, from any thread.
class ScriptedVideoSdk : public IVideoAdSdk {
public:
    void SetNotices(VideoAdNotices n) override { notices = std::move(n); }
    void SetSdkKey(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void SetTestDevices(const std::vector<std::string>& ids) override {
        calls.push_back("test devices " + std::to_string(ids.size()));
    }
    void ShowMediationDebugger() override { calls.push_back("mediation debugger"); }
    void Initialize() override { calls.push_back("initialise"); }
    void Load(const std::string& id) override { loads.push_back(id); }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& id) override { shows.push_back(id); }

    VideoAdNotices notices;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    std::vector<std::string> calls;
    bool ready = true;
};

}  // namespace

class AdManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SDKSettings& s = SDKSettings::Override();
        saved = s;
        s.rewardIds = {{"reward_ios", "reward_aos"}};
        s.desktopVideoSeconds = 0.5f;
        Controller::Hooks().muteSfx = [this](bool mute) { sounds.push_back(mute ? "sfx off" : "sfx on"); };
    }
    void TearDown() override {
        AdManager::Instance().Shutdown();
        Controller::Hooks() = RuleHooks{};
        SDKSettings::Override() = saved;
        EngineFixture::TearDown();
    }
    // The stand-in, started and with its placement loaded.
    DesktopVideoAds* StartDesktop(bool failLoads = false) {
        auto ads = std::make_unique<DesktopVideoAds>();
        ads->SetFailLoads(failLoads);
        DesktopVideoAds* raw = ads.get();
        AdManager::Instance().Init(std::move(ads));
        Frames(6);
        return raw;
    }
    ScriptedVideoSdk* StartScripted() {
        auto sdk = std::make_unique<ScriptedVideoSdk>();
        ScriptedVideoSdk* raw = sdk.get();
        AdManager::Instance().Init(std::move(sdk));
        raw->notices.initialised(true);
        Frames(1);
        return raw;
    }
    void Show() {
        AdManager::Instance().ShowReward(
            REWARD_AD_TYPE::NORMAL, [this] { heard.push_back("open"); }, [this] { heard.push_back("close"); },
            [this] { heard.push_back("rewarded"); });
    }
    static REWARD_AD_STATE State() { return AdManager::Instance().Sdk()->Placement(REWARD_AD_TYPE::NORMAL)->State(); }

    SDKSettings saved;
    std::vector<std::string> heard;
    std::vector<std::string> sounds;
};

TEST_F(AdManagerTest, AVideoWatchedToTheEndPaysOnceWithTheSoundMutedWhileItPlays) {
    DesktopVideoAds* ads = StartDesktop();
    ASSERT_EQ(State(), REWARD_AD_STATE::LOAD_SUCCESS);
    Show();
    EXPECT_TRUE(heard.empty()) << "notices come a frame later, never inside the call";
    Frames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"open"});
    EXPECT_EQ(sounds, std::vector<std::string>{"sfx off"});
    EXPECT_TRUE(ads->IsPlaying());
    Frames(20);  // 0.33 s of 0.5 s
    EXPECT_EQ(heard, std::vector<std::string>{"open"}) << "no reward before the end";
    Frames(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "rewarded", "close"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx off", "sfx on"}));
    Frames(4);
    EXPECT_EQ(State(), REWARD_AD_STATE::LOAD_SUCCESS) << "the next video is loaded at once";
}

TEST_F(AdManagerTest, AVideoClosedEarlyGrantsNothingButTheCallersCloseRunsAndTheSoundComesBack) {
    DesktopVideoAds* ads = StartDesktop();
    Show();
    Frames(10);
    ads->Close();
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx off", "sfx on"}));
}

// A press with no video used to send no notice at all, so a caller that waited on its close
// waited for good.
TEST_F(AdManagerTest, APressWithNoVideoLoadedClosesNextFrameAndTheFailedLoadIsRetriedInGameTime) {
    DesktopVideoAds* ads = StartDesktop(/*failLoads=*/true);
    EXPECT_EQ(State(), REWARD_AD_STATE::LOAD_FAIL) << "the caller can see the failure";
    Show();
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"close"}) << "no video: a close and no reward";
    EXPECT_TRUE(sounds.empty()) << "the sound was never turned off";
    EXPECT_FALSE(ads->IsPlaying());
    heard.clear();

    ads->SetFailLoads(false);
    engine::Time::Get().timeScale = 0.0f;
    Frames(60 * 6);
    EXPECT_NE(State(), REWARD_AD_STATE::LOAD_SUCCESS) << "the retry waits while the game stands still";
    engine::Time::Get().timeScale = 1.0f;
    Frames(60 * 6);
    EXPECT_EQ(State(), REWARD_AD_STATE::LOAD_SUCCESS) << "retried after 5 s of game time";
    Show();
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "rewarded", "close"}));
}

TEST_F(AdManagerTest, ANoticeFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    ScriptedVideoSdk* sdk = StartScripted();
    ASSERT_EQ(sdk->loads.size(), 1u);
    sdk->notices.loaded(sdk->loads[0]);
    Frames(1);
    std::thread::id rewardedOn;
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, nullptr, nullptr,
                                     [&rewardedOn] { rewardedOn = std::this_thread::get_id(); });
    ASSERT_EQ(sdk->shows.size(), 1u);
    const std::string id = sdk->shows[0];
    std::thread outside([sdk, id] { sdk->notices.rewarded(id); });
    outside.join();
    EXPECT_EQ(rewardedOn, std::thread::id{}) << "nothing runs on the SDK's thread";
    Frames(1);
    EXPECT_EQ(rewardedOn, std::this_thread::get_id());
}

TEST_F(AdManagerTest, NoticesKeepTheirOrderAndTheRewardGoesToTheCallerOfThatMoment) {
    ScriptedVideoSdk* sdk = StartScripted();
    sdk->notices.loaded(sdk->loads[0]);
    Frames(1);
    Show();
    const std::string id = sdk->shows.at(0);
    sdk->notices.displayed(id);
    sdk->notices.rewarded(id);
    sdk->notices.hidden(id);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "rewarded", "close"}));
}

TEST_F(AdManagerTest, ADisplayFailureClosesWithoutRewardAndLoadsAgainLater) {
    ScriptedVideoSdk* sdk = StartScripted();
    sdk->notices.loaded(sdk->loads[0]);
    Frames(1);
    Show();
    sdk->notices.displayFailed(sdk->shows.at(0));
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
    EXPECT_EQ(sounds, std::vector<std::string>{"sfx on"});
    Frames(60 * 5 + 2);
    EXPECT_EQ(sdk->loads.size(), 2u);
}

TEST_F(AdManagerTest, WithoutAConsentAnswerNoVideoIsEverOffered) {
    auto sdk = std::make_unique<ScriptedVideoSdk>();
    ScriptedVideoSdk* raw = sdk.get();
    AdManager::Instance().Init(std::move(sdk));
    raw->notices.initialised(false);
    Frames(2);
    Show();
    Frames(2);
    EXPECT_TRUE(raw->loads.empty());
    EXPECT_TRUE(raw->shows.empty());
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
    EXPECT_TRUE(AdManager::Instance().m_donShowPauseAds) << "no video opened, so the player never left";
}

// The stand-in fails as real services do; in every way the caller hears one close, a reward only
// for a video watched to its end, and the sound comes back on whenever it went off.
TEST_F(AdManagerTest, EveryStandInModeEndsInOneCloseAndPaysOnlyAWatchedVideo) {
    using Mode = DesktopVideoAds::Mode;
    struct Case {
        const char* name;  // as SDKSettings' desktopVideoMode says it
        std::vector<std::string> heard;
        int openFrames;  // frames the request stays open at least
    };
    const int waited = static_cast<int>(AdManager::kOpenWaitSec * 60);
    const Case cases[] = {
        {"fill", {"open", "rewarded", "close"}, 25},  // a 0.5 s video
        {"no-fill", {"close"}, 0},                    // closed the next frame
        {"silent", {"close"}, waited - 2},            // given up on after the wait
        {"closes-early", {"open", "close"}, 5},       // a third of the video
        {"fails-after-opening", {"open", "close"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mode mode = Mode::Fill;
        ASSERT_TRUE(DesktopVideoAds::ParseMode(c.name, &mode));
        auto sdk = std::make_unique<DesktopVideoAds>();
        sdk->SetMode(mode);
        AdManager::Instance().Init(std::move(sdk));
        Frames(6);
        heard.clear();
        sounds.clear();
        Show();
        Frames(c.openFrames);
        EXPECT_TRUE(heard.empty() || heard.back() != "close") << "closed too soon";
        Frames(waited + 60);
        EXPECT_EQ(heard, c.heard);
        const bool opened = c.heard.front() == "open";
        const std::vector<std::string> soundsWanted =
            opened ? std::vector<std::string>{"sfx off", "sfx on"} : std::vector<std::string>{};
        EXPECT_EQ(sounds, soundsWanted);
        EXPECT_TRUE(AdManager::Instance().m_donShowPauseAds || opened) << "no outing without a video";
        AdManager::Instance().Shutdown();
    }
    Mode unknown = Mode::Fill;
    EXPECT_FALSE(DesktopVideoAds::ParseMode("sometimes", &unknown));
}

// The test devices are set before the SDK starts and its mediation debugger shows once it has,
// both only with test placements; the debugger also only in a logging run.
TEST_F(AdManagerTest, TestDevicesAndTheMediationDebuggerOnlyWithTestAds) {
    struct Case {
        bool testAds;
        bool logging;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {true, false, {"test devices 0", "initialise"}},
        {true, true, {"test devices 0", "initialise", "mediation debugger"}},
        {false, false, {"initialise"}},
        {false, true, {"initialise"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.testAds ? "test ads" : "real ads") + (c.logging ? ", logging" : ""));
        SDKSettings::Override().isTestAds = c.testAds;
        SDKSettings::Override().isEnableLog = c.logging;
        ScriptedVideoSdk* sdk = StartScripted();
        EXPECT_EQ(sdk->calls, c.calls);
        AdManager::Instance().Shutdown();
    }
}

// Input is dispatched before the frame's tick: a notice an SDK answers with inside the call a tap
// made must still wait for the next frame, as every notice does, and not run in the tap's own.
TEST_F(AdManagerTest, ANoticeAnsweredDuringATapRunsInTheNextFrame) {
    ScriptedVideoSdk* sdk = StartScripted();
    sdk->notices.loaded(sdk->loads[0]);
    Frames(1);
    std::int64_t tapFrame = -1;
    std::int64_t openFrame = -1;
    const int listener = engine::Input::Get().AddPointerListener([&](const engine::PointerEvent& e) {
        if (e.phase != engine::PointerPhase::Down) return false;
        tapFrame = engine::Time::Get().frameCount;
        AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL,
                                         [&openFrame] { openFrame = engine::Time::Get().frameCount; }, {}, {});
        sdk->notices.displayed(sdk->shows.back());
        return true;
    });
    engine::Input::Get().InjectScreen(engine::PointerPhase::Down, 0, {10.0f, 10.0f});
    Frames(3);
    engine::Input::Get().RemoveListener(listener);
    ASSERT_GE(tapFrame, 0) << "the tap reached the listener";
    EXPECT_EQ(openFrame, tapFrame + 1);
}
