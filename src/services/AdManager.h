#pragma once
// The game's one entry to rewarded videos. Every notice reaches the caller on the main thread one
// frame after the SDK sent it, in order; "rewarded" only when the player earned it. Also holds the
// resume flag that keeps the pause popup shut after an outing the game itself started.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sequence/Sequence.h"
#include "services/IVideoAdSdk.h"
#include "services/RewardVideoSdk.h"

class AdManager {
public:
    using Action = std::function<void()>;

    static AdManager& Instance();

    // Start-up: the SDK side with `outside` (null: the desktop stand-in). Again replaces it.
    void Init(std::unique_ptr<IVideoAdSdk> outside = nullptr);
    // Stops everything it started (tests, shut-down); the resume flag is re-armed.
    void Shutdown();

    // Replaces the previous caller's actions; any may be empty. The caller always hears onClose:
    // next frame when no video is ready, after kOpenWaitSec of real time when the SDK never
    // opens one (its late notices then reach nobody), else when the video closes or fails.
    void ShowReward(REWARD_AD_TYPE type, Action onOpen, Action onClose, Action onRewarded);
    static constexpr float kOpenWaitSec = 5.0f;

    // Runs `action` on the main thread in the next frame. Safe from any thread.
    void Queue(Action action);

    RewardVideoSdk* Sdk() { return m_sdk.get(); }
    // The outside SDK in use (the desktop stand-in unless Init was given another).
    IVideoAdSdk* Outside() { return m_sdk ? &m_sdk->Outside() : nullptr; }

    // True normally; false from the moment the game sends the player out until the next return.
    bool m_donShowPauseAds = true;

private:
    struct Queued {
        std::int64_t frame;  // runs in the first pump of a later frame
        Action action;
    };

    // The SDK never answered the request: the caller hears its close and nothing after.
    void NotOpened(int serial);
    void UnansweredShow(int serial, REWARD_AD_TYPE type);
    void OnOpen();
    void OnClose();
    void OnRewarded();
    void WaitThen(float sec, Action action);
    void EnsurePump();
    void Pump();
    static engine::Sequence PumpLoop(AdManager* manager);
    static engine::Sequence Delayed(float sec, Action action);
    static engine::Sequence DelayedReal(float sec, Action action);

    std::mutex m_queueLock;
    std::deque<Queued> m_queueCallbacks;
    std::atomic<std::int64_t> m_pumpFrame{-1};
    std::thread::id m_mainThread = std::this_thread::get_id();
    engine::SequenceHandle m_pump;
    std::vector<engine::SequenceHandle> m_waits;

    Action m_actionRewardOpen;
    Action m_actionRewardClose;
    Action m_actionRewardComplete;
    int m_showSerial = 0;     // tells a caller's request from the one after it
    bool m_answered = false;  // the SDK opened, closed or failed the current request's video
    std::unique_ptr<RewardVideoSdk> m_sdk;
};
