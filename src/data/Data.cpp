#include "data/Data.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "data/GameTypes.h"
#include "data/Save.h"
#include "data/Table.h"

std::string AchievementGameServiceData::GetID() const {
#if defined(__ANDROID__)
    return aos_id;
#else
    return ios_id;
#endif
}

float BallData::GetRadius(int size) {
    if (size == 1) return MetaConst::ballSmallRadius;
    if (size == 3) return MetaConst::ballLargeRadius;
    return MetaConst::ballMediumRadius;
}

namespace {

std::vector<AchievementData> BuildAchievements(ProfileDocuments& docs) {
    std::vector<AchievementData> out;
    for (const auto& row : Table::Achievement::tableAchievements) {
        SaveAchievement& save = docs.achievement.GetSaveAchievement(row.index);
        out.push_back({row.index, row.index, row.type,
                       ProfileData::Achievement::RewardState(row.type, row.complete, save), row.complete, row.reward,
                       row.translate, &save});
    }
    return out;
}

std::vector<AchievementGameServiceData> BuildGameServices() {
    std::vector<AchievementGameServiceData> out;
    out.reserve(Table::Achievement::tableAchievementGameServices.size());
    for (const auto& row : Table::Achievement::tableAchievementGameServices) {
        out.push_back({row.index, row.ios_id, row.aos_id, row.level});
    }
    return out;
}

std::vector<BallData> BuildBalls(ProfileDocuments& docs) {
    std::vector<BallData> out;
    for (const auto& row : Table::Ball::tableBalls) {
        SaveBall& save = docs.ball.GetSaveBall(row.index);
        out.push_back({row.index, row.require_gemstone, row.size, BallData::GetRadius(row.size), row.require_level,
                       row.optionball_count, false, &save});
    }
    if (!out.empty() && out.front().saveData->state == ToInt(BALL_STATE::CLOSE)) {
        out.front().saveData->state = ToInt(BALL_STATE::GET);
    }
    return out;
}

std::vector<ItemData> BuildItems(ProfileDocuments& docs) {
    std::vector<ItemData> out;
    auto& saves = docs.item.itemSaves;
    for (const auto& row : Table::Item::tableItems) {
        SaveItem* save = nullptr;
        for (auto& s : saves) {
            if (s.index == row.index) {
                save = &s;
                break;
            }
        }
        if (save == nullptr) save = &saves.emplace_back(SaveItem{row.index, row.count, 0});
        out.push_back({row.index, row.index, row.price, row.name, row.explain, save});
    }
    return out;
}

// The level after the last cleared one is open: the first level not COMPLETE becomes OPEN
// unless an OPEN level comes before it.
void RepairOpenLevel(std::vector<LevelData>& levels) {
    for (auto& level : levels) {
        if (level.saveData->state == ToInt(LEVEL_STATE::OPEN)) return;
        if (level.saveData->state == ToInt(LEVEL_STATE::CLOSE)) {
            level.saveData->state = ToInt(LEVEL_STATE::OPEN);
            return;
        }
    }
}

std::vector<LevelData> BuildLevels(ProfileDocuments& docs) {
    auto& saves = docs.level.levels;
    std::unordered_map<int, SaveLevel*> byLevel;
    for (auto& s : saves) byLevel.emplace(s.level, &s);  // a duplicate keeps the first record
    std::vector<LevelData> out;
    out.reserve(MetaConst::levelCount);
    for (int level = 1; level <= MetaConst::levelCount; ++level) {
        const auto it = byLevel.find(level);
        SaveLevel* save = it != byLevel.end() ? it->second : &saves.emplace_back(SaveLevel{level, 0, 0, false});
        out.push_back({level, 0, save});
    }
    RepairOpenLevel(out);
    return out;
}

std::vector<PlayTimeData> BuildPlayTimes(ProfileDocuments& docs) {
    std::vector<PlayTimeData> out;
    for (const auto& row : Table::PlayTime::tablePlayTimes) {
        SavePlayTime& save = docs.playTime.GetSavePlayTime(row.index);
        // The counter restarts at 0 with the process, so an unclaimed reward must be earned again.
        if (save.state == ToInt(REWARD_STATE::ENABLE_REWARD)) save.state = ToInt(REWARD_STATE::WAIT);
        out.push_back({row.index, row.complete_time, row.reward, &save});
    }
    return out;
}

template <class Out, class Row, class Fn>
std::vector<Out> Copy(const std::vector<Row>& rows, Fn fn) {
    std::vector<Out> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back(fn(row));
    return out;
}

template <class Vec, class Pred>
auto* FindIf(Vec& v, Pred pred) {
    for (auto& r : v) {
        if (pred(r)) return &r;
    }
    return static_cast<typename Vec::value_type*>(nullptr);
}

}  // namespace

