#include "services/RewardVideoPlacement.h"

#include "services/AttributionManager.h"
#include "services/RewardVideoSdk.h"

RewardVideoPlacement::RewardVideoPlacement(RewardVideoSdk& owner, REWARD_AD_TYPE type, std::string id)
    : m_owner(owner), m_type(type), m_id(std::move(id)) {}

void RewardVideoPlacement::SetState(REWARD_AD_STATE state) {
    m_state = state;
    if (m_eventChangeState) m_eventChangeState(state);
}

void RewardVideoPlacement::Load() {
    if (m_state == REWARD_AD_STATE::LOADING) return;
    SetState(REWARD_AD_STATE::LOADING);
    m_owner.Outside().Load(m_id);
}

void RewardVideoPlacement::Show() {
    if (!m_owner.Outside().IsReady(m_id)) {
        Load();
        return;
    }
    SetState(REWARD_AD_STATE::PLAYING);
    m_owner.Outside().Show(m_id);
}

void RewardVideoPlacement::OnLoaded() { SetState(REWARD_AD_STATE::LOAD_SUCCESS); }

void RewardVideoPlacement::OnLoadFailed() {
    SetState(REWARD_AD_STATE::LOAD_FAIL);
    m_owner.WaitThen(kRetrySec, [this] { Load(); });
}

void RewardVideoPlacement::OnDisplayed() {
    AttributionManager::Instance().ShowAD(AttributionManager::ATTRIBUTION_AD_TYPE::REWARD);
    m_owner.m_actionRewardOpen();
}

// At once, not in game time: the popup that asked may hold the game still, and its button would
// have no video for as long as it stays open.
void RewardVideoPlacement::OnDisplayFailed() {
    m_owner.m_actionRewardClose();
    Load();
}

void RewardVideoPlacement::OnClicked() {
    AttributionManager::Instance().ClickAD(AttributionManager::ATTRIBUTION_AD_TYPE::REWARD);
}

void RewardVideoPlacement::OnHidden() {
    m_owner.m_actionRewardClose();
    Load();
}

void RewardVideoPlacement::OnRewarded() { m_owner.m_actionRewardComplete(); }
