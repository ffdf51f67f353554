#pragma once
// The desktop stand-in for the outside video SDK. It answers like one: every notice one frame
// after the call, on the main thread. Its "video" plays for the settings' seconds of real time,
// pays only when it runs to the end, and may be closed early for nothing. Its mode (SDKSettings'
// desktopVideoMode in development builds, SetMode in tests) makes it fail as real services do.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sequence/Sequence.h"
#include "services/IVideoAdSdk.h"

class DesktopVideoAds : public IVideoAdSdk {
public:
    DesktopVideoAds();
    ~DesktopVideoAds() override;

    void SetNotices(VideoAdNotices notices) override { m_notices = std::move(notices); }
    void SetSdkKey(const std::string& key) override { m_key = key; }
    void SetVerboseLogging(bool enabled) override { m_verbose = enabled; }
    void SetTestDevices(const std::vector<std::string>& deviceIds) override;
    void ShowMediationDebugger() override;
    void Initialize() override;
    void Load(const std::string& id) override;
    bool IsReady(const std::string& id) const override { return m_mode != Mode::NoFill && m_ready.count(id) > 0; }
    void Show(const std::string& id) override;

    // How the stand-in fails, as real services do: no video to fill a load, a loaded video whose
    // show is never answered, a video that closes by itself before its end, or one that fails once open.
    enum class Mode { Fill, NoFill, Silent, ClosesEarly, FailsAfterOpening };
    void SetMode(Mode mode) { m_mode = mode; }
    Mode GetMode() const { return m_mode; }
    // "fill", "no-fill", "silent", "closes-early", "fails-after-opening"; false for anything else.
    static bool ParseMode(const std::string& name, Mode* mode);
    // Tests: loads fail while this is on.
    void SetFailLoads(bool fail) { m_mode = fail ? Mode::NoFill : Mode::Fill; }
    // Tests: the video's length in seconds (the settings' value by default).
    void SetVideoSeconds(float sec) { m_videoSec = sec; }

    // The video on screen, for the player's view of it.
    bool IsPlaying() const { return !m_playingId.empty(); }
    float RemainingSeconds() const { return m_remainingSec; }
    float VideoSeconds() const { return m_videoSec; }
    // The player leaves before the end: hidden, no reward.
    void Close();

    // The stand-in in use, if AdManager runs on it (the video view finds it here).
    static DesktopVideoAds* Current();
    // Raised when a video starts playing, so the screen can show it.
    static engine::Event& VideoShown();

private:
    // Sends a notice one frame from now, as an SDK's callback would arrive.
    void Later(std::function<void()> notice);
    void Finish(bool watched);
    static engine::Sequence NextFrameThen(std::function<void()> notice);
    static engine::Sequence PlayVideo(DesktopVideoAds* ads);

    VideoAdNotices m_notices;
    std::string m_key;
    bool m_verbose = false;
    Mode m_mode = Mode::Fill;
    float m_videoSec = 5.0f;
    float m_remainingSec = 0.0f;
    std::set<std::string> m_ready;
    std::string m_playingId;
    std::string m_lastShownId;
    int m_playSerial = 0;  // tells a video from the one before it
    std::vector<engine::SequenceHandle> m_running;
};
