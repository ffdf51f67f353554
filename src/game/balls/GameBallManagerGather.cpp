// GameBallManager, second half: arrival and gathering, recall and undo, the counter, the markers,
// the add-ball sources and the ball look.
#include <algorithm>

#include "engine/app/Time.h"
#include "game/balls/BallDirectionLine.h"
#include "game/balls/BallLook.h"
#include "game/balls/GameBallEffects.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GameBallManager.h"
#include "game/balls/GameMoves.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "util/Move.h"
#include "util/Tween.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kSlideSpeed = 10.0f;
constexpr float kRecallSec = 0.4f;
constexpr float kPulseSec = 0.1f;
constexpr float kPulseScale = 1.5f;
constexpr float kSplashEffectSec = 1.5f;
constexpr float kChangeOriginSec = 0.6f;
constexpr float kCountOffset = 0.2f;
constexpr float kCountSideX = 2.0f;
// The counter sits just under the line the balls roll along: clear of the death row (where the
// brick stands at a death) and of the balls sliding in.
constexpr float kCountDropY = 0.3f;
}  // namespace

void GameBallManager::CallbackOnCollisionEnd(GameBallItem& ball, float posiX) {
    engine::Node* node = ball.GetNode();
    node->SetLocalPosition({posiX, 0, 0});
    const Vec3 world = node->Position();
    node->SetPosition({posiX, world.y, world.z});
    if (m_queueArriveBalls.empty()) {
        m_isArriveBall = true;
        const Vec3 p = node->Position();
        m_arriveBallPosi = {std::clamp(p.x, -kGatherClampX, kGatherClampX), m_transRootBall->Position().y, p.z};
        SetBallCountPosition(m_arriveBallPosi);
        SetArriveBall(true, m_arriveBallPosi);
        SumWaitAddBuffBall();
    }
    std::erase(m_listShotBalls, &ball);
    m_queueArriveBalls.push_back(&ball);
    if (!m_listShotBalls.empty()) {
        MoveArriveBall(&ball, false);
        return;
    }
    MoveArriveBall(&ball, m_queueWaitBalls.empty());
    if (!m_queueWaitBalls.empty()) return;
    m_startBallPosi = m_arriveBallPosi;
    if (m_actionBallArrive) m_actionBallArrive();
}

void GameBallManager::MoveArriveBall(GameBallItem* ball, bool isLast) {
    ball->GetNode()->SetActive(true);
    auto onArrive = [this, ball, isLast] {
        if (isLast) m_isCollectComplete = true;
        ChangeBallCount();
        ball->GetNode()->SetActive(false);
        ShowArriveEffect();
    };
    StopMove(ball);
    engine::Node* node = ball->GetNode();
    ball->m_moveHandle = StartSequence(Util::Move::MoveBySpeed(node, node->Position(), m_arriveBallPosi, true, false,
                                                               kSlideSpeed, EASING_TYPE::linear, onArrive));
}

void GameBallManager::MoveBallByTime(GameBallItem* ball, bool isLast) {
    engine::NodeRef ref(ball->GetNode());
    auto onArrive = [this, ref, isLast] {
        if (isLast) m_isCollectComplete = true;
        if (engine::Node* n = ref.Get()) {
            n->SetActive(false);
            ShowArriveEffect();
        }
    };
    StopMove(ball);
    ball->m_moveHandle = StartSequence(Util::Move::MoveByTime(ref, ball->GetNode()->Position(), m_startBallPosi, true,
                                                              kRecallSec, EASING_TYPE::linear, onArrive));
}

void GameBallManager::ShowArriveEffect() {
    if (m_coroutineArriveEffect.IsRunning()) return;
    m_coroutineArriveEffect = StartSequence(ArriveEffect());
}

engine::Sequence GameBallManager::ArriveEffect() {
    if (m_objArriveLight != nullptr) m_objArriveLight->SetActive(true);
    if (m_transdummyArriveBall != nullptr) {
        auto pulse = Util::Tween::TweenScalePingPong(m_transdummyArriveBall, {1, 1, 1}, {kPulseScale, kPulseScale, 1},
                                                     kPulseSec, false, EASING_TYPE::linear);
        const engine::SequenceHandle pulseRun = StartSequence(std::move(pulse));
        co_await engine::WaitFor(pulseRun);
    }
    if (m_objArriveLight != nullptr) m_objArriveLight->SetActive(false);
    m_coroutineArriveEffect = {};
}

