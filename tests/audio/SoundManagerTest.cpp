#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "engine/app/Time.h"
#include "engine/audio/RecorderOutput.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace {

using Fx = SoundManager::SOUND_EFFECT_TYPE;
using Bgm = SoundManager::SOUND_BGM_TYPE;

class SoundManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto rec = std::make_unique<engine::RecorderOutput>();
        recorder = rec.get();
        Configure(*recorder);
        sound = SoundManager::Instance();
        sound->SetOutput(std::move(rec));
        sound->Init();
    }
    virtual void Configure(engine::RecorderOutput& rec) {}

    int Plays(Fx type) const { return recorder->CountPlays(SoundManager::EffectPath(type)); }

    engine::RecorderOutput* recorder = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, InitBuildsThePoolAndLoadsEveryClip) {
    EXPECT_EQ(recorder->Channels(), 13);
    EXPECT_EQ(sound->FreePlayers().size(), 13u);
    EXPECT_TRUE(sound->TrackedPlayers().empty());
    engine::Node* node = sound->GetNode();
    ASSERT_NE(node->Find("BGM"), nullptr);
    EXPECT_NE(node->Find("Source 01"), nullptr);
    EXPECT_NE(node->Find("Source 13"), nullptr);
    EXPECT_EQ(node->Find("Source 14"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(node->GetScene(), &engine::SceneManager::Get().Persistent());
    EXPECT_FLOAT_EQ(recorder->MusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, EffectPlaysItsOwnClipAtFullVolume) {
    // The balance lives in the clips' loudness, not in volumes here.
    struct Case {
        Fx type;
        const char* path;
        float volume;
    };
    const Case cases[] = {{Fx::AddBall50, "Sounds/AddBall50", 1.0f},
                          {Fx::BuffTouch, "Sounds/BuffTouch", 1.0f},
                          {Fx::Warning, "Sounds/Warning", 1.0f},
                          {Fx::BrickImpact_UseSkill, "Sounds/BrickImpact_UseSkill", 1.0f}};
    for (const Case& c : cases) {
        recorder->ClearCalls();
        sound->PlayEffectSound(c.type);
        ASSERT_EQ(recorder->Calls().size(), 1u) << c.path;
        EXPECT_EQ(recorder->Calls()[0].path, c.path);
        EXPECT_FLOAT_EQ(recorder->Calls()[0].volume, c.volume) << c.path;
    }
}

TEST_F(SoundManagerTest, TheFirstPlayOfAnEffectStartsEvenAtTimeZero) {
    ASSERT_EQ(engine::Time::Get().unscaledTime, 0.0);
    sound->PlayEffectSound(Fx::QuillonJingle);
    EXPECT_EQ(Plays(Fx::QuillonJingle), 1);
}

TEST_F(SoundManagerTest, SameEffectStartsAtMostOncePer50ms) {
    sound->PlayEffectSound(Fx::BrickImpact);
    sound->PlayEffectSound(Fx::BrickImpact);
    sound->PlayEffectSound(Fx::BuffTouch);  // another effect is not held back
    EXPECT_EQ(Plays(Fx::BrickImpact), 1);
    EXPECT_EQ(Plays(Fx::BuffTouch), 1);

    Frames(2, 0.02f);  // 40 ms later: still inside the gap
    sound->PlayEffectSound(Fx::BrickImpact);
    EXPECT_EQ(Plays(Fx::BrickImpact), 1);

    Frames(1, 0.02f);  // 60 ms after the first start
    sound->PlayEffectSound(Fx::BrickImpact);
    EXPECT_EQ(Plays(Fx::BrickImpact), 2);
}

TEST_F(SoundManagerTest, GapIsRealTimeSoItHoldsWhilePaused) {
    engine::Time::Get().timeScale = 0.0f;
    sound->PlayEffectSound(Fx::Button);
    Frames(4, 1.0f / 60.0f);  // 67 ms of real time, no game time
    sound->PlayEffectSound(Fx::Button);
    EXPECT_EQ(Plays(Fx::Button), 2);
}

TEST_F(SoundManagerTest, FourthEffectReleasesTheOldestWithoutCuttingIt) {
    sound->PlayEffectSound(Fx::Boom);
    sound->PlayEffectSound(Fx::Lightning);
    sound->PlayEffectSound(Fx::Button);
    EXPECT_EQ(sound->TrackedPlayers(), (std::vector<int>{0, 1, 2}));

    sound->PlayEffectSound(Fx::GetItem);
    EXPECT_EQ(sound->TrackedPlayers(), (std::vector<int>{1, 2, 3}));
    ASSERT_FALSE(sound->FreePlayers().empty());
    EXPECT_EQ(sound->FreePlayers().back(), 0);        // released to the end of the free list
    EXPECT_EQ(recorder->Sounding(0), "Sounds/Boom");  // and still sounding
    for (const auto& call : recorder->Calls()) EXPECT_NE(call.what, "stop");
}

TEST_F(SoundManagerTest, ReleasedPlayerIsReusedOnlyAfterEveryOtherFreeOne) {
    // 13 different effects in a row: each start takes the next player; the first comes back last.
    for (int i = 0; i < 13; ++i) sound->PlayEffectSound(static_cast<Fx>(i));
    EXPECT_EQ(recorder->Sounding(0), "Sounds/AddBall50");
    EXPECT_EQ(recorder->Sounding(12), SoundManager::EffectPath(static_cast<Fx>(12)));
    sound->PlayEffectSound(static_cast<Fx>(13));
    EXPECT_EQ(recorder->Sounding(0), SoundManager::EffectPath(static_cast<Fx>(13)));
    EXPECT_EQ(sound->TrackedPlayers().size(), 3u);
    EXPECT_EQ(sound->FreePlayers().size() + sound->TrackedPlayers().size(), 13u);
}

TEST_F(SoundManagerTest, PlayerIsReleasedAfterItsClipInGameTimeAndWaitsWhilePaused) {
    sound->PlayEffectSound(Fx::Button);  // recorder clips last 0.5 s
    Frames(24);                          // 0.4 s
    EXPECT_EQ(sound->TrackedPlayers().size(), 1u);
    engine::Time::Get().timeScale = 0.0f;
    Frames(60);
    EXPECT_EQ(sound->TrackedPlayers().size(), 1u);
    engine::Time::Get().timeScale = 1.0f;
    Frames(7);
    EXPECT_TRUE(sound->TrackedPlayers().empty());
    EXPECT_EQ(sound->FreePlayers().back(), 0);
}

TEST_F(SoundManagerTest, TrackedLimitStillReleasesWhilePaused) {
    engine::Time::Get().timeScale = 0.0f;
    for (Fx type : {Fx::Boom, Fx::Lightning, Fx::Button, Fx::GetItem, Fx::Death}) sound->PlayEffectSound(type);
    EXPECT_EQ(Plays(Fx::Death), 1);
    EXPECT_EQ(sound->TrackedPlayers(), (std::vector<int>{2, 3, 4}));
}

TEST_F(SoundManagerTest, MutedEffectsStartNothingAndKeepTheirLastPlayTime) {
    sound->SetMuteSFX(true);
    sound->PlayEffectSound(Fx::BrickImpact);
    EXPECT_EQ(Plays(Fx::BrickImpact), 0);
    EXPECT_TRUE(sound->TrackedPlayers().empty());
    sound->SetMuteSFX(false);
    sound->PlayEffectSound(Fx::BrickImpact);  // same instant: the muted request left no gap behind
    EXPECT_EQ(Plays(Fx::BrickImpact), 1);
}

TEST_F(SoundManagerTest, LobbyToGameFadesOutThenInInGameTime) {
    sound->PlayBGM(Bgm::LOBBY);
    Frames(40);
    ASSERT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    ASSERT_FLOAT_EQ(sound->BGMVolume(), 1.0f);

    sound->PlayBGM(Bgm::INGAME);
    Frames(9);  // 0.15 s: half way down, the lobby track still on
    EXPECT_NEAR(sound->BGMVolume(), 0.5f, 0.02f);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    Frames(9);  // 0.3 s: switched, silent
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmIngamePath);
    EXPECT_NEAR(sound->BGMVolume(), 0.0f, 0.02f);
    Frames(9);
    EXPECT_NEAR(sound->BGMVolume(), 0.5f, 0.02f);
    Frames(10);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
    EXPECT_FALSE(sound->IsChangingBGM());
    EXPECT_FLOAT_EQ(recorder->MusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, MusicFadeStandsStillAtTimeScaleZero) {
    sound->PlayBGM(Bgm::LOBBY);
    Frames(40);
    sound->PlayBGM(Bgm::INGAME);
    Frames(6);
    const float reached = sound->BGMVolume();
    engine::Time::Get().timeScale = 0.0f;
    Frames(120);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), reached);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    engine::Time::Get().timeScale = 1.0f;
    Frames(40);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmIngamePath);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
}

