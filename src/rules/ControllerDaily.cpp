#include <cmath>

#include "data/Data.h"
#include "data/GameTypes.h"
#include "data/Save.h"
#include "data/Table.h"
#include "rules/Controller.h"

namespace Controller {
namespace DailyBonus {

void SetNewDate() {
    if (SaveDailyBonus* save = Data::DailyBonus::dailyBonusData.saveData) {
        save->enableReward = true;
        Save::MarkChanged();
    }
    m_eventChangeDailyBonus.Invoke();
}

// Pays only while today's bonus waits, so a double tap cannot pay twice.
Receipt GetReward() {
    Receipt receipt;
    SaveDailyBonus* save = Data::DailyBonus::dailyBonusData.saveData;
    if (!save || !save->enableReward) return receipt;
    if (const DailyBonusRewardData* slot = Data::DailyBonus::GetDailyBonusReward(save->nextReward)) {
        receipt = User::AddPrevGem(slot->count);
    }
    save->enableReward = false;
    save->nextReward += 1;
    if (!Data::DailyBonus::GetDailyBonusReward(save->nextReward)) save->nextReward = 0;
    Save::MarkChanged();
    return receipt;
}

}  // namespace DailyBonus

namespace DailyFree {

void SetNewDate() {
    if (SaveDailyFree* save = Data::DailyFree::dailyFreeData.saveData) {
        save->rewardCount = 0;
        save->offersToday = 0;
        Save::MarkChanged();
    }
    m_eventChangeDailyFree.Invoke();
}

Receipt GetReward() {
    SaveDailyFree* save = Data::DailyFree::dailyFreeData.saveData;
    if (!save) return {};
    const DailyFreeRewardData* reward = Data::DailyFree::GetDailyFreeRewardData(save->rewardCount);
    if (!reward) return {};  // beyond the day's claims
    const Receipt receipt = AddReward(reward->rewardCount);
    save->rewardCount += 1;
    Save::MarkChanged();
    m_eventChangeDailyFree.Invoke();
    return receipt;
}

Receipt AddReward(int count) {
    Data::DailyFree::currentReward = count;
    return User::AddPrevGem(count);
}

bool TakeOffer(int perDay) {
    SaveDailyFree* save = Data::DailyFree::dailyFreeData.saveData;
    if (!save || save->rewardCount >= MetaConst::dailyFreeClaims || save->offersToday >= perDay) return false;
    save->offersToday += 1;
    Save::MarkChanged();
    return true;
}

int MostGemsADay() {
    int sum = 0;
    for (const auto& row : Table::Reward::tableDailyFreeRewards) sum += row.reward_count;
    return sum;
}

}  // namespace DailyFree

namespace PlayTime {

void AddPlayTime(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    Data::User::playTime += seconds;
    CheckEnableReward();
}

void CheckEnableReward() {
    for (auto& reward : Data::PlayTime::playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) continue;
        if (static_cast<double>(reward.completeTime) * 60.0 > Data::User::playTime) continue;
        reward.saveData->state = ToInt(REWARD_STATE::ENABLE_REWARD);
        Save::MarkChanged();
        m_eventChangePlayTime.Invoke();
    }
}

Receipt GetPlayTimeReward(int index) {
    Receipt receipt;
    PlayTimeData* reward = Data::PlayTime::GetPlayTimeData(index);
    if (reward && reward->saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) {
        reward->saveData->state = ToInt(REWARD_STATE::COMPLETE);
        receipt = User::AddPrevGem(reward->reward);
        Save::MarkChanged();
        m_eventChangePlayTime.Invoke();
    }
    const auto& all = Data::PlayTime::playTimeDatas;
    if (!all.empty() && all.back().saveData->state == ToInt(REWARD_STATE::COMPLETE)) SetNewDate();
    return receipt;
}

void SetNewDate() {
    Data::User::playTime = 0;
    for (auto& reward : Data::PlayTime::playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) Save::MarkChanged();
        reward.saveData->state = ToInt(REWARD_STATE::WAIT);
        m_eventChangePlayTime.Invoke();
    }
}

bool IsAnyEnableReward() {
    for (const auto& reward : Data::PlayTime::playTimeDatas) {
        if (reward.saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) return true;
    }
    return false;
}

}  // namespace PlayTime
}  // namespace Controller