void GameBallManager::CollectBall() {
    StopShot();
    while (!m_listShotBalls.empty()) {
        GameBallItem* ball = m_listShotBalls.front();
        m_listShotBalls.erase(m_listShotBalls.begin());
        m_queueArriveBalls.push_back(ball);
        ball->SetActivePhysics(false);
        MoveBallByTime(ball, m_listShotBalls.empty());
    }
    while (!m_queueWaitBalls.empty()) {
        GameBallItem* ball = m_queueWaitBalls.front();
        m_queueWaitBalls.pop_front();
        m_queueArriveBalls.push_back(ball);
        MoveBallByTime(ball, m_queueWaitBalls.empty());
    }
    // Straight into the wait queue: the recall moves are still showing and hide the balls.
    while (!m_queueArriveBalls.empty()) {
        m_queueWaitBalls.push_back(m_queueArriveBalls.front());
        m_queueArriveBalls.pop_front();
    }
    // Every ball now waits at the launch point, so the counter counts the wait queue there.
    m_isArriveBall = false;
    ChangeBallCount();
    SetBallCountPosition(m_startBallPosi);
    SetStartBall(true, m_startBallPosi);
    SetArriveBall(false, m_startBallPosi);
}

void GameBallManager::RetrieveBall() {
    m_startBallPosi = m_arriveBallPosi;
    CollectBall();
    if (m_actionBallArrive) m_actionBallArrive();
}

void GameBallManager::RestoreStage() {
    // The board goes back to where the shot began, so the balls go back to where it was fired
    // from, also when the shot had already ended and moved the launch point.
    m_startBallPosi = m_shotBallPosi;
    m_arriveBallPosi = m_startBallPosi;
    CollectBall();
}

void GameBallManager::SetNextRound() {
    Controller::Ingame::SetAddBallWithItem(*m_play, false);
    SumWaitAddBuffBall();
}

void GameBallManager::ChangeBallCount() {
    const std::size_t n = m_isArriveBall ? m_queueArriveBalls.size() : m_queueWaitBalls.size();
    if (m_textBallCount == nullptr) return;
    m_textBallCount->text = "x" + std::to_string(n);
    m_textBallCount->GetNode()->SetActive(n > 0);
}

void GameBallManager::SetBallCountPosition(Vec3 point) {
    if (m_textBallCount == nullptr) return;
    engine::Node* node = m_textBallCount->GetNode();
    if (point.x < kCountSideX) {
        node->SetPosition({point.x + kCountOffset, point.y - kCountDropY, point.z});
        m_textBallCount->align = engine::TextAlign::Left;
    } else {
        node->SetPosition({point.x - kCountOffset, point.y - kCountDropY, point.z});
        m_textBallCount->align = engine::TextAlign::Right;
    }
}

void GameBallManager::SetStartBall(bool show, Vec3 point) {
    if (m_transdummyStartBall == nullptr) return;
    m_transdummyStartBall->SetActive(show);
    m_transdummyStartBall->SetPosition(point);
}

void GameBallManager::SetArriveBall(bool show, Vec3 point) {
    if (m_transdummyArriveBall == nullptr) return;
    m_transdummyArriveBall->SetActive(show);
    m_transdummyArriveBall->SetPosition(point);
}

void GameBallManager::SetActiveDirectionLine(bool isActive) {
    if (m_ballLine == nullptr) return;
    engine::Node* node = m_ballLine->GetNode();
    node->SetActive(isActive);
    if (!isActive) return;
    m_direction = {0, 1};
    m_ballLine->SetDirectionPosition({0, 1}, false);
    node->SetPosition(m_startBallPosi);
}

void GameBallManager::SetDirectLine(Vec3 target, bool isCurve) {
    if (m_ballLine != nullptr) m_ballLine->SetDirectionPosition(GetDirection(target), isCurve);
}

void GameBallManager::SetGuideLineLength() {
    if (m_ballLine != nullptr) m_ballLine->ChangeDistance();
}

