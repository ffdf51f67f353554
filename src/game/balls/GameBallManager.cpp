#include "game/balls/GameBallManager.h"

#include <algorithm>
#include <cmath>

#include "game/balls/BallDirectionLine.h"
#include "game/balls/BallLook.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GuideLineDontMove.h"
#include "game/level/IngameData.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kMaxAimSlope = 15.0f;
constexpr int kItemBalls = 50;
constexpr int kAdsBalls = 50;

engine::Node* MakeMarker(engine::Node& parent, const char* name, engine::Sprite** sprite) {
    engine::Node* node = parent.CreateChild(name);
    *sprite = node->AddBehaviour<engine::Sprite>();
    (*sprite)->sortingOrder = 21;
    return node;
}

engine::Node* MakeGlow(engine::Node& parent, const char* name, const char* path, float size, engine::Color color) {
    engine::Node* node = parent.CreateChild(name);
    auto* s = node->AddBehaviour<engine::Sprite>();
    s->path = path;
    s->sizeWorld = {size, size};
    s->color = color;
    s->sortingOrder = 22;
    node->SetActive(false);
    return node;
}
}  // namespace

GameBallManager* GameBallManager::Create(engine::Node& parent, engine::physics::PhysicsWorld& world,
                                         GameBallEffects* effects, Vec3 rootBall, Data::LevelInPlay& play) {
    engine::Node* node = parent.CreateChild("GameBallManager");
    auto* m = node->AddBehaviour<GameBallManager>();
    m->m_play = &play;
    m->m_world = &world;
    m->m_effectManager = effects;
    m->m_transRootBall = node->CreateChild("RootBall");
    m->m_transRootBall->SetPosition(rootBall);
    m->m_transdummyStartBall = MakeMarker(*node, "StartBall", &m->m_spriteRendererStartBall);
    m->m_transdummyArriveBall = MakeMarker(*node, "ArriveBall", &m->m_spriteRendererArriveBall);
    m->m_objArriveLight = MakeGlow(*m->m_transdummyArriveBall, "ArriveLight", "effect/arrive_light", 0.5f,
                                   engine::Color::Hex(0xfff3b0, 0.8f));
    m->m_objEffectChangeOriginBall = MakeGlow(*m->m_transdummyStartBall, "ChangeOrigin", "effect/change_origin", 0.6f,
                                              engine::Color::Hex(0x9fe8ff, 0.9f));
    m->m_objSplashEffect = MakeGlow(*m->m_transdummyStartBall, "SplashEffect", "effect/splash_on", 0.8f,
                                    engine::Color::Hex(0xffb0f0, 0.9f));
    engine::Node* count = node->CreateChild("BallCount");
    m->m_textBallCount = count->AddBehaviour<engine::WorldText>();
    m->m_textBallCount->heightWorld = 0.28f;
    m->m_textBallCount->sortingOrder = 40;
    engine::Node* lineNode = node->CreateChild("BallDirectionLine");
    m->m_ballLine = lineNode->AddBehaviour<BallDirectionLine>();
    m->m_ballLine->SetWorld(&world);
    m->m_ballLine->SetPlay(play);
    m->m_ballLine->m_guideLineDontMove = lineNode->CreateChild("Guide")->AddBehaviour<GuideLineDontMove>();
    m->m_ballLine->m_guideLineDontMove->SetPlay(play);
    lineNode->SetActive(false);
    return m;
}

void GameBallManager::OnEnable() {
    m_subSplash = engine::Subscription(Controller::Ingame::m_eventChangeSplash, [this] { SetChangeSplash(); });
    m_subBall = engine::Subscription(BallLook::ChangedEvent(), [this] { ChangeBall(); });
}

void GameBallManager::OnDisable() {
    m_subSplash.Reset();
    m_subBall.Reset();
}

void GameBallManager::Init(std::function<void()> actionBallArrive) {
    m_actionBallArrive = std::move(actionBallArrive);
    m_startBallPosi = m_transRootBall->Position();
    m_arriveBallPosi = m_startBallPosi;
    m_shotBallPosi = m_startBallPosi;
    m_isSplashBall = false;
    if (m_ballLine != nullptr) m_ballLine->ChangeDistance();
    SetWaitBall();
    ChangeBall();
    SetStartBall(true, m_startBallPosi);
    SetArriveBall(false, m_startBallPosi);
    if (m_objEffectChangeOriginBall != nullptr) m_objEffectChangeOriginBall->SetActive(false);
}

int GameBallManager::BallTotal(const Data::LevelInPlay& play) {
    int total = ConstData::baseBallCount;
    if (play.enableAddBallWithItem) total += kItemBalls;
    if (play.enableAddBallWithAds) total += kAdsBalls;
    total += play.addBallWithBuff + BallLook::AdditiveBall() + BallLook::AddBallCount();
    return std::max(total, 0);
}

