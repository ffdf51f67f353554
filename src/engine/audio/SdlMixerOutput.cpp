#include "engine/audio/SdlMixerOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kOutChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr const char* kExtensions[] = {".ogg", ".wav"};  // the build packages Ogg Vorbis

// Under the master bus's headroom: the bus brings the sum back up behind its limiter.
int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MasterBus::kHeadroom * MIX_MAX_VOLUME + 0.5f);
}

// The first packaged file of the clip's name with a known extension, opened for reading.
SDL_RWops* OpenClip(const std::string& logicalPath) {
    if (logicalPath.find("..") != std::string::npos) return nullptr;
    for (const char* ext : kExtensions) {
        if (SDL_RWops* rw = Resources::OpenRegularFile(Resources::FullPath(logicalPath + ext))) return rw;
    }
    return nullptr;
}

}  // namespace

SdlMixerOutput::SdlMixerOutput() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            BF_LOG_ERROR("audio: no audio device (%s); sound stays off", SDL_GetError());
            return;
        }
        m_initedSubsystem = true;
    }
    // Floats: SDL_mixer sums them without clamping, so only the limiter decides the peaks.
    if (Mix_OpenAudio(kRate, AUDIO_F32SYS, kOutChannels, kBufferFrames) != 0) {
        BF_LOG_ERROR("audio: mixer did not open (%s); sound stays off", Mix_GetError());
        return;
    }
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    m_bytesPerSec = freq * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    m_format = format;
    m_outChannels = channels;
    m_bus = std::make_unique<MasterBus>(freq);
    if (format == AUDIO_F32SYS || format == AUDIO_S16SYS) {
        Mix_RegisterEffect(MIX_CHANNEL_POST, &SdlMixerOutput::ProcessMix, nullptr, this);
    } else {
        BF_LOG_ERROR("audio: the device's sample format 0x%x has no limiter; effects play under headroom", format);
    }
    m_open = true;
}

void SdlMixerOutput::ProcessMix(int, void* stream, int bytes, void* self) {
    auto* out = static_cast<SdlMixerOutput*>(self);
    const int channels = std::max(out->m_outChannels, 1);
    if (out->m_format == AUDIO_F32SYS) {
        const auto samples = static_cast<std::size_t>(bytes) / sizeof(float);
        out->m_bus->Process(static_cast<float*>(stream), samples / static_cast<std::size_t>(channels), channels);
        return;
    }
    auto* pcm = static_cast<Sint16*>(stream);
    const auto samples = static_cast<std::size_t>(bytes) / sizeof(Sint16);
    out->m_scratch.resize(samples);
    for (std::size_t i = 0; i < samples; ++i) out->m_scratch[i] = static_cast<float>(pcm[i]) / 32768.0f;
    out->m_bus->Process(out->m_scratch.data(), samples / static_cast<std::size_t>(channels), channels);
    for (std::size_t i = 0; i < samples; ++i) {
        pcm[i] = static_cast<Sint16>(std::lround(std::clamp(out->m_scratch[i], -1.0f, 1.0f) * 32767.0f));
    }
}

SdlMixerOutput::~SdlMixerOutput() {
    if (m_open) {
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (Mix_Music* m : m_music) Mix_FreeMusic(m);
        for (Mix_Chunk* c : m_chunks) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (m_initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerOutput::AllocateChannels(int count) {
    if (!m_open) return;
    m_channels = Mix_AllocateChannels(count);
}

AudioClipId SdlMixerOutput::LoadClip(const std::string& logicalPath) {
    if (!m_open) return 0;
    SDL_RWops* rw = OpenClip(logicalPath);
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        BF_LOG_ERROR("audio: %s: clip not loaded (%s)", logicalPath.c_str(), rw ? Mix_GetError() : "no file");
        return 0;
    }
    m_chunks.push_back(chunk);
    return static_cast<AudioClipId>(m_chunks.size());
}

Mix_Chunk* SdlMixerOutput::Chunk(AudioClipId clip) const {
    if (clip <= 0 || clip > static_cast<int>(m_chunks.size())) return nullptr;
    return m_chunks[static_cast<std::size_t>(clip - 1)];
}

float SdlMixerOutput::ClipLengthSec(AudioClipId clip) const {
    const Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr || m_bytesPerSec <= 0) return 0.0f;
    return static_cast<float>(chunk->alen) / static_cast<float>(m_bytesPerSec);
}

void SdlMixerOutput::PlayOnChannel(int channel, AudioClipId clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!m_open || chunk == nullptr || channel < 0 || channel >= m_channels) return;
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) BF_LOG("audio: channel %d: %s", channel, Mix_GetError());
}

void SdlMixerOutput::StopChannel(int channel) {
    if (m_open && channel >= 0 && channel < m_channels) Mix_HaltChannel(channel);
}

AudioClipId SdlMixerOutput::LoadMusic(const std::string& logicalPath) {
    if (!m_open) return 0;
    SDL_RWops* rw = OpenClip(logicalPath);
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (music == nullptr) {
        BF_LOG_ERROR("audio: %s: track not loaded (%s)", logicalPath.c_str(), rw ? Mix_GetError() : "no file");
        return 0;
    }
    m_music.push_back(music);
    return static_cast<AudioClipId>(m_music.size());
}

void SdlMixerOutput::PlayMusicLooping(AudioClipId music) {
    if (!m_open || music <= 0 || music > static_cast<int>(m_music.size())) return;
    // No Mix_FadeInMusic: the mixer's own fades block when chained; volume is driven by the caller.
    if (Mix_PlayMusic(m_music[static_cast<std::size_t>(music - 1)], -1) != 0) {
        BF_LOG("audio: music: %s", Mix_GetError());
    }
}

void SdlMixerOutput::StopMusic() {
    if (m_open) Mix_HaltMusic();
}

void SdlMixerOutput::SetMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(MixVolume(volume));
}

}  // namespace engine