void ProfileData::Build(ProfileDocuments& docs) {
    achievement.achievementDatas = BuildAchievements(docs);
    achievement.achievementGameServiceDatas = BuildGameServices();
    ball.ballDatas = BuildBalls(docs);
    dailyBonus.dailyBonusData = {&docs.dailyBonus.saveDailyBonus};
    dailyBonus.dailyBonusRewardDatas =
        Copy<DailyBonusRewardData>(Table::DailyBonus::dailyBonus, [](const TableDailyBonus& r) {
            return DailyBonusRewardData{r.index, r.reward_count};
        });
    dailyFree.dailyFreeData = {&docs.dailyFree.saveDailyFree};
    dailyFree.dailyFreeRewardDatas =
        Copy<DailyFreeRewardData>(Table::Reward::tableDailyFreeRewards, [](const TableDailyFreeReward& r) {
            return DailyFreeRewardData{r.index, r.reward_count};
        });
    freeItem.freeItemLevelDatas = Copy<FreeItemLevelData>(Table::FreeItem::tableFreeItems, [](const TableFreeItem& r) {
        return FreeItemLevelData{r.level, r.type, r.count};
    });
    item.items = BuildItems(docs);
    level.levelDatas = BuildLevels(docs);
    level.clearRewardDatas = Copy<ClearRewardData>(Table::Reward::tableClearRewards, [](const TableClearReward& r) {
        return ClearRewardData{r.index, r.reward_type, r.reward_item, r.reward_count};
    });
    playTime.playTimeDatas = BuildPlayTimes(docs);
    setting.settingData = {&docs.setting.saveSetting};
    user.userData = {&docs.userData.userSave, &docs.userData.localUserData};
}

int ProfileData::Achievement::RewardState(int repeat, int complete, const SaveAchievement& save) {
    if (repeat == ToInt(ACHIEVEMENT_REPREAT_TYPE::DAILY)) {
        if (save.rewardCount >= 1) return ToInt(REWARD_STATE::COMPLETE);
        return save.achievementCount >= complete ? ToInt(REWARD_STATE::ENABLE_REWARD) : ToInt(REWARD_STATE::WAIT);
    }
    if (repeat == ToInt(ACHIEVEMENT_REPREAT_TYPE::REPEAT)) {
        // 64-bit so that a large count or claim number cannot overflow the comparison.
        const long long left =
            static_cast<long long>(save.achievementCount) - static_cast<long long>(complete) * save.rewardCount;
        return left >= complete ? ToInt(REWARD_STATE::ENABLE_REWARD) : ToInt(REWARD_STATE::WAIT);
    }
    return ToInt(REWARD_STATE::WAIT);
}

AchievementData* ProfileData::Achievement::GetAchievementData(int type) {
    return FindIf(achievementDatas, [type](const AchievementData& a) { return a.type == type; });
}
BallData* ProfileData::Ball::GetBallData(int index) {
    return FindIf(ballDatas, [index](const BallData& b) { return b.index == index; });
}
BallData* ProfileData::Ball::GetSelectBall() {
    return FindIf(ballDatas, [](const BallData& b) { return b.saveData->isSelect; });
}
DailyBonusRewardData* ProfileData::DailyBonus::GetDailyBonusReward(int index) {
    return FindIf(dailyBonusRewardDatas, [index](const DailyBonusRewardData& r) { return r.index == index; });
}
DailyFreeRewardData* ProfileData::DailyFree::GetDailyFreeRewardData(int index) {
    return FindIf(dailyFreeRewardDatas, [index](const DailyFreeRewardData& r) { return r.index == index; });
}
FreeItemLevelData* ProfileData::FreeItem::GetFreeItemLevelData(int level) {
    return FindIf(freeItemLevelDatas, [level](const FreeItemLevelData& r) { return r.level == level; });
}
ItemData* ProfileData::Item::GetItemData(int type) {
    return FindIf(items, [type](const ItemData& r) { return r.type == type; });
}
PlayTimeData* ProfileData::PlayTime::GetPlayTimeData(int index) {
    return FindIf(playTimeDatas, [index](const PlayTimeData& r) { return r.index == index; });
}
ClearRewardData* ProfileData::Level::GetClearRewardData(int index) {
    return FindIf(clearRewardDatas, [index](const ClearRewardData& r) { return r.index == index; });
}

LevelData* ProfileData::Level::GetLevelData(int level) {
    if (level < 1 || level > static_cast<int>(levelDatas.size())) return nullptr;
    return &levelDatas[static_cast<std::size_t>(level - 1)];
}

LevelData* ProfileData::Level::GetLastOpenLevelData() {
    for (auto& l : levelDatas) {
        if (l.saveData->state == ToInt(LEVEL_STATE::OPEN)) return &l;
    }
    return levelDatas.empty() ? nullptr : &levelDatas.back();
}

LevelData* ProfileData::Level::GetLastClearLevelData() {
    for (auto it = levelDatas.rbegin(); it != levelDatas.rend(); ++it) {
        if (it->saveData->state == ToInt(LEVEL_STATE::COMPLETE)) return &*it;
    }
    return levelDatas.empty() ? nullptr : &levelDatas.front();
}
