// The mix never clips: the master bus holds a loud sum under its ceiling, and a busy moment of
// the game (splash hits, a bomb chain, lasers and lightning over the in-game music), mixed from
// the packaged clips as the device mixes them, peaks under it too.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "OggReader.h"
#include "audio/SoundManager.h"
#include "engine/audio/MasterBus.h"
#include "engine/audio/RecorderOutput.h"
#include "support/EngineFixture.h"

namespace {

using Fx = SoundManager::SOUND_EFFECT_TYPE;

float Db(float linear) { return 20.0f * std::log10(std::max(linear, 1e-9f)); }

float PeakOf(const std::vector<float>& x) {
    float p = 0.0f;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

// The packaged clip as interleaved stereo (a mono effect on both sides, as the device plays it).
std::vector<float> Stereo(const std::string& name) {
    const WavData w = ReadOgg(std::string(BRICKFALL_TEST_RES_DIR) + "/Sounds/" + name + ".ogg");
    std::vector<float> out;
    for (std::size_t i = 0; i < w.Frames(); ++i) {
        out.push_back(w.samples[0][i]);
        out.push_back(w.samples[w.channels > 1 ? 1 : 0][i]);
    }
    return out;
}

}  // namespace

TEST(MasterBusTest, ASumFarOverFullScaleComesOutUnderTheCeilingAndQuietOnesUntouched) {
    engine::MasterBus bus(44100);
    // Twelve loud voices at once, as they reach the bus: each under the headroom.
    std::vector<float> loud(2 * 4410);
    for (std::size_t f = 0; f < loud.size() / 2; ++f) {
        const float s = 12 * 0.9f * engine::MasterBus::kHeadroom * static_cast<float>(std::sin(f * 0.05));
        loud[f * 2] = loud[f * 2 + 1] = s;
    }
    bus.Process(loud.data(), loud.size() / 2, 2);
    EXPECT_GT(Db(bus.PeakIn()), 12.0f) << "the sum would clip by far without the limiter";
    EXPECT_LE(Db(PeakOf(loud)), engine::MasterBus::kCeilingDb + 0.01f);

    engine::MasterBus quietBus(44100);
    std::vector<float> quiet(2 * 4410, 0.1f * engine::MasterBus::kHeadroom);
    quietBus.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_NEAR(quiet.back(), 0.1f, 1e-6f) << "under the ceiling the bus only undoes the headroom";
}

class MixPeakTest : public EngineFixture {};

TEST_F(MixPeakTest, ABusyMomentWithTheMusicOnPeaksUnderTheCeiling) {
    auto rec = std::make_unique<engine::RecorderOutput>();
    engine::RecorderOutput* recorder = rec.get();
    for (int i = 0; i < SoundManager::kEffectCount; ++i) {
        const auto type = static_cast<Fx>(i);
        recorder->SetClipSamples(SoundManager::EffectPath(type), Stereo(SoundManager::EffectName(type)));
    }
    recorder->SetClipSamples(SoundManager::kBgmIngamePath, Stereo("BgmIngame"));
    SoundManager* sound = SoundManager::Instance();
    sound->SetOutput(std::move(rec));
    sound->Init();
    sound->PlayBGM(SoundManager::SOUND_BGM_TYPE::INGAME);
    Frames(30);
    // Three seconds: splash hits every frame, a bomb going off every tenth of a second with its
    // bricks losing points, lasers and lightning, the splash gauge filling and the skill ball.
    constexpr float kFrameSec = 1.0f / 60.0f;
    for (int frame = 0; frame < 180; ++frame) {
        sound->PlayEffectSound(Fx::BrickImpact_UseSkill);
        sound->PlayEffectSound(Fx::BrickImpact);
        if (frame % 6 == 0) {
            sound->PlayEffectSound(Fx::Boom);
            sound->PlayEffectSound(Fx::RemoveHp);
        }
        if (frame % 9 == 0) sound->PlayEffectSound(Fx::LaserScatter);
        if (frame % 15 == 0) sound->PlayEffectSound(Fx::Lightning);
        if (frame % 30 == 0) sound->PlayEffectSound(Fx::EnergyGathering);
        if (frame == 60) sound->PlayEffectSound(Fx::SkillBall);
        if (frame % 20 == 0) sound->PlayEffectSound(Fx::GemstoneLanding);
        Frames(1, kFrameSec);
        recorder->Render(kFrameSec);
    }
    ASSERT_GT(recorder->Mixed().size(), 2u * 44100u * 2u);
    const float peak = PeakOf(recorder->Mixed());
    std::printf("busy moment with music: %.1f dBFS before the limiter, %.1f dBFS out\n", Db(recorder->Bus().PeakIn()),
                Db(peak));
    EXPECT_GT(Db(peak), -12.0f) << "the moment is loud: the test would say nothing of a silent mix";
    EXPECT_LE(Db(peak), engine::MasterBus::kCeilingDb + 0.01f);
}
