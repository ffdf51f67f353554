#pragma once
// The application's music and sound effects. One looping track changed with a fade in game time,
// and effects on a fixed pool of 13 players: the same effect starts at most once per 50 ms, and
// at most 3 are tracked as playing, the oldest released (never cut) when a fourth starts.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Behaviour.h"

class SoundManager : public engine::Behaviour {
public:
    enum class SOUND_BGM_TYPE { NONE = 0, LOBBY = 1, INGAME = 2 };

    enum class SOUND_EFFECT_TYPE {
        AddBall50 = 0,
        AddBallTouch,
        BallCollect,
        Boom,
        BoxPopup,
        BrickDown,
        BrickImpact,
        BrickImpact_UseSkill,
        BuffTouch,
        Button,
        ChestOpen,
        Complete,
        Death,
        EnergyGathering,
        Exclamation,
        Failed,
        GemstoneLanding,
        GetItem,
        LaserScatter,
        LevelClearRewardGage,
        Lightning,
        Popup_open,
        RemoveHp,
        RewardPopup,
        SkillBall,
        StarLanding,
        StarPoint,
        QuillonJingle,
        Warning,
    };

    static constexpr int sourceCount = 10;
    static constexpr int collisionSoundCount = 3;
    static constexpr int kPlayerCount = sourceCount + collisionSoundCount;
    static constexpr int kEffectCount = 29;
    static constexpr float kMinGapSec = 0.05f;
    static constexpr float kBgmFadeSec = 0.3f;

    static const char* EffectName(SOUND_EFFECT_TYPE type);
    static float EffectVolume(SOUND_EFFECT_TYPE type);
    // "Sounds/{member}", and the two tracks.
    static std::string EffectPath(SOUND_EFFECT_TYPE type);
    static constexpr const char* kBgmLobbyPath = "Sounds/BgmLobby";
    static constexpr const char* kBgmIngamePath = "Sounds/BgmIngame";

    // The live manager: the one in the loaded scenes, else a new "SoundManager" object.
    static SoundManager* Instance();

    ~SoundManager() override;

    // Before Init: where sound goes (tests pass a recorder). Init opens SDL_mixer when none was set.
    void SetOutput(std::unique_ptr<engine::AudioOutput> output);
    engine::AudioOutput* Output() const { return m_output.get(); }

    void Init();
    void PlayBGM(SOUND_BGM_TYPE type);
    void ChangeBGM(SOUND_BGM_TYPE type);
    void StopChangeBGM();
    void ChangeBGMVolume(float target);
    void MuteBGM(bool isMute);
    void SetMuteSFX(bool isMute);
    void PlayEffectSound(SOUND_EFFECT_TYPE type);

    bool IsMuteSFX() const { return m_isMuteSFX; }
    bool IsMuteBGM() const { return m_isMuteBGM; }
    // The music player's own volume (what the fades move), before the mute.
    float BGMVolume() const { return m_bgmVolume; }
    SOUND_BGM_TYPE CurrentBGM() const { return m_currentBGM; }
    bool IsChangingBGM() const { return m_bgmFade.IsRunning(); }
    // Players by index 0..12 (channel numbers): free ones in release order, tracked ones oldest first.
    const std::vector<int>& FreePlayers() const { return m_listSourceDatas; }
    const std::vector<int>& TrackedPlayers() const { return m_listPlayingCollisionSourceData; }

    void Awake() override;

private:
    struct AudioClipData {
        engine::AudioClipId m_audioClip = 0;
        float m_lengthSec = 0.0f;
        float m_volume = 1.0f;
    };
    struct AudioSourceData {
        int audioSource = 0;  // the output channel
        SOUND_EFFECT_TYPE type = SOUND_EFFECT_TYPE::AddBall50;
        engine::SequenceHandle endWait;
        bool pending = false;  // an end wait is owed: the player is tracked
    };

    engine::Sequence ChangeBGMRoutine(SOUND_BGM_TYPE type);
    engine::Sequence FadeVolumeRoutine(float target);
    engine::Sequence EndWaitRoutine(int player, float lengthSec);
    void SetBGMVolume(float volume);
    void SetTrack(SOUND_BGM_TYPE type);
    void ReleasePlayer(int player);

    static SoundManager* instance;

    std::unique_ptr<engine::AudioOutput> m_output;
    bool m_initialised = false;
    engine::AudioClipId m_clipBGMLobby = 0;
    engine::AudioClipId m_clipBGMInGame = 0;
    SOUND_BGM_TYPE m_currentBGM = SOUND_BGM_TYPE::NONE;
    float m_bgmVolume = 1.0f;
    bool m_isMuteBGM = false;
    engine::SequenceHandle m_bgmFade;
    std::array<AudioClipData, kEffectCount> m_dicSoundDatas{};
    std::array<AudioSourceData, kPlayerCount> m_sources{};
    std::vector<int> m_listSourceDatas;
    std::vector<int> m_listPlayingCollisionSourceData;
    // Real time of each effect's last start; below any clock reading until it first plays.
    std::array<double, kEffectCount> m_dicLastPlayTime{};
    bool m_isMuteSFX = false;
};