void GameBallManager::SetWaitBall() {
    const auto total = static_cast<std::size_t>(BallTotal(*m_play));
    while (m_queueWaitBalls.size() < total) m_queueWaitBalls.push_back(GetNewBall());
    while (m_queueWaitBalls.size() > total) {
        GameBallItem* ball = m_queueWaitBalls.front();
        m_queueWaitBalls.pop_front();
        StopMove(ball);
        ball->GetNode()->Destroy();
    }
}

GameBallItem* GameBallManager::GetNewBall() {
    GameBallItem* ball = GameBallItem::Create(*m_transRootBall, *m_world, *m_play);
    ball->Init([this](GameBallItem& b, float x) { CallbackOnCollisionEnd(b, x); });
    engine::Node* node = ball->GetNode();
    node->SetActive(false);
    node->SetLocalPosition({});
    node->SetLocalEulerAngles({});
    node->SetLocalScale({1, 1, 1});
    return ball;
}

void GameBallManager::AddBall(BALL_BELONG belong) { AddBall(GetNewBall(), belong); }

void GameBallManager::AddBall(GameBallItem* ball, BALL_BELONG belong) {
    switch (belong) {
        case BALL_BELONG::ARRIVE:
            ball->GetNode()->SetActive(false);
            m_queueArriveBalls.push_back(ball);
            break;
        case BALL_BELONG::SHOT:
            ball->GetNode()->SetActive(true);
            m_listShotBalls.push_back(ball);
            break;
        case BALL_BELONG::WAIT:
            StopMove(ball);
            ball->GetNode()->SetActive(false);
            m_queueWaitBalls.push_back(ball);
            break;
    }
}

void GameBallManager::StopMove(GameBallItem* ball) { StopSequence(ball->m_moveHandle); }

void GameBallManager::MoveWaitBall() {
    while (!m_queueArriveBalls.empty()) {
        GameBallItem* ball = m_queueArriveBalls.front();
        m_queueArriveBalls.pop_front();
        AddBall(ball, BALL_BELONG::WAIT);
    }
    for (GameBallItem* ball : m_listShotBalls) {
        ball->SetActivePhysics(false);
        AddBall(ball, BALL_BELONG::WAIT);
    }
    m_listShotBalls.clear();
}

void GameBallManager::SetReady() {
    m_isArriveBall = false;
    MoveWaitBall();
    SetWaitBall();
    ChangeBallCount();
    SetStartBall(true, m_startBallPosi);
    SetArriveBall(false, m_startBallPosi);
    SetBallCountPosition(m_startBallPosi);
}

Vec2 GameBallManager::GetDirection(Vec3 target) const {
    float dx = (target.x - m_startBallPosi.x) / std::fabs(target.y - m_startBallPosi.y);
    if (std::isnan(dx)) return {};
    dx = std::clamp(dx, -kMaxAimSlope, kMaxAimSlope);
    return Vec2{dx, 1.0f}.Normalized();
}

void GameBallManager::ShotBall(Vec3 target) {
    m_isSpeedUp = false;
    const Vec2 d = GetDirection(target);
    // A target on the launch point gives no direction: keep the last one rather than launch
    // balls that would stand still for ever.
    if (d.LengthSquared() > 0) m_direction = d;
    if (m_direction.LengthSquared() == 0) m_direction = {0, 1};
    m_isCollectComplete = false;
    StartShotSequence();
}

void GameBallManager::StartShotSequence() {
    m_shotBallPosi = m_startBallPosi;
    StopShot();
    m_coroutineShot = StartSequence(ShotSequence());
}

void GameBallManager::StopShot() { StopSequence(m_coroutineShot); }

engine::Sequence GameBallManager::ShotSequence() {
    while (!m_queueWaitBalls.empty()) {
        GameBallItem* ball = m_queueWaitBalls.front();
        m_queueWaitBalls.pop_front();
        StopMove(ball);
        ball->GetNode()->SetPosition(m_startBallPosi);
        AddBall(ball, BALL_BELONG::SHOT);
        ball->ShotBall(m_direction, m_speed * (m_isSpeedUp ? 2.0f : 1.0f));
        if (!m_isArriveBall) ChangeBallCount();
        for (int i = 0; i < kLaunchSteps; ++i) {
            co_await engine::NextFixedStep();
        }
    }
    SetStartBall(false, m_startBallPosi);
    m_coroutineShot = {};
}

void GameBallManager::SpeedUp() {
    m_isSpeedUp = true;
    for (GameBallItem* ball : m_listShotBalls) ball->ChangeSpeed(m_speed * 2.0f);
}
