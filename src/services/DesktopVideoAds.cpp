#include "services/DesktopVideoAds.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/sequence/SequenceRunner.h"
#include "services/SDKSettings.h"

namespace {
DesktopVideoAds* g_current = nullptr;
}

DesktopVideoAds::DesktopVideoAds() : m_videoSec(SDKSettings::Get().desktopVideoSeconds) {
    g_current = this;
#if defined(BRICKFALL_DEV_LOG)
    const std::string& mode = SDKSettings::Get().desktopVideoMode;
    if (!mode.empty() && !ParseMode(mode, &m_mode)) BF_LOG_ERROR("desktop video ads: no mode '%s'", mode.c_str());
#endif
}

bool DesktopVideoAds::ParseMode(const std::string& name, Mode* mode) {
    static const std::pair<const char*, Mode> kModes[] = {{"fill", Mode::Fill},
                                                          {"no-fill", Mode::NoFill},
                                                          {"silent", Mode::Silent},
                                                          {"closes-early", Mode::ClosesEarly},
                                                          {"fails-after-opening", Mode::FailsAfterOpening}};
    for (const auto& [text, value] : kModes) {
        if (name == text) {
            *mode = value;
            return true;
        }
    }
    return false;
}

DesktopVideoAds::~DesktopVideoAds() {
    for (engine::SequenceHandle& h : m_running) h.Stop();
    if (g_current == this) g_current = nullptr;
}

DesktopVideoAds* DesktopVideoAds::Current() { return g_current; }

engine::Event& DesktopVideoAds::VideoShown() {
    static engine::Event event;
    return event;
}

engine::Sequence DesktopVideoAds::NextFrameThen(std::function<void()> notice) {
    co_await engine::NextFrame();
    notice();
}

void DesktopVideoAds::Later(std::function<void()> notice) {
    std::erase_if(m_running, [](const engine::SequenceHandle& h) { return !h.IsRunning(); });
    m_running.push_back(engine::SequenceRunner::Get().Start(NextFrameThen(std::move(notice)), nullptr));
}

void DesktopVideoAds::SetTestDevices(const std::vector<std::string>& deviceIds) {
    if (m_verbose) BF_LOG("desktop video ads: %zu test devices", deviceIds.size());
}

// The stand-in has no networks to list: it says where the screen would be.
void DesktopVideoAds::ShowMediationDebugger() { BF_LOG("desktop video ads: the mediation debugger would show now"); }

void DesktopVideoAds::Initialize() {
    if (m_verbose) BF_LOG("desktop video ads: initialising with key '%s'", m_key.c_str());
    // The desktop asks for no consent: the answer is known.
    Later([this] {
        if (m_notices.initialised) m_notices.initialised(true);
    });
}

void DesktopVideoAds::Load(const std::string& id) {
    Later([this, id] {
        if (m_mode == Mode::NoFill) {
            if (m_notices.loadFailed) m_notices.loadFailed(id);
            return;
        }
        m_ready.insert(id);
        if (m_notices.loaded) m_notices.loaded(id);
    });
}

void DesktopVideoAds::Show(const std::string& id) {
    if (!IsReady(id) || IsPlaying()) {
        Later([this, id] {
            if (m_notices.displayFailed) m_notices.displayFailed(id);
        });
        return;
    }
    m_ready.erase(id);
    if (m_mode == Mode::Silent) return;
    m_playingId = id;
    m_lastShownId = id;
    ++m_playSerial;
    m_remainingSec = m_videoSec;
    Later([this, id] {
        if (m_notices.displayed) m_notices.displayed(id);
    });
    m_running.push_back(engine::SequenceRunner::Get().Start(PlayVideo(this), nullptr));
    VideoShown().Invoke();
}

// Real time: the game may stand still (time scale 0) while the video plays.
engine::Sequence DesktopVideoAds::PlayVideo(DesktopVideoAds* ads) {
    const int serial = ads->m_playSerial;
    // The failing modes stop at a third of the video, with nothing paid.
    const Mode mode = ads->m_mode;
    const float stopAtSec = mode == Mode::ClosesEarly || mode == Mode::FailsAfterOpening ? ads->m_videoSec * 2 / 3 : 0;
    while (ads->m_playSerial == serial && ads->IsPlaying() && ads->m_remainingSec > stopAtSec) {
        co_await engine::NextFrame();
        if (ads->m_playSerial != serial) co_return;
        ads->m_remainingSec = std::max(0.0f, ads->m_remainingSec - engine::Time::Get().unscaledDeltaTime);
    }
    if (ads->m_playSerial != serial || !ads->IsPlaying()) co_return;
    if (mode == Mode::FailsAfterOpening) {
        ads->m_playingId.clear();
        ads->m_remainingSec = 0.0f;
        ads->Later([ads, id = ads->m_lastShownId] {
            if (ads->m_notices.displayFailed) ads->m_notices.displayFailed(id);
        });
        co_return;
    }
    ads->Finish(mode == Mode::Fill);
}

void DesktopVideoAds::Close() {
    if (IsPlaying()) Finish(false);
}

void DesktopVideoAds::Finish(bool watched) {
    const std::string id = m_playingId;
    m_playingId.clear();
    m_remainingSec = 0.0f;
    Later([this, id, watched] {
        if (watched && m_notices.rewarded) m_notices.rewarded(id);
        if (m_notices.hidden) m_notices.hidden(id);
    });
}
