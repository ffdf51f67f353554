#include "services/AdManager.h"

#include <utility>

#include "data/Profile.h"
#include "engine/app/Time.h"
#include "engine/sequence/SequenceRunner.h"
#include "rules/Controller.h"
#include "services/DesktopVideoAds.h"

AdManager& AdManager::Instance() {
    // Never destroyed: the display's exit path may run static destructors under a live frame.
    static AdManager* manager = new AdManager();
    return *manager;
}

void AdManager::Init(std::unique_ptr<IVideoAdSdk> outside) {
    Shutdown();
    m_mainThread = std::this_thread::get_id();
    if (!outside) outside = std::make_unique<DesktopVideoAds>();
    m_sdk = std::make_unique<RewardVideoSdk>(std::move(outside));
    RewardVideoSdk::Handlers handlers;
    handlers.open = [this] { OnOpen(); };
    handlers.close = [this] { OnClose(); };
    handlers.rewarded = [this] { OnRewarded(); };
    handlers.waitForAction = [this](float sec, Action action) { WaitThen(sec, std::move(action)); };
    handlers.post = [this](Action action) { Queue(std::move(action)); };
    EnsurePump();
    m_sdk->Init(std::move(handlers));
    m_donShowPauseAds = true;
}

void AdManager::Shutdown() {
    m_pump.Stop();
    for (engine::SequenceHandle& wait : m_waits) wait.Stop();
    m_waits.clear();
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_queueCallbacks.clear();
    }
    m_sdk.reset();
    m_actionRewardOpen = m_actionRewardClose = m_actionRewardComplete = nullptr;
    m_donShowPauseAds = true;
}

void AdManager::ShowReward(REWARD_AD_TYPE type, Action onOpen, Action onClose, Action onRewarded) {
    m_actionRewardOpen = std::move(onOpen);
    m_actionRewardClose = std::move(onClose);
    m_actionRewardComplete = std::move(onRewarded);
    const int serial = ++m_showSerial;
    m_answered = false;
    const bool ready = m_sdk && m_sdk->IsReady(type);
    if (m_sdk) m_sdk->Show(type);  // without a video this asks for one to load
    if (!ready) {
        Queue([this, serial] { NotOpened(serial); });
        return;
    }
    m_donShowPauseAds = false;
    std::erase_if(m_waits, [](const engine::SequenceHandle& h) { return !h.IsRunning(); });
    m_waits.push_back(engine::SequenceRunner::Get().Start(
        DelayedReal(kOpenWaitSec, [this, serial, type] { UnansweredShow(serial, type); }), nullptr));
}

void AdManager::UnansweredShow(int serial, REWARD_AD_TYPE type) {
    if (serial != m_showSerial || m_answered) return;
    // The video that was asked for is spent: the placement loads another.
    if (RewardVideoPlacement* placement = m_sdk ? m_sdk->Placement(type) : nullptr) placement->Load();
    NotOpened(serial);
}

void AdManager::NotOpened(int serial) {
    if (serial != m_showSerial || m_answered) return;
    Action close = std::exchange(m_actionRewardClose, {});
    m_actionRewardOpen = m_actionRewardComplete = nullptr;
    m_donShowPauseAds = true;  // the player never left
    if (close) close();
}

// The SDK's notices already arrive here on the main thread, one frame late (RewardVideoSdk
// posts them), so the caller's actions run now rather than a second frame later.
void AdManager::OnOpen() {
    m_answered = true;
    Controller::User::SystemPause(ProfileInPlay(), true);
    if (m_actionRewardOpen) m_actionRewardOpen();
}

void AdManager::OnClose() {
    m_answered = true;
    Controller::User::SystemPause(ProfileInPlay(), false);
    if (m_actionRewardClose) m_actionRewardClose();
}

void AdManager::OnRewarded() {
    if (m_actionRewardComplete) m_actionRewardComplete();
}

void AdManager::Queue(Action action) {
    const bool onMain = std::this_thread::get_id() == m_mainThread;
    // From the main thread "next frame" means after this one; from elsewhere, the first pump
    // that starts after the notice arrived.
    const std::int64_t frame = onMain ? engine::Time::Get().frameCount : m_pumpFrame.load();
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_queueCallbacks.push_back({frame, std::move(action)});
    }
    if (onMain) EnsurePump();
}

void AdManager::EnsurePump() {
    if (!m_pump.IsRunning()) m_pump = engine::SequenceRunner::Get().Start(PumpLoop(this), nullptr);
}

void AdManager::Pump() {
    const std::int64_t now = engine::Time::Get().frameCount;
    m_pumpFrame.store(now);
    for (;;) {
        Action action;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (m_queueCallbacks.empty() || m_queueCallbacks.front().frame >= now) break;
            action = std::move(m_queueCallbacks.front().action);
            m_queueCallbacks.pop_front();
        }
        if (action) action();
    }
}

engine::Sequence AdManager::PumpLoop(AdManager* manager) {
    for (;;) {
        co_await engine::NextFrame();
        manager->Pump();
    }
}

// Real time: a game paused under the request (time scale 0) must still hear that nothing opened.
engine::Sequence AdManager::DelayedReal(float sec, Action action) {
    co_await engine::WaitRealSeconds(sec);
    action();
}

engine::Sequence AdManager::Delayed(float sec, Action action) {
    co_await engine::WaitScaledSeconds(sec);
    action();
}

void AdManager::WaitThen(float sec, Action action) {
    std::erase_if(m_waits, [](const engine::SequenceHandle& h) { return !h.IsRunning(); });
    m_waits.push_back(engine::SequenceRunner::Get().Start(Delayed(sec, std::move(action)), nullptr));
}
