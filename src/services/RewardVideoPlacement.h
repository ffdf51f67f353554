#pragma once
// Keeps one rewarded placement loaded: LOADING -> LOAD_SUCCESS -> PLAYING -> (hidden) LOADING,
// and LOAD_FAIL -> a retry after kRetrySec of game time.

#include <functional>
#include <string>

#include "services/IVideoAdSdk.h"

class RewardVideoSdk;

class RewardVideoPlacement {
public:
    static constexpr float kRetrySec = 5.0f;

    RewardVideoPlacement(RewardVideoSdk& owner, REWARD_AD_TYPE type, std::string id);

    void Load();
    // Shows nothing (and loads) when the SDK has no video ready; the caller hears nothing then.
    void Show();

    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed();
    void OnClicked();
    void OnHidden();
    void OnRewarded();

    REWARD_AD_STATE State() const { return m_state; }
    const std::string& Id() const { return m_id; }
    // Told every new state, after the change.
    std::function<void(REWARD_AD_STATE)> m_eventChangeState;

private:
    void SetState(REWARD_AD_STATE state);

    RewardVideoSdk& m_owner;
    REWARD_AD_STATE m_state = REWARD_AD_STATE::NONE;
    REWARD_AD_TYPE m_type;
    std::string m_id;
};