void GameBallManager::ApplyItem(ITEM_TYPE type) {
    if (type == ITEM_TYPE::ADD_BALL) {
        IngameMeta::Get().playEffect("AddBall50");
        Controller::Ingame::SetAddBallWithItem(*m_play, true);
        SetWaitBall();
        auto done = [this] { ChangeBallCount(); };
        if (m_effectManager != nullptr) {
            m_effectManager->ShowAddBall(m_startBallPosi, done);
        } else {
            done();
        }
    } else if (type == ITEM_TYPE::GOLDEN_AIM) {
        IngameMeta::Get().playEffect("Button");
        Controller::Ingame::SetGoldenAim(*m_play, !m_play->enableGoldenAim);
        SetGuideLineLength();
    }
}

void GameBallManager::AddBallWithAds() {
    Controller::Ingame::SetAddBallWithAds(*m_play, true);
    auto done = [play = m_play] { Controller::Ingame::Report(*play, GAME_FACT::EXTRA_BALLS_ADDED); };
    if (m_effectManager != nullptr) {
        m_effectManager->ShowAddBall(m_startBallPosi, done);
    } else {
        done();
    }
}

void GameBallManager::AddBuffBall(const GameBuffData& buff) {
    if (m_effectManager == nullptr) {
        CallbackCompleteSumAddBallBuff(buff.type);
        return;
    }
    m_effectManager->ShowDropBuffAddBallEffect(buff, [this](EffectBuffAddBall* e) { CallbackArriveDownBuffBall(e); });
}

void GameBallManager::CallbackArriveDownBuffBall(EffectBuffAddBall* effect) {
    if (!m_isArriveBall || m_effectManager == nullptr) return;
    m_effectManager->ShowSumBuffAddBallEffect(m_arriveBallPosi, effect,
                                              [this](BUFF_TYPE t) { CallbackCompleteSumAddBallBuff(t); });
}

void GameBallManager::SumWaitAddBuffBall() {
    if (m_effectManager == nullptr) return;
    m_effectManager->ShowSumBuffAddBall(m_arriveBallPosi, [this](BUFF_TYPE t) { CallbackCompleteSumAddBallBuff(t); });
}

void GameBallManager::CallbackCompleteSumAddBallBuff(BUFF_TYPE type) {
    const int n = AddBallCountOf(type);
    for (int i = 0; i < n; ++i) AddBall(BALL_BELONG::ARRIVE);
    ChangeBallCount();
}

void GameBallManager::ChangeBall() {
    if (m_play->m_state != GAME_STATE::SHOT) {
        SetWaitBall();
        ChangeBallCount();
    }
    SetBallSprite();
}

void GameBallManager::SetBallSprite() {
    if (m_objSplashEffect != nullptr && m_play->enableSplash) {
        m_objSplashEffect->SetActive(true);
        StopSequence(m_coroutineSplashEffect);
        engine::Node* fx = m_objSplashEffect;
        m_coroutineSplashEffect = StartSequence(GameMoves::CallAfter(kSplashEffectSec, [fx] { fx->SetActive(false); }));
    }
    const float r = BallLook::Radius();
    for (engine::Sprite* s : {m_spriteRendererStartBall, m_spriteRendererArriveBall}) {
        if (s != nullptr) s->sizeWorld = {2 * r, 2 * r};
    }
    if (m_play->enableSplash) {
        for (engine::Sprite* s : {m_spriteRendererStartBall, m_spriteRendererArriveBall}) {
            if (s != nullptr) s->path = m_spriteSkillBall;
        }
        m_isSplashBall = true;
        return;
    }
    const std::string icon = BallLook::IconPath();
    for (engine::Sprite* s : {m_spriteRendererStartBall, m_spriteRendererArriveBall}) {
        if (s != nullptr) s->path = icon;
    }
    if (m_ballLine != nullptr) m_ballLine->SetRadius(BallLook::SelectedRadius());
    if (!m_isSplashBall) return;
    m_isSplashBall = false;
    if (m_objEffectChangeOriginBall == nullptr) return;
    m_objEffectChangeOriginBall->SetActive(true);
    StopSequence(m_coroutineChangeOrigin);
    engine::Node* fx = m_objEffectChangeOriginBall;
    m_coroutineChangeOrigin = StartSequence(GameMoves::CallAfter(kChangeOriginSec, [fx] { fx->SetActive(false); }));
}
