#include <algorithm>

#include "data/Caps.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"

namespace Controller {
namespace Level {

int StarCount(const LevelResult& game) {
    if (game.score > game.maxStarScore) return 3;
    return game.score >= game.secondStarScore ? 2 : 1;
}

void ClearLevel(Profile& profile) {
    if (Hooks().currentGame) ClearLevel(profile, Hooks().currentGame());
}

void ClearLevel(Profile& profile, const LevelResult& game) {
    LevelData* levelData = profile.data.level.GetLevelData(game.level);
    if (!levelData) return;
    SaveLevel& save = *levelData->saveData;
    if (save.state == ToInt(LEVEL_STATE::OPEN)) {
        save.state = ToInt(LEVEL_STATE::COMPLETE);
        User::ClearLevel(profile);
        Achievement::AddAchievement(profile, ToInt(ACHIEVEMENT_TYPE::LEVEL_CLEAR), 1);
        Achievement::AchieveGameservice(profile, game.level);
        LevelData* next = profile.data.level.GetLevelData(game.level + 1);
        if (next && next->saveData->state == ToInt(LEVEL_STATE::CLOSE)) {
            next->saveData->state = ToInt(LEVEL_STATE::OPEN);
        }
        Shop::CheckOpenBall(profile);
    }
    const int stars = StarCount(game);
    levelData->prevStarCount = save.star;
    if (stars > save.star) save.star = stars;
    levelData->prevBestScore = save.bestScore;
    save.bestScore = std::clamp(std::max(save.bestScore, game.score), 0, Caps::kMaxTally);
    SetEnableAdsSplash(profile, game.level, false);
    // A win is written at the end of its frame even when it changed nothing stored.
    profile.MarkChanged();
}

void SetEnableAdsSplash(Profile& profile, bool isEnable) {
    if (Hooks().currentGame) SetEnableAdsSplash(profile, Hooks().currentGame().level, isEnable);
}

void SetEnableAdsSplash(Profile& profile, int level, bool isEnable) {
    LevelData* levelData = profile.data.level.GetLevelData(level);
    if (!levelData) return;
    if (levelData->saveData->enableAdsSplash != isEnable) profile.MarkChanged();
    levelData->saveData->enableAdsSplash = isEnable;
    m_eventChangeEnableSplashAds.Invoke();
}

}  // namespace Level

namespace Reward {

int ClearRewardProgress(Profile& profile) {
    const SaveUserData* user = profile.data.user.userData.saveData;
    return user ? user->clearLevel - MetaConst::clearsPerBonus * user->rewardClearLevel : 0;
}

bool CanGetClearReward(Profile& profile) {
    return ClearRewardProgress(profile) >= MetaConst::clearsPerBonus &&
           profile.data.level.GetClearRewardData(profile.data.user.userData.saveData->rewardClearLevel) != nullptr;
}

// Refuses a bonus not yet earned (a double tap must not pay ahead) or beyond the table.
Receipt GetClearReward(Profile& profile) {
    Receipt receipt;
    if (!CanGetClearReward(profile)) return receipt;
    SaveUserData& user = *profile.data.user.userData.saveData;
    const ClearRewardData* reward = profile.data.level.GetClearRewardData(user.rewardClearLevel);
    if (reward->type == ToInt(REWARD_TYPE::BALL)) {
        receipt = User::AddBall(profile, reward->count);
    } else if (reward->type == ToInt(REWARD_TYPE::GEM)) {
        receipt = User::AddPrevGem(profile, reward->count);
    } else if (reward->type == ToInt(REWARD_TYPE::ITEM)) {
        receipt = Item::AddItem(profile, reward->itemIndex, reward->count);
    }
    user.rewardClearLevel = Caps::AddCapped(user.rewardClearLevel, 1, 0, Caps::kMaxTally);
    profile.MarkChanged();
    m_eventChangeRewardClearCount.Invoke();
    return receipt;
}

}  // namespace Reward
}  // namespace Controller