TEST_F(SoundManagerTest, NoneFadesOutAndLeavesNoTrackAtFullVolume) {
    sound->PlayBGM(Bgm::INGAME);
    Frames(40);
    sound->PlayBGM(Bgm::NONE);
    Frames(40);
    EXPECT_EQ(recorder->MusicTrack(), "");
    EXPECT_EQ(sound->CurrentBGM(), Bgm::NONE);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
}

TEST_F(SoundManagerTest, StoppedFadeKeepsItsVolumeAndTheNextFadeStartsThere) {
    sound->PlayBGM(Bgm::INGAME);
    Frames(40);
    sound->PlayBGM(Bgm::NONE);
    Frames(6);  // 0.1 s down
    sound->StopChangeBGM();
    const float reached = sound->BGMVolume();
    EXPECT_NEAR(reached, 2.0f / 3.0f, 0.02f);
    Frames(30);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), reached);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmIngamePath);

    sound->ChangeBGM(Bgm::LOBBY);
    Frames(1);
    EXPECT_NEAR(sound->BGMVolume(), reached * (1.0f - (1.0f / 60.0f) / 0.3f), 0.01f);
    Frames(40);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
}

TEST_F(SoundManagerTest, ChangeBGMVolumeIsNotStoppedByStopChangeBGM) {
    sound->PlayBGM(Bgm::INGAME);
    Frames(40);
    sound->ChangeBGMVolume(0.5f);
    sound->StopChangeBGM();
    Frames(30);
    EXPECT_NEAR(sound->BGMVolume(), 0.5f, 1e-4f);
}

