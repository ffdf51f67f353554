// The pause over a level in play: the game's time stops a frame after it opens, so balls in
// flight hang and fly on once it closes; the back key and the pause request open the same popup;
// restart and lobby release the game before leaving, and the lobby asks first.
#include <gtest/gtest.h>

#include "data/Profile.h"
#include "engine/render/Camera.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GameBallManager.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/ingame/end/EndPopupsFixture.h"
#include "ui/ingame/end/UIPopupPause.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/UIPopupNotice.h"

namespace endtest {
namespace {

class UIPopupPauseTest : public EndPopupsFixture {
protected:
    UIPopupPause* OpenPause() {
        IngamePopupRoutes::Open(PopupRequest{"Pause"});
        return OpenedPopup<UIPopupPause>();
    }
    void Shoot() {
        TouchPointerData p{engine::Camera::Main().WorldToScreen({1.2f, 0.0f})};
        root->touch->OnPointDown(&p);
        Frames(2);
        root->touch->OnPointUp(&p);
        Frames(40);  // a good part of the stream in the air
    }
    std::vector<engine::Vec3> BallPositions() const {
        std::vector<engine::Vec3> at;
        for (const GameBallItem* ball : root->balls->ShotBalls()) at.push_back(ball->GetNode()->Position());
        return at;
    }
};

TEST_F(UIPopupPauseTest, TimeStopsTheFrameAfterItOpensBallsHangAndFlyOnWhenItCloses) {
    Play(3);
    Shoot();
    ASSERT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
    ASSERT_FALSE(root->balls->ShotBalls().empty());

    IngamePopupRoutes::Open(PopupRequest{"Pause"});
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f) << "the frame that opens it still runs the game";
    Frames(1);
    EXPECT_EQ(engine::Time::Get().timeScale, 0.0f);
    auto* pause = OpenedPopup<UIPopupPause>();
    ASSERT_NE(pause, nullptr) << "it opens on real time while the game stands still";
    const auto frozen = BallPositions();
    Frames(60);
    EXPECT_EQ(BallPositions(), frozen) << "a second of pause moves no ball";
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);

    pause->m_btnClose->Click();
    Frames(30);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupPause>(), nullptr);
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_NE(BallPositions(), frozen) << "the balls fly on";
    EXPECT_EQ(SceneName(), SceneGame::kSceneName);
}

TEST_F(UIPopupPauseTest, TheBackKeyOpensThePauseAndAgainResumes) {
    // Level 3 opens its free item's tutorial first, which would take the back key.
    Play(2);
    ShellRoutes::AndroidBackKey();
    auto* pause = OpenedPopup<UIPopupPause>();
    ASSERT_NE(pause, nullptr) << "the back key opens what the pause request opens";
    Frames(2);
    ShellRoutes::AndroidBackKey();
    Frames(30);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::FIRST) << "nothing else happened to the game";
}

TEST_F(UIPopupPauseTest, TheSwitchesFlipTheSettingsAndFollowThem) {
    Play(3);
    auto* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    const SaveSetting& s = *ProfileInPlay().data.setting.settingData.saveData;
    const bool music = s.EnableBGM;
    pause->m_btnBGM->Click();
    EXPECT_NE(s.EnableBGM, music);
    EXPECT_EQ(pause->m_imgBGM->sprite, s.EnableBGM ? pause->m_spriteEnable : pause->m_spriteDisable);
    const bool effects = s.EnableSFX;
    pause->m_btnSFX->Click();
    EXPECT_NE(s.EnableSFX, effects);
    EXPECT_EQ(pause->m_imgSFX->sprite, s.EnableSFX ? pause->m_spriteEnable : pause->m_spriteDisable);
    Controller::Setting::ChangeSFX(ProfileInPlay());  // changed elsewhere: the icon follows
    EXPECT_EQ(pause->m_imgSFX->sprite, s.EnableSFX ? pause->m_spriteEnable : pause->m_spriteDisable);
}

TEST_F(UIPopupPauseTest, RestartReleasesTheGameAndOpensTheSameLevelAfresh) {
    Play(4);
    auto* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    RecordStates();
    // Marks the game in play: a new one may reuse its freed memory, so its address tells nothing.
    constexpr int kMarkedScore = 987654;
    Data::Play().score = kMarkedScore;
    pause->m_btnRestart->Click();
    pause->m_btnRestart->Click();  // a double tap
    Frames(20);
    EXPECT_TRUE(Entered(GAME_STATE::Release));
    ASSERT_TRUE(RunUntilFirstAim());
    EXPECT_NE(Data::Play().score, kMarkedScore) << "a fresh game scene";
    EXPECT_EQ(Data::Play().level, 4);
    EXPECT_EQ(SceneName(), SceneGame::kSceneName);
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_EQ(std::count(m_states->begin(), m_states->end(), GAME_STATE::Release), 1);
}

TEST_F(UIPopupPauseTest, TheLobbyAsksFirstItsOtherAnswerKeepsThePauseAndYesLeaves) {
    Play(4);
    auto* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    RecordStates();
    pause->m_btnLobby->Click();
    auto* notice = OpenedPopup<UIPopupNotice>();
    ASSERT_NE(notice, nullptr) << "a question, not a leave";
    const auto Text = [](const char* key) { return TranslateManager::Instance().GetTranslateText(key); };
    EXPECT_EQ(notice->m_textContents->text, Text("Normal162"));
    EXPECT_EQ(notice->m_textYes->text, Text("Normal12"));
    EXPECT_EQ(notice->m_textNo->text, Text("Normal11"));

    notice->m_btnYes->Click();  // the button that reads "No"
    Frames(30);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), pause) << "only the question closed";
    EXPECT_FALSE(Entered(GAME_STATE::Release));

    pause->m_btnLobby->Click();
    notice = OpenedPopup<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    notice->m_btnNo->Click();  // the button that reads "Yes"
    Frames(60);
    EXPECT_TRUE(Entered(GAME_STATE::Release));
    EXPECT_EQ(SceneName(), "SceneLobby");
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupPause>(), nullptr);
}

}  // namespace
}  // namespace endtest
