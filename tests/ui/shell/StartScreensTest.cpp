// The window's way from the intro to the lobby: the start order, the logo and its wait, the
// consent panels of Korea and of the EU, the back key where it must do nothing, and the music
// each scene starts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "ShellFixture.h"
#include "data/Profile.h"
#include "engine/app/AppEvents.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/level/IngameData.h"
#include "services/AdManager.h"
#include "services/ShareManager.h"
#include "text/TranslateManager.h"
#include "ui/shell/SaveFailedNotice.h"
#include "ui/shell/SceneIntro.h"
#include "ui/shell/ShareNotice.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupExit.h"
#include "ui/shell/UIPopupNotice.h"

using Bgm = SoundManager::SOUND_BGM_TYPE;

class StartScreensTest : public ShellFixture {
protected:
    static engine::UiToggle* Toggle(const std::string& name) { return Find(name)->GetBehaviour<engine::UiToggle>(); }
    static engine::UiButton* Button(const std::string& name) { return Find(name)->GetBehaviour<engine::UiButton>(); }
    static bool Shown(const std::string& name) {
        engine::Node* n = Find(name);
        return n != nullptr && n->ActiveInHierarchy();
    }
    static int Pref(const char* key) { return engine::Prefs::Get().GetInt(key, 0); }
    // Runs frames until the scene is `name`; the seconds of game time it took.
    static double SecondsUntilScene(const std::string& name, int maxFrames = 60 * 10) {
        const double t0 = engine::Time::Get().time;
        for (int i = 0; i < maxFrames && SceneName() != name; ++i) Frames(1);
        return SceneName() == name ? engine::Time::Get().time - t0 : -1.0;
    }
};

TEST_F(StartScreensTest, TheIntroLoadsInOrderThenShowsTheLogoThenWaitsThenOpensTheLobby) {
    StartThroughIntro();
    auto* intro = Find("Intro")->GetBehaviour<SceneIntro>();
    EXPECT_FALSE(Shown("Logo")) << "the logo stays hidden while loading";
    Frames(1);
    const std::vector<std::string> order = {
        "Table.LoadData",        "Save.LoadData",
        "Data.LoadData",         "InitSDK",
        "Controller.Init",       "Controller.Ingame.SetBrickType",
        "TranslateManager.Init", "TranslateManager.SetLanguageData",
        "SoundManager.Init",     "SoundManager.MuteBGM",
        "SoundManager.MuteSFX",
    };
    EXPECT_EQ(trace, order);
    EXPECT_EQ(intro->Phase(), SceneIntro::PHASE::LOADING) << "one frame passes before the logo";
    Frames(1);
    EXPECT_EQ(intro->Phase(), SceneIntro::PHASE::LOGO);
    EXPECT_TRUE(Shown("Logo"));
    EXPECT_EQ(recorder->CountPlays(SoundManager::EffectPath(SoundManager::SOUND_EFFECT_TYPE::QuillonJingle)), 1)
        << "the jingle comes with the logo";

    engine::Input::Get().InjectBack();  // does nothing during the intro
    const double seconds = SecondsUntilScene("SceneLobby");
    ASSERT_GT(seconds, 0) << "the lobby never opened; scene " << SceneName();
    // One full play of the logo (0.9 s, to its last key: nothing holds it longer) and the 2 s
    // wait, within a frame or two.
    EXPECT_NEAR(seconds, 0.9 + SceneIntro::kWaitAfterLogoSec, 3.0 / 60.0);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_FALSE(engine::Input::Get().MultiTouch()) << "the intro asks for one finger";
}

TEST_F(StartScreensTest, ADirectLevelSkipsTheLogoAndTheWait) {
    StartThroughIntro("SceneGame");
    const double seconds = SecondsUntilScene("SceneGame", 10);
    EXPECT_GE(seconds, 0) << SceneName();
    EXPECT_LT(seconds, 0.1);
}

TEST_F(StartScreensTest, ABrokenTableEndsTheIntroWithItsLine) {
    engine::Resources::SetRoot("/nonexistent-brickfall-resources");
    engine::UiTemplateLibrary::Get().Clear();
    StartThroughIntro();
    Frames(3);
    EXPECT_NE(failure.find("Table/"), std::string::npos) << failure;
    EXPECT_EQ(trace, std::vector<std::string>{"Table.LoadData"});
}

