// The timed work of GameManager: the fly-in wait, the advance, the continue, the clear and the
// two shot timers.

#include "engine/scene/Node.h"
#include "game/balls/GameBallSide.h"
#include "game/board/GameBrickManager.h"
#include "game/effects/GameEffectSide.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameManager.h"

using Data::Ingame;
using engine::Sequence;

Sequence GameManager::SpeedUpTimer() {
    auto wait = engine::WaitSeconds(kSpeedUpSec);
    co_await wait;
    ShowObject(m_objSpeedUp, true);
    m_ballManager->SpeedUp();
    m_coroutineRetrieveGuide = StartSequence(RetrieveHintTimer());
}

Sequence GameManager::RetrieveHintTimer() {
    auto wait = engine::WaitSeconds(kRetrieveHintSec);
    co_await wait;
    ShowObject(m_objRetrieveBallGuide, true);
}

Sequence GameManager::FirstEffect() {
    m_ballManager->SetFirst();
    engine::SequenceHandle flyIn = m_brickManager->SetFirstBrick();
    auto waitFlyIn = engine::WaitFor(flyIn);
    co_await waitFlyIn;
    auto pause = engine::WaitSeconds(0.5f);
    co_await pause;
    Controller::Ingame::ChangeState(GAME_STATE::FIRST);
}

Sequence GameManager::WaitEffect() {
    std::function<bool()> effectsPlaying = [this] {
        return m_effectManager != nullptr && m_effectManager->IsAnyEffect();
    };
    auto waitEffects = engine::WaitWhile(effectsPlaying);
    co_await waitEffects;
    std::function<bool()> collected = [this] { return m_ballManager->IsCollectComplete(); };
    auto waitBalls = engine::WaitUntil(collected);
    co_await waitBalls;
    CheckGift();
    std::function<bool()> gifts = [] { return Ingame::giftCount > 0; };
    auto waitGifts = engine::WaitWhile(gifts);
    co_await waitGifts;
}

Sequence GameManager::NextRoundSequence() {
    StopTimers();
    engine::SequenceHandle effects = StartSequence(WaitEffect());
    auto waitEffects = engine::WaitFor(effects);
    co_await waitEffects;
    if (Ingame::brickCombo > 20) IngameMeta::Get().openPopup("Exclamation", Ingame::brickCombo);
    m_lastShotGem = Ingame::roundGem;
    Ingame::roundGem = 0;
    m_brickManager->SetNextRound();
    m_ballManager->SetNextRound();
}

Sequence GameManager::UseItemSequence() {
    engine::SequenceHandle effects = StartSequence(WaitEffect());
    auto waitEffects = engine::WaitFor(effects);
    co_await waitEffects;
    Controller::Ingame::ChangeState(GAME_STATE::READY);
}

Sequence GameManager::Retry() {
    auto first = engine::WaitSeconds(0.15f);
    co_await first;
    for (int i = 0; i < 3; ++i) {
        if (m_brickManager->RemoveLastLine(false)) {
            IngameMeta::Get().playEffect("BuffTouch");
            auto gap = engine::WaitSeconds(0.2f);
            co_await gap;
        }
    }
    if (Ingame::m_state != GAME_STATE::CLEAR) Controller::Ingame::ChangeState(GAME_STATE::READY);
}

Sequence GameManager::Clear() {
    StopTimers();
    m_ballManager->RetrieveBall();
    IngameMeta::Get().setBgmVolume(0.5f);
    auto pause = engine::WaitSeconds(0.5f);
    co_await pause;
    engine::SequenceHandle effects = StartSequence(WaitEffect());
    auto waitEffects = engine::WaitFor(effects);
    co_await waitEffects;
    CheckOpenBall();
}
