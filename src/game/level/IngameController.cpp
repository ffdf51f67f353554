#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "game/content/BrickInk.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

namespace {

// Single precision, halves to the even neighbour (the default rounding mode).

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

void ReleasePlay(const LevelInPlay* play) {
    if (g_play == play) g_play = nullptr;
}

}  // namespace Data

namespace Controller {

void Ingame::SetLevel(Play& play, int level) { play.level = std::min(level, IngameMeta::Get().lastLevel()); }

bool Ingame::InitData(Play& play) {
    if (!Data::Brick::IsLoaded()) Data::Brick::Load();
    if (!BrickInk::IsLoaded()) BrickInk::Load();
    auto map = Table::Map::GetTableMap(play.level);
    auto& meta = IngameMeta::Get();
    play.isFirstClearMap = meta.isLevelFirstClear(play.level);
    play.brickCombo = 0;
    // The turning buffs sweep from the middle at every start, so a game depends on its seed alone.
    play.random90 = 0;
    play.random360 = 0;
    SetFreeItemState(play);
    if (map) {
        SetBlockData(play, *map);
    } else {
        ClearBoard(play);
    }
    play.isMapValid = map.has_value();
    SetScoreStarPoint(play);
    SetScore(play, 0);
    play.addBallWithBuff = 0;
    SetGiftCount(play, 0);
    play.enableAddBallWithItem = false;
    play.enableAddBallWithAds = false;
    play.enableGoldenAim = false;
    SetSplash(play, false, false);
    SetSplashEnergy(play, 0);
    InitContinueCount(play);
    return map.has_value();
}

void Ingame::ChangeState(Play& play, GAME_STATE state) {
    s_pendingStates.push_back({&play, state});
    if (s_isChangingState) return;
    s_isChangingState = true;
    while (!s_pendingStates.empty()) {
        const PendingState next = s_pendingStates.front();
        s_pendingStates.pop_front();
        const GameStateChange change{next.play->m_state, next.state};
        next.play->m_state = change.to;
        BF_LOG("State = %s", GameStateName(change.to));
        m_eventChangeGameState.Invoke(change);
    }
    s_isChangingState = false;
}

void Ingame::ResetStateQueue() { s_pendingStates.clear(); }

void Ingame::SetScore(Play& play, int n) {
    const CountChange change{play.score, n};
    play.score = n;
    m_eventChangeScore.Invoke(change);
}
void Ingame::AddScore(Play& play, int n) { SetScore(play, play.score + n); }
void Ingame::SetGiftCount(Play& play, int n) {
    const CountChange change{play.giftCount, n};
    play.giftCount = n;
    m_eventChangeGiftCount.Invoke(change);
}
void Ingame::AddGiftCount(Play& play, int n) { SetGiftCount(play, play.giftCount + n); }
void Ingame::SetGemCount(Play& play, int n) {
    const CountChange change{play.gemCount, n};
    play.gemCount = n;
    m_eventChangeGemCount.Invoke(change);
}
void Ingame::AddGemCount(Play& play, int n) { SetGemCount(play, play.gemCount + n); }
void Ingame::SetRoundGem(Play& play, int n) { play.roundGem = n; }
void Ingame::AddRoundGem(Play& play, int n) { play.roundGem += n; }

void Ingame::SetSplash(Play& play, bool isEnable, bool isAds) {
    auto& meta = IngameMeta::Get();
    if (isAds) {
        if (isEnable) {
            meta.countSplashUse();
            meta.setEnableAdsSplash(false);
        }
        play.enableSplash = isEnable;
    } else if (isEnable && play.splashEnergyCount >= ConstData::splashEnergyMaxCount) {
        SetSplashEnergy(play, 0);
        meta.countSplashUse();
        play.enableSplash = true;
    } else {
        play.enableSplash = false;
    }
    m_eventChangeSplash.Invoke();
}

void Ingame::SetSplashEnergy(Play& play, int n) {
    play.splashEnergyCount = n;
    m_eventChangeSplash.Invoke();
}

void Ingame::AddSplashEnergy(Play& play) {
    play.splashEnergyCount = std::min(play.splashEnergyCount + 1, ConstData::splashEnergyMaxCount);
    IngameMeta::Get().setEnableAdsSplash(false);
    m_eventChangeSplash.Invoke();
}

void Ingame::SetAddBallWithItem(Play& play, bool b) { play.enableAddBallWithItem = b; }
void Ingame::SetAddBallWithAds(Play& play, bool b) { play.enableAddBallWithAds = b; }
void Ingame::SetGoldenAim(Play& play, bool b) { play.enableGoldenAim = b; }
void Ingame::SetBuffBall(Play& play, int n) { play.addBallWithBuff = n; }
void Ingame::AddBuffBall(Play& play, int n) { play.addBallWithBuff += n; }

void Ingame::SetBrickType(BRICK_TYPE type) {
    IngameMeta::Get().saveBrickPalette(type);
    m_eventChangeBrick.Invoke();
}
BRICK_TYPE Ingame::GetBrickType() { return IngameMeta::Get().brickPalette(); }

void Ingame::Continue(Play& play, bool isAds) {
    if (isAds) {
        play.isEnableContinueAds = false;
    } else {
        ++play.continueGemCount;
    }
}

void Ingame::InitContinueCount(Play& play) {
    play.continueGemCount = 0;
    play.isEnableContinueAds = true;
}

void Ingame::SetFreeItemState(Play& play) {
    auto row = IngameMeta::Get().freeItemOfLevel(play.level);
    play.freeItemInfo.reset();
    if (row) play.freeItemInfo = FreeItemInfo(row->type, row->count);
}

void Ingame::UseFreeItem(Play& play, ITEM_TYPE type) {
    auto& info = play.freeItemInfo;
    if (!info || info->type != type || info->state != FREE_ITEM_STATE::ENABLE_FREE) return;
    // The table's count is the number of free uses: count them down (a count above 1 would
    // otherwise never run out).
    --info->count;
    if (info->count <= 0) info->state = FREE_ITEM_STATE::NOT_FREE;
    m_eventChangeFreeItem.Invoke();
}

void Ingame::SetScoreStarPoint(Play& play) {
    long n = 0;
    for (const GameBrickData* b : play.board.m_listMissionBrick) n += b->IsUnbreakableKind() ? 0 : 1;
    const float top = static_cast<float>(5 * n * (n + 1));
    play.maxStarScore = engine::RoundHalfEven(top * (ConstData::threeStarScoreRate / 100.0f));
    play.secondStarScore = engine::RoundHalfEven(top * (ConstData::twoStarScoreRate / 100.0f));
}

void Ingame::ClearBoard(Play& play) { play.board.Clear(); }

void Ingame::SetBlockData(Play& play, const TableMap& map) { play.board.Load(map); }

void Ingame::CreateBigBrickData(Play& play, GameBrickData& brick) { play.board.CreateBigBrickData(brick); }

}  // namespace Controller