TEST_F(StartScreensTest, AKoreanFirstLaunchAsksBothAgreementsThenTheNextLaunchGoesStraightToTheLobby) {
    DeviceLocale::SetOverride("KO", "KR");
    StartThroughIntro();
    ASSERT_GT(SecondsUntilScene("SceneTerm"), 0) << SceneName();
    Frames(2);
    EXPECT_TRUE(Shown("Korean"));
    EXPECT_FALSE(Shown("Europe"));
    auto* terms = Find("Used")->Find("Text")->GetBehaviour<engine::UiText>();
    EXPECT_NE(terms->text.find("이용약관"), std::string::npos) << "the terms text is shown as it is";
    // The scrolling box holds the whole text as its one row, as tall as the text wrapped to 560.
    EXPECT_EQ(Find("Used")->GetBehaviour<engine::UiScrollView>()->RowCount(), 1);
    EXPECT_GT(Find("Used")->GetBehaviour<engine::UiScrollView>()->rowHeight, 600.0f);

    engine::Input::Get().InjectBack();
    Frames(2);
    EXPECT_EQ(SceneName(), "SceneTerm") << "the back key does nothing here";

    Toggle("UsedAgree")->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(SceneName(), "SceneTerm") << "one agreement is not enough";
    EXPECT_EQ(Pref("TermKR"), 0);
    Toggle("PersonalAgree")->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(Pref("TermKR"), 1);
    EXPECT_EQ(SceneName(), "SceneLobby");

    // The next launch: the answer is remembered.
    EXPECT_FALSE(Controller::User::IsCheckKRTerm());
    trace.clear();
    StartThroughIntro();
    EXPECT_GT(SecondsUntilScene("SceneLobby"), 0) << SceneName();
}

TEST_F(StartScreensTest, TheEuropeanPanelAsksOnceMoreAndItsNoStillRecordsTheAnswer) {
    DeviceLocale::SetOverride("DE", "DE");
    StartUpAndLoad("SceneTerm");
    EXPECT_TRUE(Shown("Europe"));
    EXPECT_FALSE(Shown("Korean"));
    EXPECT_TRUE(Shown("Term"));
    EXPECT_FALSE(Shown("Withdraw"));
    EXPECT_FALSE(Toggle("Accept")->IsOn());

    Button("OK")->Click();
    Frames(1);
    EXPECT_FALSE(Shown("Term")) << "OK without the switch turns to the second page";
    EXPECT_TRUE(Shown("Withdraw"));
    Button("Yes")->Click();
    Frames(1);
    EXPECT_TRUE(Shown("Term"));
    EXPECT_FALSE(Toggle("Accept")->IsOn()) << "the notice comes back as it was";
    EXPECT_EQ(Pref("TermEU"), 0);

    Button("OK")->Click();
    Button("No")->Click();
    Frames(2);
    EXPECT_EQ(Pref("TermEU"), 1);
    EXPECT_EQ(SceneName(), "SceneLobby");
}

TEST_F(StartScreensTest, TheEuropeanPanelAcceptedGoesStraightOn) {
    DeviceLocale::SetOverride("FR", "FR");
    StartUpAndLoad("SceneTerm");
    Toggle("Accept")->SetIsOn(true);
    Button("OK")->Click();
    Frames(2);
    EXPECT_EQ(Pref("TermEU"), 1);
    EXPECT_EQ(SceneName(), "SceneLobby");
}

// An Arabic reader meets the tick box at the start of its line, on the right.
TEST_F(StartScreensTest, InArabicTheTickBoxSitsRightOfItsCaption) {
    DeviceLocale::SetOverride("AR", "DE");
    StartUpAndLoad("SceneTerm");
    ASSERT_EQ(TranslateManager::Instance().Current(), LANGUAGE_TYPE::AR);
    for (const auto& root : engine::SceneManager::Get().Current()->Roots()) {
        if (auto* canvas = root->GetBehaviourInChildren<engine::Canvas>()) canvas->Layout();
    }
    engine::Node* accept = Find("Accept");
    ASSERT_NE(accept, nullptr);
    const auto centre = [accept](const char* child) {
        return accept->Find(child)->GetBehaviour<engine::UiRect>()->Computed().Center().x;
    };
    EXPECT_GT(centre("Box"), centre("Label"));
    EXPECT_EQ(accept->Find("Label")->GetBehaviour<engine::UiText>()->align, engine::TextAlign::Right);
}

TEST_F(StartScreensTest, EachSceneStartsItsMusicWhichStaysOffUntilTheSettingSaysOtherwise) {
    StartUpAndLoad("SceneLobby");
    Frames(30);  // past the music's fade
    EXPECT_EQ(sound->CurrentBGM(), Bgm::LOBBY);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    EXPECT_TRUE(sound->IsMuteBGM()) << "music is off by default";
    Button("Play")->Click();
    Frames(30);
    ASSERT_EQ(SceneName(), "SceneGame");
    EXPECT_EQ(sound->CurrentBGM(), Bgm::INGAME) << "the game's music starts with the scene, not only on retry";
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmIngamePath);
    EXPECT_EQ(Data::Play().level, 1) << "the play button opens the first level not yet won";
}

TEST_F(StartScreensTest, TheLobbySettlesTheDayRolloverWhenItOpens) {
    StartUpAndLoad("SceneLobby");
    const DateTime first = ProfileInPlay().data.user.userData.saveLocalData->lastLoginDate;
    EXPECT_FALSE(first.IsNeverSet());
    ProfileInPlay().data.user.playTime = 500;
    AdvanceSeconds(24 * 3600);
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("SceneLobby"));
    Frames(1);
    EXPECT_LT(ProfileInPlay().data.user.playTime, 1.0) << "a new day starts the play-time count again";
}

