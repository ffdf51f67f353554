#include "audio/SoundManager.h"

#include <algorithm>
#include <limits>

#include "engine/app/Time.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace {

// By SOUND_EFFECT_TYPE value: the clip's name.
constexpr std::array<const char*, SoundManager::kEffectCount> kEffects = {
    "AddBall50",    "AddBallTouch",         "BallCollect", "Boom",          "BoxPopup",        "BrickDown",
    "BrickImpact",  "BrickImpact_UseSkill", "BuffTouch",   "Button",        "ChestOpen",       "Complete",
    "Death",        "EnergyGathering",      "Exclamation", "Failed",        "GemstoneLanding", "GetItem",
    "LaserScatter", "LevelClearRewardGage", "Lightning",   "Popup_open",    "RemoveHp",        "RewardPopup",
    "SkillBall",    "StarLanding",          "StarPoint",   "QuillonJingle", "Warning",
};

constexpr double kNeverPlayed = -std::numeric_limits<double>::infinity();

std::size_t Index(SoundManager::SOUND_EFFECT_TYPE type) { return static_cast<std::size_t>(type); }

bool Valid(SoundManager::SOUND_EFFECT_TYPE type) { return Index(type) < kEffects.size(); }

// A linear volume ramp stepped by game time, so it stands still while the time scale is 0.
struct VolumeRamp {
    float from;
    float to;
    float elapsedSec = 0.0f;

    bool Done() const { return elapsedSec >= SoundManager::kBgmFadeSec; }
    float Step(float dtSec) {
        elapsedSec = std::min(elapsedSec + dtSec, SoundManager::kBgmFadeSec);
        return from + (to - from) * (elapsedSec / SoundManager::kBgmFadeSec);
    }
};

}  // namespace

SoundManager* SoundManager::instance = nullptr;

const char* SoundManager::EffectName(SOUND_EFFECT_TYPE type) { return Valid(type) ? kEffects[Index(type)] : ""; }

// The clips carry the mix (each is rendered to its loudness), so every effect plays at full volume.
float SoundManager::EffectVolume(SOUND_EFFECT_TYPE type) { return Valid(type) ? 1.0f : 0.0f; }

std::string SoundManager::EffectPath(SOUND_EFFECT_TYPE type) { return std::string("Sounds/") + EffectName(type); }

SoundManager* SoundManager::Instance() {
    if (instance != nullptr) return instance;
    auto& scenes = engine::SceneManager::Get();
    for (engine::Scene* scene : {&scenes.Persistent(), scenes.Current()}) {
        if (scene == nullptr) continue;
        for (const auto& root : scene->Roots()) {
            if (auto* found = root->GetBehaviourInChildren<SoundManager>()) {
                instance = found;
                return instance;
            }
        }
    }
    engine::Scene* home = scenes.Current() ? scenes.Current() : &scenes.Persistent();
    engine::Node* node = home->CreateNode("SoundManager");
    instance = node->AddBehaviour<SoundManager>();
    return instance;
}

SoundManager::~SoundManager() {
    if (instance == this) instance = nullptr;
}

void SoundManager::Awake() {
    if (instance == nullptr) instance = this;
    if (GetNode()->Parent() == nullptr) engine::SceneManager::Get().KeepAcrossScenes(GetNode());
}

void SoundManager::SetOutput(std::unique_ptr<engine::AudioOutput> output) {
    if (m_initialised) {
        BF_LOG_ERROR("SoundManager: output set after Init; ignored");
        return;
    }
    m_output = std::move(output);
}

void SoundManager::Init() {
    if (m_initialised) return;
    m_initialised = true;
    if (!m_output) m_output = engine::MakeMixerOutput();
    m_output->AllocateChannels(kPlayerCount);
    m_clipBGMLobby = m_output->LoadMusic(kBgmLobbyPath);
    m_clipBGMInGame = m_output->LoadMusic(kBgmIngamePath);

    GetNode()->CreateChild("BGM");
    m_listSourceDatas.clear();
    m_listPlayingCollisionSourceData.clear();
    for (int i = 0; i < kPlayerCount; ++i) {
        GetNode()->CreateChild(engine::Format("Source %02d", i + 1));
        m_sources[static_cast<std::size_t>(i)] = AudioSourceData{};
        m_sources[static_cast<std::size_t>(i)].audioSource = i;
        m_listSourceDatas.push_back(i);
    }
    MuteBGM(false);

    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        const auto type = static_cast<SOUND_EFFECT_TYPE>(i);
        AudioClipData& data = m_dicSoundDatas[i];
        data.m_audioClip = m_output->LoadClip(EffectPath(type));
        data.m_lengthSec = m_output->ClipLengthSec(data.m_audioClip);
        data.m_volume = EffectVolume(static_cast<SOUND_EFFECT_TYPE>(i));
        m_dicLastPlayTime[i] = kNeverPlayed;
    }
}

