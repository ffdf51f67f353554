// Measures the clips as packaged (the synthesizer's output after the Vorbis encoder).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OggReader.h"
#include "WavReader.h"
#include "audio/SoundManager.h"

namespace {

constexpr float kFullScale = 0.99f;
constexpr float kMinLoudRms = 0.05f;  // about -26 dBFS over the loudest 50 ms

std::string ClipFile(const std::string& name) {
    return std::string(BRICKFALL_TEST_RES_DIR) + "/Sounds/" + name + ".ogg";
}

// What the synthesizer wrote before the encoder.
std::string RenderedFile(const std::string& name) {
    return std::string(BRICKFALL_BINARY_DIR) + "/sounds-wav/" + name + ".wav";
}

float Peak(const std::vector<float>& x, std::size_t from, std::size_t to) {
    float p = 0.0f;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

float LoudestWindowRms(const std::vector<float>& x, std::size_t window) {
    float best = 0.0f;
    for (std::size_t start = 0; start < x.size(); start += window / 2) {
        const std::size_t end = std::min(x.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(x[i]) * x[i];
        best = std::max(best, static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
    }
    return best;
}

float Mean(const std::vector<float>& x) {
    double sum = 0.0;
    for (float v : x) sum += v;
    return static_cast<float>(sum / static_cast<double>(x.size()));
}

float Rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// The step from the last sample to the first, and its bend, are ordinary for the waveform just
// before the seam: what plays on after the loop restarts is what would have played next.
bool SeamJoins(const std::vector<float>& x) {
    const std::size_t n = x.size();
    const std::size_t near = 441;  // 10 ms
    if (n < 2 * near) return false;
    float localStep = 0.0f;
    float localBend = 0.0f;
    for (std::size_t i = n - near; i < n; ++i) {
        localStep = std::max(localStep, std::fabs(x[i] - x[i - 1]));
        localBend = std::max(localBend, std::fabs(x[i] - 2.0f * x[i - 1] + x[i - 2]));
    }
    const float seamStep = std::fabs(x[0] - x[n - 1]);
    const float seamBend =
        std::max(std::fabs(x[0] - 2.0f * x[n - 1] + x[n - 2]), std::fabs(x[1] - 2.0f * x[0] + x[n - 1]));
    return seamStep <= 1.5f * localStep + 1e-3f && seamBend <= 1.5f * localBend + 1e-3f;
}

TEST(SoundClipTest, EveryEffectHasAShortCleanClip) {
    for (int i = 0; i < SoundManager::kEffectCount; ++i) {
        const std::string name = SoundManager::EffectName(static_cast<SoundManager::SOUND_EFFECT_TYPE>(i));
        SCOPED_TRACE(name);
        const WavData w = ReadOgg(ClipFile(name));
        ASSERT_TRUE(w.Ok()) << "no readable clip at " << ClipFile(name);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.sampleRate, 44100);
        EXPECT_LT(w.Seconds(), 1.0);
        EXPECT_GT(w.Seconds(), 0.03);
        const std::vector<float>& x = w.samples[0];
        const float peak = Peak(x, 0, x.size());
        EXPECT_LT(peak, kFullScale) << "clips";
        EXPECT_GT(LoudestWindowRms(x, 2205), kMinLoudRms) << "too quiet";
        EXPECT_LT(std::fabs(Mean(x)), 0.005f) << "DC offset (a thump when it starts and stops)";
        // Ends: start and stop at silence, and ramp rather than jump.
        EXPECT_LT(std::fabs(x.front()), 0.01f);
        EXPECT_LT(std::fabs(x.back()), 0.01f);
        EXPECT_LT(Peak(x, 0, 11), 0.25f * peak) << "clicks at the start";
        EXPECT_LT(Peak(x, x.size() - 44, x.size()), 0.1f * peak) << "clicks at the end";
    }
}

TEST(SoundClipTest, MusicLoopsJoinWithoutAJump) {
    for (const char* path : {SoundManager::kBgmLobbyPath, SoundManager::kBgmIngamePath}) {
        const std::string name = std::string(path).substr(std::string("Sounds/").size());
        SCOPED_TRACE(name);
        const WavData w = ReadOgg(ClipFile(name));
        ASSERT_TRUE(w.Ok());
        EXPECT_EQ(w.sampleRate, 44100);
        EXPECT_GE(w.Seconds(), 30.0);
        EXPECT_LE(w.Seconds(), 60.0);
        for (const std::vector<float>& x : w.samples) {
            EXPECT_LT(Peak(x, 0, x.size()), kFullScale);
            EXPECT_GT(Rms(x, 0, x.size()), kMinLoudRms);
            EXPECT_LT(std::fabs(Mean(x)), 0.002f);
            EXPECT_TRUE(SeamJoins(x));
        }
    }
}

TEST(SoundClipTest, EncodingKeepsEveryClipsLengthToTheSample) {
    std::vector<std::string> names;
    for (int i = 0; i < SoundManager::kEffectCount; ++i) {
        names.emplace_back(SoundManager::EffectName(static_cast<SoundManager::SOUND_EFFECT_TYPE>(i)));
    }
    names.emplace_back("BgmLobby");
    names.emplace_back("BgmIngame");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const WavData rendered = ReadWav(RenderedFile(name));
        const WavData packaged = ReadOgg(ClipFile(name));
        ASSERT_TRUE(rendered.Ok() && packaged.Ok());
        // A loop a few samples longer or shorter would hiccup at every repeat.
        EXPECT_EQ(packaged.Frames(), rendered.Frames());
        EXPECT_EQ(packaged.channels, rendered.channels);
    }
}

TEST(SoundClipTest, SeamCheckTellsAJoinedLoopFromACutOne) {
    auto sine = [](double cycles, std::size_t n) {
        std::vector<float> x(n);
        for (std::size_t i = 0; i < n; ++i) x[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * cycles * i / n));
        return x;
    };
    EXPECT_TRUE(SeamJoins(sine(200.0, 44100)));   // whole cycles: the end runs into the start
    EXPECT_FALSE(SeamJoins(sine(200.5, 44100)));  // half a cycle short: a jump at the seam
    std::vector<float> tailLost = sine(200.0, 44100);
    for (std::size_t i = 0; i < 2000; ++i) tailLost[i] *= static_cast<float>(i) / 2000.0f;  // head missing the tail
    EXPECT_FALSE(SeamJoins(tailLost));
}

TEST(SoundClipTest, LobbyAndGameTracksDiffer) {
    const WavData lobby = ReadOgg(ClipFile("BgmLobby"));
    const WavData game = ReadOgg(ClipFile("BgmIngame"));
    ASSERT_TRUE(lobby.Ok() && game.Ok());
    EXPECT_NE(lobby.Frames(), game.Frames());
    // The game track drives harder: more energy in quick changes (beats, plucks) per second.
    auto busy = [](const WavData& w) {
        const std::vector<float>& x = w.samples[0];
        double sum = 0.0;
        for (std::size_t i = 1; i < x.size(); ++i) sum += std::fabs(x[i] - x[i - 1]);
        return sum / static_cast<double>(x.size());
    };
    EXPECT_GT(busy(game), busy(lobby));
}

}  // namespace
