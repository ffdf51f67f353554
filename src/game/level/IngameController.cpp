#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

namespace {

// Single precision, halves to the even neighbour (the default rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

namespace Data {

namespace {
LevelInPlay* g_play = nullptr;
}  // namespace

LevelInPlay& Play() {
    static LevelInPlay standIn;
    return g_play != nullptr ? *g_play : standIn;
}

void SetPlay(LevelInPlay* play) { g_play = play; }

}  // namespace Data

namespace Controller {

void Ingame::SetLevel(int level) { Data::Play().level = std::min(level, IngameMeta::Get().lastLevel()); }

bool Ingame::InitData() {
    if (!Data::Brick::IsLoaded()) Data::Brick::Load();
    auto map = Table::Map::GetTableMap(Data::Play().level);
    auto& meta = IngameMeta::Get();
    Data::Play().isFirstClearMap = meta.isLevelFirstClear(Data::Play().level);
    Data::Play().brickCombo = 0;
    // The turning buffs sweep from the middle at every start, so a game depends on its seed alone.
    Data::Play().random90 = 0;
    Data::Play().random360 = 0;
    SetFreeItemState();
    if (map) {
        SetBlockData(*map);
    } else {
        ClearBoard();
    }
    Data::Play().isMapValid = map.has_value();
    SetScoreStarPoint();
    SetScore(0);
    Data::Play().addBallWithBuff = 0;
    SetGiftCount(0);
    Data::Play().enableAddBallWithItem = false;
    Data::Play().enableAddBallWithAds = false;
    Data::Play().enableGoldenAim = false;
    SetSplash(false, false);
    SetSplashEnergy(0);
    InitContinueCount();
    return map.has_value();
}

void Ingame::ChangeState(GAME_STATE state) {
    s_pendingStates.push_back(state);
    if (s_isChangingState) return;
    s_isChangingState = true;
    while (!s_pendingStates.empty()) {
        const GameStateChange change{Data::Play().m_state, s_pendingStates.front()};
        s_pendingStates.pop_front();
        Data::Play().m_state = change.to;
        BF_LOG("State = %s", GameStateName(change.to));
        m_eventChangeGameState.Invoke(change);
    }
    s_isChangingState = false;
}

void Ingame::ResetStateQueue() { s_pendingStates.clear(); }

void Ingame::SetScore(int n) {
    Data::Play().score = n;
    m_eventChangeScore.Invoke();
}
void Ingame::AddScore(int n) { SetScore(Data::Play().score + n); }
void Ingame::SetGiftCount(int n) {
    Data::Play().giftCount = n;
    m_eventChangeGiftCount.Invoke();
}
void Ingame::AddGiftCount(int n) { SetGiftCount(Data::Play().giftCount + n); }
void Ingame::SetGemCount(int n) {
    Data::Play().gemCount = n;
    m_eventChangeGemCount.Invoke();
}
void Ingame::AddGemCount(int n) { SetGemCount(Data::Play().gemCount + n); }
void Ingame::SetRoundGem(int n) { Data::Play().roundGem = n; }
void Ingame::AddRoundGem(int n) { Data::Play().roundGem += n; }

void Ingame::SetSplash(bool isEnable, bool isAds) {
    auto& meta = IngameMeta::Get();
    if (isAds) {
        if (isEnable) {
            meta.countSplashUse();
            meta.setEnableAdsSplash(false);
        }
        Data::Play().enableSplash = isEnable;
    } else if (isEnable && Data::Play().splashEnergyCount >= ConstData::splashEnergyMaxCount) {
        SetSplashEnergy(0);
        meta.countSplashUse();
        Data::Play().enableSplash = true;
    } else {
        Data::Play().enableSplash = false;
    }
    m_eventChangeSplash.Invoke();
}

void Ingame::SetSplashEnergy(int n) {
    Data::Play().splashEnergyCount = n;
    m_eventChangeSplash.Invoke();
}

void Ingame::AddSplashEnergy() {
    Data::Play().splashEnergyCount = std::min(Data::Play().splashEnergyCount + 1, ConstData::splashEnergyMaxCount);
    IngameMeta::Get().setEnableAdsSplash(false);
    m_eventChangeSplash.Invoke();
}

void Ingame::SetAddBallWithItem(bool b) { Data::Play().enableAddBallWithItem = b; }
void Ingame::SetAddBallWithAds(bool b) { Data::Play().enableAddBallWithAds = b; }
void Ingame::SetGoldenAim(bool b) { Data::Play().enableGoldenAim = b; }
void Ingame::SetBuffBall(int n) { Data::Play().addBallWithBuff = n; }
void Ingame::AddBuffBall(int n) { Data::Play().addBallWithBuff += n; }

void Ingame::SetBrickType(BRICK_TYPE type) {
    IngameMeta::Get().saveBrickPalette(type);
    m_eventChangeBrick.Invoke();
}
BRICK_TYPE Ingame::GetBrickType() { return IngameMeta::Get().brickPalette(); }

void Ingame::Continue(bool isAds) {
    if (isAds) {
        Data::Play().isEnableContinueAds = false;
    } else {
        ++Data::Play().continueGemCount;
    }
}

void Ingame::InitContinueCount() {
    Data::Play().continueGemCount = 0;
    Data::Play().isEnableContinueAds = true;
}

void Ingame::SetFreeItemState() {
    auto row = IngameMeta::Get().freeItemOfLevel(Data::Play().level);
    Data::Play().freeItemInfo.reset();
    if (row) Data::Play().freeItemInfo = FreeItemInfo(row->type, row->count);
}

void Ingame::UseFreeItem(ITEM_TYPE type) {
    auto& info = Data::Play().freeItemInfo;
    if (!info || info->type != type || info->state != FREE_ITEM_STATE::ENABLE_FREE) return;
    // The table's count is the number of free uses: count them down (a count above 1 would
    // otherwise never run out).
    --info->count;
    if (info->count <= 0) info->state = FREE_ITEM_STATE::NOT_FREE;
    m_eventChangeFreeItem.Invoke();
}

void Ingame::SetScoreStarPoint() {
    long n = 0;
    for (const GameBrickData* b : Data::Play().board.m_listMissionBrick) n += b->IsUnbreakableKind() ? 0 : 1;
    const float top = static_cast<float>(5 * n * (n + 1));
    Data::Play().maxStarScore = RoundHalfEven(top * (ConstData::threeStarScoreRate / 100.0f));
    Data::Play().secondStarScore = RoundHalfEven(top * (ConstData::twoStarScoreRate / 100.0f));
}

void Ingame::ClearBoard() { Data::Play().board.Clear(); }

void Ingame::SetBlockData(const TableMap& map) { Data::Play().board.Load(map); }

void Ingame::CreateBigBrickData(GameBrickData& brick) { Data::Play().board.CreateBigBrickData(brick); }

}  // namespace Controller
