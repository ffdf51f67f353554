#include <SDL.h>
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "engine/audio/SdlMixerOutput.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "support/EngineFixture.h"

namespace {

class SdlMixerOutputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
    }
};

TEST_F(SdlMixerOutputTest, OpensHeadlessAndLoadsTheRenderedClips) {
    engine::SdlMixerOutput out;
    ASSERT_TRUE(out.IsOpen()) << "the dummy audio driver should open";
    out.AllocateChannels(13);
    const engine::AudioClipId clip = out.LoadClip("Sounds/Button");
    ASSERT_NE(clip, 0);
    EXPECT_GT(out.ClipLengthSec(clip), 0.01f);
    EXPECT_LT(out.ClipLengthSec(clip), 1.0f);
    out.PlayOnChannel(3, clip, 0.5f);
    out.PlayOnChannel(99, clip, 0.5f);  // outside the pool: ignored
    const engine::AudioClipId music = out.LoadMusic("Sounds/BgmLobby");
    ASSERT_NE(music, 0);
    out.PlayMusicLooping(music);
    out.SetMusicVolume(0.3f);
    out.StopMusic();
    EXPECT_EQ(out.LoadClip("Sounds/NoSuchClip"), 0);
    EXPECT_EQ(out.LoadClip("../Sounds/Button"), 0);
    EXPECT_EQ(out.ClipLengthSec(0), 0.0f);
}

TEST_F(SdlMixerOutputTest, ManagerOnTheRealOutputReleasesAPlayerAfterTheClipsOwnLength) {
    auto out = std::make_unique<engine::SdlMixerOutput>();
    ASSERT_TRUE(out->IsOpen());
    const float buttonSec = out->ClipLengthSec(out->LoadClip("Sounds/Button"));
    const float boomSec = out->ClipLengthSec(out->LoadClip("Sounds/Boom"));
    ASSERT_LT(buttonSec + 0.1f, boomSec);
    SoundManager* sound = SoundManager::Instance();
    sound->SetOutput(std::move(out));
    sound->Init();
    sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Boom);
    sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Button);
    ASSERT_EQ(sound->TrackedPlayers().size(), 2u);
    Frames(static_cast<int>((buttonSec + 0.05f) * 60.0f));
    EXPECT_EQ(sound->TrackedPlayers(), (std::vector<int>{0}));  // the click is done, the boom rings on
    Frames(static_cast<int>((boomSec - buttonSec) * 60.0f) + 3);
    EXPECT_TRUE(sound->TrackedPlayers().empty());
    sound->PlayBGM(SoundManager::SOUND_BGM_TYPE::INGAME);
    Frames(40);
    EXPECT_EQ(sound->CurrentBGM(), SoundManager::SOUND_BGM_TYPE::INGAME);
    EXPECT_FLOAT_EQ(sound->BGMVolume(), 1.0f);
}

TEST_F(SdlMixerOutputTest, WithoutADeviceTheManagerStaysSilent) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        auto out = std::make_unique<engine::SdlMixerOutput>();
        EXPECT_FALSE(out->IsOpen());
        EXPECT_EQ(out->LoadClip("Sounds/Button"), 0);
        SoundManager* sound = SoundManager::Instance();
        sound->SetOutput(std::move(out));
        sound->Init();
        sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Button);
        sound->PlayBGM(SoundManager::SOUND_BGM_TYPE::LOBBY);
        Frames(40);
        EXPECT_TRUE(sound->TrackedPlayers().empty());
        engine::Engine::Get().Reset();  // drops the manager and its output while the hint holds
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
