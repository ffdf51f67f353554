// The timed work of GameManager: the fly-in wait, the advance, the continue, the clear, the death
// and the two shot timers.

#include "engine/scene/Node.h"
#include "game/balls/GameBallSide.h"
#include "game/board/GameBrickManager.h"
#include "game/board/GameEffectSide.h"
#include "game/effects/DeathBeatEffect.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameManager.h"

using engine::Sequence;

bool GameManager::HasGift() const { return m_play->giftCount > 0; }

bool GameManager::IsEffectPlaying() const { return m_effectManager != nullptr && m_effectManager->IsAnyEffect(); }

bool GameManager::HasBoardAppeared() const { return m_brickManager->HasFirstBrickLanded(); }

bool GameManager::IsBallCollectComplete() const { return m_ballManager->IsCollectComplete(); }

Sequence GameManager::SpeedUpTimer() {
    co_await engine::WaitScaledSeconds(kSpeedUpSec);
    ShowObject(m_objSpeedUp, true);
    m_ballManager->SpeedUp();
    m_coroutineRetrieveGuide = StartSequence(RetrieveHintTimer());
}

Sequence GameManager::RetrieveHintTimer() {
    co_await engine::WaitScaledSeconds(kRetrieveHintSec);
    ShowObject(m_objRetrieveBallGuide, true);
}

Sequence GameManager::FirstEffect() {
    m_ballManager->SetFirst();
    m_brickManager->SetFirstBrick();
    // The board's test, not the fly-in's handle (which ends a frame after the last landing).
    co_await engine::WaitUntil<&GameManager::HasBoardAppeared>(this);
    co_await engine::WaitScaledSeconds(0.5f);
    Apply(GAME_FACT::BOARD_APPEARED);
}

Sequence GameManager::WaitEffect() {
    co_await engine::WaitWhile<&GameManager::IsEffectPlaying>(this);
    co_await engine::WaitUntil<&GameManager::IsBallCollectComplete>(this);
    CheckGift();
    co_await engine::WaitWhile<&GameManager::HasGift>(this);
}

Sequence GameManager::NextRoundSequence() {
    StopTimers();
    co_await engine::WaitFor(StartSequence(WaitEffect()));
    if (m_play->brickCombo > 20) {
        // Over the board without dimming or blocking: the next round goes on beneath it.
        IngameMeta::Get().openPopup({"Exclamation", m_play->brickCombo, 0.0f, false, true});
    }
    m_lastShotGem = m_play->roundGem;
    m_play->roundGem = 0;
    m_brickManager->SetNextRound();
    m_ballManager->SetNextRound();
}

Sequence GameManager::UseItemSequence() {
    co_await engine::WaitFor(StartSequence(WaitEffect()));
    Apply(GAME_FACT::ITEM_DONE);
}

Sequence GameManager::Retry() {
    co_await engine::WaitScaledSeconds(0.15f);
    for (int i = 0; i < 3; ++i) {
        if (m_brickManager->RemoveLastLine(false)) {
            IngameMeta::Get().playEffect("BuffTouch");
            co_await engine::WaitScaledSeconds(0.2f);
        }
    }
    Apply(GAME_FACT::RETRY_DONE);
}

Sequence GameManager::Clear() {
    StopTimers();
    m_ballManager->RetrieveBall();
    IngameMeta::Get().setBgmVolume(0.5f);
    co_await engine::WaitScaledSeconds(0.5f);
    co_await engine::WaitFor(StartSequence(WaitEffect()));
    CheckOpenBall();
}

// The beat, then the offer or the end. The beat only draws, so a game plays the same without it.
Sequence GameManager::Die() {
    if (m_deathBeat != nullptr) co_await engine::WaitFor(m_deathBeat->StartBeat());
    if (m_play->m_state != GAME_STATE::DIE) co_return;
    auto& meta = IngameMeta::Get();
    if (m_play->isEnableContinueAds || m_play->continueGemCount < static_cast<int>(m_play->arrayContinueGem.size())) {
        meta.openPopup({"Continue"});
        co_return;
    }
    meta.openPopup({"Result"});
    meta.analytics("level_fail", m_play->level);
    meta.setEnableAdsSplash(true);
}