TEST_F(SoundManagerTest, MutedMusicRunsSilentlyThroughFadesAndComesBackAtItsVolume) {
    recorder->ClearCalls();
    sound->MuteBGM(true);
    sound->PlayBGM(Bgm::LOBBY);
    Frames(40);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
    for (const auto& call : recorder->Calls()) {
        if (call.what == "musicVolume") EXPECT_EQ(call.volume, 0.0f);
    }
    sound->MuteBGM(false);
    EXPECT_FLOAT_EQ(recorder->MusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, SurvivesASceneChange) {
    engine::SceneManager::Get().Register("other", [](engine::Scene&) {});
    sound->PlayBGM(Bgm::LOBBY);
    engine::SceneManager::Get().LoadSceneNow("other");
    Frames(40);
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(recorder->MusicTrack(), SoundManager::kBgmLobbyPath);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
}

class SoundManagerMissingTest : public SoundManagerTest {
protected:
    void Configure(engine::RecorderOutput& rec) override {
        rec.MarkMissing("Sounds/Boom");
        rec.MarkMissing(SoundManager::kBgmIngamePath);
    }
};

TEST_F(SoundManagerMissingTest, MissingClipPlaysNothingAndTakesNoPlayer) {
    sound->PlayEffectSound(Fx::Boom);
    EXPECT_TRUE(recorder->Calls().empty() || recorder->Calls().back().what != "play");
    EXPECT_TRUE(sound->TrackedPlayers().empty());
    sound->PlayEffectSound(Fx::Button);
    EXPECT_EQ(sound->TrackedPlayers(), (std::vector<int>{0}));
}

TEST_F(SoundManagerMissingTest, MusicTypeWithoutATrackPlaysSilence) {
    sound->PlayBGM(Bgm::LOBBY);
    Frames(40);
    sound->PlayBGM(Bgm::INGAME);
    Frames(40);
    EXPECT_EQ(recorder->MusicTrack(), "");
    EXPECT_EQ(sound->CurrentBGM(), Bgm::INGAME);
}

}  // namespace
