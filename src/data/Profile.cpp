#include "data/Profile.h"

#include <unordered_map>

#include "engine/core/Log.h"

Profile::Profile(const Profile& other) : save(other.save), data(other.data), m_sandbox(true) { Repoint(); }

// The copied records still point into the original's documents: each takes the record of its own
// documents that the build would have given it (the first with its index or level).
void Profile::Repoint() {
    for (auto& a : data.achievement.achievementDatas) a.saveData = &save.achievement.GetSaveAchievement(a.index);
    for (auto& b : data.ball.ballDatas) b.saveData = &save.ball.GetSaveBall(b.index);
    for (auto& item : data.item.items) {
        item.saveData = nullptr;
        for (auto& s : save.item.itemSaves) {
            if (s.index == item.index) {
                item.saveData = &s;
                break;
            }
        }
    }
    std::unordered_map<int, SaveLevel*> byLevel;
    for (auto& s : save.level.levels) byLevel.emplace(s.level, &s);
    for (auto& l : data.level.levelDatas) {
        const auto it = byLevel.find(l.level);
        l.saveData = it != byLevel.end() ? it->second : nullptr;
    }
    for (auto& p : data.playTime.playTimeDatas) p.saveData = &save.playTime.GetSavePlayTime(p.index);
    if (data.dailyBonus.dailyBonusData.saveData)
        data.dailyBonus.dailyBonusData.saveData = &save.dailyBonus.saveDailyBonus;
    if (data.dailyFree.dailyFreeData.saveData) data.dailyFree.dailyFreeData.saveData = &save.dailyFree.saveDailyFree;
    if (data.setting.settingData.saveData) data.setting.settingData.saveData = &save.setting.saveSetting;
    if (data.user.userData.saveData) data.user.userData.saveData = &save.userData.userSave;
    if (data.user.userData.saveLocalData) data.user.userData.saveLocalData = &save.userData.localUserData;
}

void Profile::Load() {
    Save::Load(save);
    Build();
}

bool Profile::SaveData() {
    m_changed = false;
    if (m_sandbox) return true;
    if (!Save::Write(save)) {
        // The documents stay in memory and in the store, so the next save point writes them all.
        if (!m_saveFailing) {
            BF_LOG_ERROR(
                "save: the preferences could not be written to storage; progress is kept and saving is "
                "tried again at the next save point");
            m_saveFailing = true;
            Save::SaveFailedEvent().Invoke();
        }
        return false;
    }
    if (m_saveFailing) BF_LOG_ERROR("save: writing to storage works again; nothing was lost");
    m_saveFailing = false;
    return true;
}

namespace {
Profile* g_inPlay = nullptr;
}

Profile& ProfileInPlay() {
    // Nothing bound (a tool or test that never loads a profile): an empty one, as before a load.
    static Profile unbound;
    return g_inPlay != nullptr ? *g_inPlay : unbound;
}

void BindProfileInPlay(Profile* profile) { g_inPlay = profile; }
