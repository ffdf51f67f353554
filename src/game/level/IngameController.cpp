#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

namespace {

using Data::Ingame;

// Single precision, halves to the even neighbour (the default rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

namespace Controller {

void Ingame::SetLevel(int level) { Data::Ingame::level = std::min(level, IngameMeta::Get().lastLevel()); }

bool Ingame::InitData() {
    if (!Data::Brick::IsLoaded()) Data::Brick::Load();
    auto map = Table::Map::GetTableMap(Data::Ingame::level);
    auto& meta = IngameMeta::Get();
    Data::Ingame::isFirstClearMap = meta.isLevelFirstClear(Data::Ingame::level);
    Data::Ingame::brickCombo = 0;
    // The turning buffs sweep from the middle at every start, so a game depends on its seed alone.
    Data::Ingame::random90 = 0;
    Data::Ingame::random360 = 0;
    SetFreeItemState();
    if (map) {
        SetBlockData(*map);
    } else {
        ClearBoard();
    }
    Data::Ingame::isMapValid = map.has_value();
    SetScoreStarPoint();
    SetScore(0);
    Data::Ingame::addBallWithBuff = 0;
    SetGiftCount(0);
    Data::Ingame::enableAddBallWithItem = false;
    Data::Ingame::enableAddBallWithAds = false;
    Data::Ingame::enableGoldenAim = false;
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
        const GameStateChange change{Data::Ingame::m_state, s_pendingStates.front()};
        s_pendingStates.pop_front();
        Data::Ingame::m_state = change.to;
        BF_LOG("State = %s", GameStateName(change.to));
        m_eventChangeGameState.Invoke(change);
    }
    s_isChangingState = false;
}

void Ingame::ResetStateQueue() { s_pendingStates.clear(); }

void Ingame::SetScore(int n) {
    Data::Ingame::score = n;
    m_eventChangeScore.Invoke();
}
void Ingame::AddScore(int n) { SetScore(Data::Ingame::score + n); }
void Ingame::SetGiftCount(int n) {
    Data::Ingame::giftCount = n;
    m_eventChangeGiftCount.Invoke();
}
void Ingame::AddGiftCount(int n) { SetGiftCount(Data::Ingame::giftCount + n); }
void Ingame::SetGemCount(int n) {
    Data::Ingame::gemCount = n;
    m_eventChangeGemCount.Invoke();
}
void Ingame::AddGemCount(int n) { SetGemCount(Data::Ingame::gemCount + n); }
void Ingame::SetRoundGem(int n) { Data::Ingame::roundGem = n; }
void Ingame::AddRoundGem(int n) { Data::Ingame::roundGem += n; }

void Ingame::SetSplash(bool isEnable, bool isAds) {
    auto& meta = IngameMeta::Get();
    if (isAds) {
        if (isEnable) {
            meta.countSplashUse();
            meta.setEnableAdsSplash(false);
        }
        Data::Ingame::enableSplash = isEnable;
    } else if (isEnable && Data::Ingame::splashEnergyCount >= ConstData::splashEnergyMaxCount) {
        SetSplashEnergy(0);
        meta.countSplashUse();
        Data::Ingame::enableSplash = true;
    } else {
        Data::Ingame::enableSplash = false;
    }
    m_eventChangeSplash.Invoke();
}

void Ingame::SetSplashEnergy(int n) {
    Data::Ingame::splashEnergyCount = n;
    m_eventChangeSplash.Invoke();
}

void Ingame::AddSplashEnergy() {
    Data::Ingame::splashEnergyCount = std::min(Data::Ingame::splashEnergyCount + 1, ConstData::splashEnergyMaxCount);
    IngameMeta::Get().setEnableAdsSplash(false);
    m_eventChangeSplash.Invoke();
}

void Ingame::SetAddBallWithItem(bool b) { Data::Ingame::enableAddBallWithItem = b; }
void Ingame::SetAddBallWithAds(bool b) { Data::Ingame::enableAddBallWithAds = b; }
void Ingame::SetGoldenAim(bool b) { Data::Ingame::enableGoldenAim = b; }
void Ingame::SetBuffBall(int n) { Data::Ingame::addBallWithBuff = n; }
void Ingame::AddBuffBall(int n) { Data::Ingame::addBallWithBuff += n; }

void Ingame::SetBrickType(BRICK_TYPE type) {
    IngameMeta::Get().saveBrickPalette(type);
    m_eventChangeBrick.Invoke();
}
BRICK_TYPE Ingame::GetBrickType() { return IngameMeta::Get().brickPalette(); }

void Ingame::Continue(bool isAds) {
    if (isAds) {
        Data::Ingame::isEnableContinueAds = false;
    } else {
        ++Data::Ingame::continueGemCount;
    }
}

void Ingame::InitContinueCount() {
    Data::Ingame::continueGemCount = 0;
    Data::Ingame::isEnableContinueAds = true;
}

void Ingame::SetFreeItemState() {
    auto row = IngameMeta::Get().freeItemOfLevel(Data::Ingame::level);
    Data::Ingame::freeItemInfo.reset();
    if (row) Data::Ingame::freeItemInfo = FreeItemInfo(row->type, row->count);
}

void Ingame::UseFreeItem(ITEM_TYPE type) {
    auto& info = Data::Ingame::freeItemInfo;
    if (!info || info->type != type || info->state != FREE_ITEM_STATE::ENABLE_FREE) return;
    // The table's count is the number of free uses: count them down (a count above 1 would
    // otherwise never run out).
    --info->count;
    if (info->count <= 0) info->state = FREE_ITEM_STATE::NOT_FREE;
    m_eventChangeFreeItem.Invoke();
}

void Ingame::SetScoreStarPoint() {
    long n = 0;
    for (const GameBrickData* b : Data::Ingame::board.m_listMissionBrick) n += b->IsUnbreakableKind() ? 0 : 1;
    const float top = static_cast<float>(5 * n * (n + 1));
    Data::Ingame::maxStarScore = RoundHalfEven(top * (ConstData::threeStarScoreRate / 100.0f));
    Data::Ingame::secondStarScore = RoundHalfEven(top * (ConstData::twoStarScoreRate / 100.0f));
}

void Ingame::ClearBoard() { Data::Ingame::board.Clear(); }

void Ingame::SetBlockData(const TableMap& map) { Data::Ingame::board.Load(map); }

void Ingame::CreateBigBrickData(GameBrickData& brick) { Data::Ingame::board.CreateBigBrickData(brick); }

}  // namespace Controller