TEST_F(StartScreensTest, TheDriverCountsPlayOnGameTimeSavesOnLeavingAndReArmsTheResumeFlagLast) {
    StartUpAndLoad("SceneLobby");
    const double before = ProfileInPlay().data.user.playTime;
    Frames(60);
    EXPECT_NEAR(ProfileInPlay().data.user.playTime - before, 1.0, 0.02);
    engine::Time::Get().timeScale = 0.0f;
    Frames(60);
    engine::Time::Get().timeScale = 1.0f;
    EXPECT_NEAR(ProfileInPlay().data.user.playTime - before, 1.0, 0.02) << "a paused game is not play time";

    engine::Prefs::Get().DeleteKey("userData");
    engine::AppEvents::SaveNeeded().Invoke();
    EXPECT_TRUE(engine::Prefs::Get().HasKey("userData")) << "going to the background saves";

    AdManager::Instance().m_donShowPauseAds = false;
    bool seenByScene = true;
    engine::Subscription scene(Main::ResumeNotice(),
                               [&seenByScene] { seenByScene = AdManager::Instance().m_donShowPauseAds; });
    engine::AppEvents::EnteredForeground().Invoke();
    EXPECT_FALSE(seenByScene) << "the scene reads the flag before the driver re-arms it";
    EXPECT_TRUE(AdManager::Instance().m_donShowPauseAds);
}

TEST_F(StartScreensTest, TheBackKeyInTheLobbyAsksWhetherToLeaveAndAgainClosesTheQuestion) {
    StartUpAndLoad("SceneLobby");
    Frames(60);                             // the cover has faded
    UIManager::Instance().CloseAllPopup();  // today's bonus, opened by itself
    engine::Input::Get().InjectBack();
    Frames(60);  // the question's opening clip
    EXPECT_NE(UIManager::Instance().GetOpenPopup<UIPopupExit>(), nullptr);
    engine::Input::Get().InjectBack();
    Frames(60);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
    EXPECT_EQ(SceneName(), "SceneLobby");
}

TEST_F(StartScreensTest, SharingOnTheDesktopCopiesTheLinkAndANoticeSaysSo) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    StartUpAndLoad("SceneLobby");
    BindShareNotice();
    ShareManager::Instance().ShareText("Brickfall", "https://brickfall.game/download");
    Frames(30);
    auto* notice = UIManager::Instance().GetOpenPopup<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_textContents->text, TranslateManager::Instance().GetTranslateText("Shell_Share_Copied"));
    ShareManager::Instance().SetNoticeAction(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A read-only folder was told to free some storage space.
TEST_F(StartScreensTest, TheSaveFailedNoticeNamesTheCause) {
    struct Case {
        int err;
        const char* key;
    };
    const Case cases[] = {{ENOSPC, "Shell_Save_Failed"},
                          {EROFS, "Shell_Save_Failed_Denied"},
                          {EACCES, "Shell_Save_Failed_Denied"},
                          {EIO, "Shell_Save_Failed_Other"}};
    StartUpAndLoad("SceneLobby");
    Frames(60);
    BindSaveFailedNotice();
    const TranslateManager& tm = TranslateManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UIManager::Instance().CloseAllPopup();
        Frames(30);
        Prefs().failFlush = true;
        Prefs().failFlushErrno = c.err;
        EXPECT_FALSE(ProfileInPlay().SaveData());
        Frames(30);
        auto* notice = UIManager::Instance().GetOpenPopup<UIPopupNotice>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->m_textContents->text, tm.GetTranslateText(c.key));
        EXPECT_NE(notice->m_textContents->text, c.key) << "the text is in the table";
        const bool asksForSpace = notice->m_textContents->text.find("space") != std::string::npos;
        EXPECT_EQ(asksForSpace, c.err == ENOSPC);
        Prefs().failFlush = false;
        EXPECT_TRUE(ProfileInPlay().SaveData()) << "the run of failures ends, so the next one is told";
    }
}

TEST_F(StartScreensTest, ASaveThatCannotBeWrittenIsToldOnceWithTheNotice) {
    StartUpAndLoad("SceneLobby");
    Frames(60);
    UIManager::Instance().CloseAllPopup();  // today's bonus, opened by itself
    BindSaveFailedNotice();
    Prefs().failFlush = true;
    EXPECT_FALSE(ProfileInPlay().SaveData());
    EXPECT_FALSE(ProfileInPlay().SaveData());
    Frames(30);
    auto* notice = UIManager::Instance().GetOpenPopup<UIPopupNotice>();
    ASSERT_NE(notice, nullptr) << "the player is told the progress is not saved";
    EXPECT_EQ(notice->m_textContents->text, TranslateManager::Instance().GetTranslateText("Shell_Save_Failed"));
    engine::Input::Get().InjectBack();
    Frames(60);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr) << "a second failure in the same run stays quiet";
    Prefs().failFlush = false;
}
