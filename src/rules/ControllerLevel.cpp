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

void ClearLevel() {
    if (Hooks().currentGame) ClearLevel(Hooks().currentGame());
}

void ClearLevel(const LevelResult& game) {
    LevelData* levelData = ProfileInPlay().data.level.GetLevelData(game.level);
    if (!levelData) return;
    SaveLevel& save = *levelData->saveData;
    if (save.state == ToInt(LEVEL_STATE::OPEN)) {
        save.state = ToInt(LEVEL_STATE::COMPLETE);
        User::ClearLevel();
        Achievement::AddAchievement(ToInt(ACHIEVEMENT_TYPE::LEVEL_CLEAR), 1);
        Achievement::AchieveGameservice(game.level);
        LevelData* next = ProfileInPlay().data.level.GetLevelData(game.level + 1);
        if (next && next->saveData->state == ToInt(LEVEL_STATE::CLOSE)) {
            next->saveData->state = ToInt(LEVEL_STATE::OPEN);
        }
        Shop::CheckOpenBall();
    }
    const int stars = StarCount(game);
    levelData->prevStarCount = save.star;
    if (stars > save.star) save.star = stars;
    SetEnableAdsSplash(game.level, false);
    // A win is written at the end of its frame even when it changed nothing stored.
    ProfileInPlay().MarkChanged();
}

void SetEnableAdsSplash(bool isEnable) {
    if (Hooks().currentGame) SetEnableAdsSplash(Hooks().currentGame().level, isEnable);
}

void SetEnableAdsSplash(int level, bool isEnable) {
    LevelData* levelData = ProfileInPlay().data.level.GetLevelData(level);
    if (!levelData) return;
    if (levelData->saveData->enableAdsSplash != isEnable) ProfileInPlay().MarkChanged();
    levelData->saveData->enableAdsSplash = isEnable;
    m_eventChangeEnableSplashAds.Invoke();
}

}  // namespace Level

namespace Reward {

int ClearRewardProgress() {
    const SaveUserData* user = ProfileInPlay().data.user.userData.saveData;
    return user ? user->clearLevel - MetaConst::clearsPerBonus * user->rewardClearLevel : 0;
}

bool CanGetClearReward() {
    return ClearRewardProgress() >= MetaConst::clearsPerBonus &&
           ProfileInPlay().data.level.GetClearRewardData(
               ProfileInPlay().data.user.userData.saveData->rewardClearLevel) != nullptr;
}

// Refuses a bonus not yet earned (a double tap must not pay ahead) or beyond the table.
Receipt GetClearReward() {
    Receipt receipt;
    if (!CanGetClearReward()) return receipt;
    SaveUserData& user = *ProfileInPlay().data.user.userData.saveData;
    const ClearRewardData* reward = ProfileInPlay().data.level.GetClearRewardData(user.rewardClearLevel);
    if (reward->type == ToInt(REWARD_TYPE::BALL)) {
        receipt = User::AddBall(reward->count);
    } else if (reward->type == ToInt(REWARD_TYPE::GEM)) {
        receipt = User::AddPrevGem(reward->count);
    } else if (reward->type == ToInt(REWARD_TYPE::ITEM)) {
        receipt = Item::AddItem(reward->itemIndex, reward->count);
    }
    user.rewardClearLevel = Caps::AddCapped(user.rewardClearLevel, 1, 0, Caps::kMaxTally);
    ProfileInPlay().MarkChanged();
    m_eventChangeRewardClearCount.Invoke();
    return receipt;
}

}  // namespace Reward
}  // namespace Controller