void SoundManager::PlayEffectSound(SOUND_EFFECT_TYPE type) {
    if (m_isMuteSFX || !m_initialised || !Valid(type)) return;
    const AudioClipData& clip = m_dicSoundDatas[Index(type)];
    if (clip.m_audioClip == 0) return;
    const double now = engine::Time::Get().unscaledTime;
    double& last = m_dicLastPlayTime[Index(type)];
    if (now <= last + kMinGapSec) return;
    last = now;

    while (static_cast<int>(m_listPlayingCollisionSourceData.size()) >= collisionSoundCount) {
        ReleasePlayer(m_listPlayingCollisionSourceData.front());
    }
    const int player = m_listSourceDatas.front();
    m_listSourceDatas.erase(m_listSourceDatas.begin());
    m_listPlayingCollisionSourceData.push_back(player);

    AudioSourceData& source = m_sources[static_cast<std::size_t>(player)];
    source.type = type;
    source.pending = true;
    m_output->PlayOnChannel(source.audioSource, clip.m_audioClip, clip.m_volume);
    source.endWait = StartSequence(EndWaitRoutine(player, clip.m_lengthSec));
}

engine::Sequence SoundManager::EndWaitRoutine(int player, float lengthSec) {
    co_await engine::WaitSeconds(lengthSec, engine::TimeKind::Scaled);
    // Forget our own handle first: the release must not stop the routine that is running it.
    m_sources[static_cast<std::size_t>(player)].endWait = {};
    ReleasePlayer(player);
}

// The clip keeps sounding: the player is only handed back to the end of the free list.
void SoundManager::ReleasePlayer(int player) {
    AudioSourceData& source = m_sources[static_cast<std::size_t>(player)];
    if (!source.pending) return;
    source.pending = false;
    StopSequence(source.endWait);
    std::erase(m_listPlayingCollisionSourceData, player);
    m_listSourceDatas.push_back(player);
}

void SoundManager::PlayBGM(SOUND_BGM_TYPE type) {
    StopChangeBGM();
    ChangeBGM(type);
}

void SoundManager::ChangeBGM(SOUND_BGM_TYPE type) {
    if (!m_initialised) return;
    // One music fade at a time: a second one would fight the first over the volume.
    StopChangeBGM();
    m_bgmFade = StartSequence(ChangeBGMRoutine(type));
}

void SoundManager::StopChangeBGM() { StopSequence(m_bgmFade); }

void SoundManager::ChangeBGMVolume(float target) {
    if (m_initialised) StartSequence(FadeVolumeRoutine(target));
}

engine::Sequence SoundManager::ChangeBGMRoutine(SOUND_BGM_TYPE type) {
    VolumeRamp down{m_bgmVolume, 0.0f};
    while (!down.Done()) {
        co_await engine::NextFrame();
        SetBGMVolume(down.Step(engine::Time::Get().deltaTime));
    }
    SetTrack(type);
    VolumeRamp up{0.0f, 1.0f};
    while (!up.Done()) {
        co_await engine::NextFrame();
        SetBGMVolume(up.Step(engine::Time::Get().deltaTime));
    }
}

engine::Sequence SoundManager::FadeVolumeRoutine(float target) {
    VolumeRamp ramp{m_bgmVolume, target};
    while (!ramp.Done()) {
        co_await engine::NextFrame();
        SetBGMVolume(ramp.Step(engine::Time::Get().deltaTime));
    }
}

void SoundManager::SetTrack(SOUND_BGM_TYPE type) {
    m_currentBGM = type;
    const engine::AudioClipId track = type == SOUND_BGM_TYPE::INGAME  ? m_clipBGMInGame
                                      : type == SOUND_BGM_TYPE::LOBBY ? m_clipBGMLobby
                                                                      : 0;
    if (track != 0) {
        m_output->PlayMusicLooping(track);
    } else {
        m_output->StopMusic();
    }
}

void SoundManager::SetBGMVolume(float volume) {
    m_bgmVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_output) m_output->SetMusicVolume(m_isMuteBGM ? 0.0f : m_bgmVolume);
}

void SoundManager::MuteBGM(bool isMute) {
    m_isMuteBGM = isMute;
    SetBGMVolume(m_bgmVolume);
}

void SoundManager::SetMuteSFX(bool isMute) { m_isMuteSFX = isMute; }
