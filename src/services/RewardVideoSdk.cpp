#include "services/RewardVideoSdk.h"

#include "engine/core/Log.h"
#include "services/SDKSettings.h"

RewardVideoSdk::RewardVideoSdk(std::unique_ptr<IVideoAdSdk> outside) : m_outside(std::move(outside)) {}

std::function<void(const std::string&)> RewardVideoSdk::Route(void (RewardVideoPlacement::*notice)()) {
    return [this, notice](const std::string& id) {
        m_post([this, notice, id] {
            const auto it = m_dicIDReward.find(id);
            if (it == m_dicIDReward.end()) {
                BF_LOG("video ads: notice for unknown placement '%s'", id.c_str());
                return;
            }
            (it->second.get()->*notice)();
        });
    };
}

void RewardVideoSdk::Init(Handlers handlers) {
    m_isInit = false;
    m_actionRewardOpen = std::move(handlers.open);
    m_actionRewardClose = std::move(handlers.close);
    m_actionRewardComplete = std::move(handlers.rewarded);
    m_actionWaitForAction = std::move(handlers.waitForAction);
    m_post = std::move(handlers.post);

    VideoAdNotices notices;
    notices.initialised = [this](bool consentDetermined) {
        m_post([this, consentDetermined] { OnInitialised(consentDetermined); });
    };
    notices.loaded = Route(&RewardVideoPlacement::OnLoaded);
    notices.loadFailed = Route(&RewardVideoPlacement::OnLoadFailed);
    notices.displayed = Route(&RewardVideoPlacement::OnDisplayed);
    notices.displayFailed = Route(&RewardVideoPlacement::OnDisplayFailed);
    notices.clicked = Route(&RewardVideoPlacement::OnClicked);
    notices.hidden = Route(&RewardVideoPlacement::OnHidden);
    notices.rewarded = Route(&RewardVideoPlacement::OnRewarded);
    m_outside->SetNotices(std::move(notices));

    const SDKSettings& settings = SDKSettings::Get();
    m_outside->SetSdkKey(settings.videoSdkKey);
    m_outside->SetVerboseLogging(settings.isEnableLog);
    // The test devices and the mediation debugger are for test placements only: a build with real
    // ones never offers them, even while it logs.
    if (settings.isTestAds) m_outside->SetTestDevices({});
    m_outside->Initialize();
}

void RewardVideoSdk::OnInitialised(bool consentDetermined) {
    // Without a consent answer no video is offered in this run.
    if (!consentDetermined) {
        BF_LOG("video ads: consent not determined, no videos this run");
        return;
    }
    m_isInit = true;
    if (SDKSettings::Get().isTestAds && SDKSettings::Get().isEnableLog) m_outside->ShowMediationDebugger();
    m_arrayRewardIDs.clear();
    const std::vector<SDKPlatformSettings>& ids = SDKSettings::Get().rewardIds;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i].GetID();
        m_arrayRewardIDs.push_back(id);
        auto placement = std::make_unique<RewardVideoPlacement>(*this, static_cast<REWARD_AD_TYPE>(i), id);
        RewardVideoPlacement* raw = placement.get();
        m_dicIDReward[id] = std::move(placement);
        raw->Load();
    }
}

RewardVideoPlacement* RewardVideoSdk::Placement(REWARD_AD_TYPE type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_arrayRewardIDs.size()) return nullptr;
    const auto it = m_dicIDReward.find(m_arrayRewardIDs[index]);
    return it == m_dicIDReward.end() ? nullptr : it->second.get();
}

bool RewardVideoSdk::IsReady(REWARD_AD_TYPE type) {
    RewardVideoPlacement* placement = m_isInit ? Placement(type) : nullptr;
    return placement != nullptr && m_outside->IsReady(placement->Id());
}

void RewardVideoSdk::Show(REWARD_AD_TYPE type) {
    if (!m_isInit) return;
    if (RewardVideoPlacement* placement = Placement(type)) placement->Show();
}
