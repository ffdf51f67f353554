#pragma once
// The game's side of the outside video SDK: one placement per rewarded type, created once the
// SDK reports it is ready. Every SDK notice is carried to the main thread through `post`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/IVideoAdSdk.h"
#include "services/RewardVideoPlacement.h"

class RewardVideoSdk {
public:
    using Action = std::function<void()>;

    struct Handlers {
        Action open;
        Action close;
        Action rewarded;
        // Runs an action after some seconds of game time.
        std::function<void(float sec, Action)> waitForAction;
        // Runs an action on the main thread in the next frame (safe from any thread).
        std::function<void(Action)> post;
    };

    explicit RewardVideoSdk(std::unique_ptr<IVideoAdSdk> outside);

    void Init(Handlers handlers);
    void Show(REWARD_AD_TYPE type);
    // A video of `type` can be shown now (else Show only asks for one to load).
    bool IsReady(REWARD_AD_TYPE type);

    bool IsInit() const { return m_isInit; }
    RewardVideoPlacement* Placement(REWARD_AD_TYPE type);
    IVideoAdSdk& Outside() { return *m_outside; }
    void WaitThen(float sec, Action action) { m_actionWaitForAction(sec, std::move(action)); }

    Action m_actionRewardOpen;
    Action m_actionRewardClose;
    Action m_actionRewardComplete;

private:
    void OnInitialised(bool consentDetermined);
    // The notice for `id`, on the main thread; unknown ids are dropped.
    std::function<void(const std::string&)> Route(void (RewardVideoPlacement::*notice)());

    std::unique_ptr<IVideoAdSdk> m_outside;
    std::map<std::string, std::unique_ptr<RewardVideoPlacement>> m_dicIDReward;
    std::vector<std::string> m_arrayRewardIDs;
    std::function<void(float, Action)> m_actionWaitForAction;
    std::function<void(Action)> m_post;
    bool m_isInit = false;
};
