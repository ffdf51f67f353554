#include "game/effects/GameEffectManager.h"

#include <algorithm>

#include "game/content/BrickInk.h"
#include "game/effects/BlockExplosionEffect.h"
#include "game/effects/BlockForceExplosionEffect.h"
#include "game/effects/EffectAddBall.h"
#include "game/effects/EffectAddLaser.h"
#include "game/effects/EffectBoom.h"
#include "game/effects/EffectBoomCross.h"
#include "game/effects/EffectBoomLine.h"
#include "game/effects/EffectBuffAddBall.h"
#include "game/effects/EffectGetGem.h"
#include "game/effects/EffectGetSplashPoint.h"
#include "game/effects/EffectLaser.h"
#include "game/effects/EffectLightning.h"
#include "game/effects/EffectMissile.h"
#include "game/effects/EffectMissileExplosion.h"
#include "game/effects/EffectReduceHp.h"
#include "game/effects/EffectScore.h"
#include "game/effects/EffectTarget.h"
#include "game/level/IngameData.h"

using engine::Vec3;

namespace {
template <typename T>
bool Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

GameEffectManager* GameEffectManager::Create(engine::Node& parent, Vec3 boardOrigin) {
    engine::Node* node = parent.CreateChild("GameEffectManager");
    auto* m = node->AddBehaviour<GameEffectManager>();
    m->m_transRoot = node->CreateChild("EffectRoot");
    m->m_transRoot->SetPosition(boardOrigin);
    m->m_effectAddBall = EffectAddBall::Create(*node);
    return m;
}

Vec3 GameEffectManager::GetCenterBrickPosi(const GameBrickData& brick) {
    const float x = 0.65f * static_cast<float>(brick.posiX);
    const float y = 0.65f * static_cast<float>(brick.posiY);
    if (brick.width + brick.height < 3) return {x, y, 0};
    return {x + 0.32f * static_cast<float>(brick.width - 1), y + 0.32f * static_cast<float>(brick.height - 1), 0};
}

engine::Node* GameEffectManager::Place(const char* name, Vec3 local) {
    engine::Node* node = m_transRoot->CreateChild(name);
    node->SetLocalPosition(local);
    return node;
}

bool GameEffectManager::IsAnyEffect() const {
    return !m_listMissile.empty() || !m_listGetGem.empty() || !m_listAddLaser.empty() || !m_listGetSplashPoint.empty();
}

void GameEffectManager::DestroyEffect(engine::Behaviour* effect) {
    effect->StopAllSequences();
    effect->GetNode()->Destroy();
}

void GameEffectManager::RestoreStage() {
    RemoveMissilEffect();
    RemoveBuffAddBall();
    RemoveGetGem();
    RemoveAddLaser();
}

// The shards take the face colour the brick showed at its last point.
engine::Color GameEffectManager::ShardColor(const GameBrickData& brick) {
    const BrickFace* face = brick.IsUnbreakableKind() ? nullptr
                                                      : BrickInk::Face(Controller::Ingame::GetBrickType(),
                                                                       brick.ColorAt(std::max(brick.hp, 1)));
    if (face == nullptr) return engine::Color::Hex(0xffffff, 0.9f);
    return {face->base.r, face->base.g, face->base.b, 0.95f};
}

void GameEffectManager::ShowBlockExplosion(const GameBrickData& brick) {
    BlockExplosionEffect* fx = BlockExplosionEffect::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(GetCenterBrickPosi(brick));
    fx->ShowEffect(brick.type, ShardColor(brick));
}

void GameEffectManager::ShowBlockForceExplosion(const GameBrickData& brick) {
    BlockForceExplosionEffect* fx = BlockForceExplosionEffect::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(GetCenterBrickPosi(brick));
    fx->ShowEffect();
}

void GameEffectManager::ShowBoomExplosion(const GameBrickData& brick) {
    EffectBoom* fx = EffectBoom::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(GetCenterBrickPosi(brick));
    fx->ShowEffect();
}

void GameEffectManager::ShowBoomLineExplosion(const GameBrickData& brick) {
    EffectBoomLine* fx = EffectBoomLine::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(GetCenterBrickPosi(brick));
    fx->ShowEffect(brick.eventType);
}

void GameEffectManager::ShowBoomCrossExplosion(const GameBrickData& brick) {
    EffectBoomCross* fx = EffectBoomCross::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(GetCenterBrickPosi(brick));
    fx->ShowEffect();
}

void GameEffectManager::ShowScoreEffect(const GameBrickData& brick, int score) {
    EffectScore* fx = EffectScore::Create(*m_transRoot);
    const Vec3 p = GetCenterBrickPosi(brick);
    fx->GetNode()->SetLocalPosition({p.x, p.y, 100});
    fx->ShowEffect(score);
}

void GameEffectManager::ShowReduceHpEffect(const GameBrickData& brick, int hp) {
    EffectReduceHp* fx = EffectReduceHp::Create(*m_transRoot);
    const Vec3 p = GetCenterBrickPosi(brick);
    fx->GetNode()->SetLocalPosition({p.x, p.y, 100});
    fx->ShowEffect(hp);
}

void GameEffectManager::ShowLaserEffect(int x, int y, BUFF_TYPE type) {
    EffectLaser* fx = EffectLaser::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(Cell(x, y));
    fx->SetData(x, y, type);
    fx->ShowEffectDestroy();
}

void GameEffectManager::ShowBuffLaserFlash(int x, int y, BUFF_TYPE type) {
    EffectLaser*& fx = m_buffLasers[{x, y}];
    if (fx == nullptr) {
        fx = EffectLaser::Create(*m_transRoot);
        fx->GetNode()->SetLocalPosition(Cell(x, y));
    }
    if (fx->Type() != type) fx->SetData(x, y, type);
    fx->ShowEffect();
}

EffectLaser* GameEffectManager::BuffLaser(int x, int y) const {
    auto it = m_buffLasers.find({x, y});
    return it == m_buffLasers.end() ? nullptr : it->second;
}

void GameEffectManager::ShowLightningEffect(int x, int y, const std::vector<const GameBrickData*>& targets) {
    EffectLightning*& fx = m_lightnings[{x, y}];
    if (fx == nullptr) {
        fx = EffectLightning::Create(*m_transRoot);
        fx->GetNode()->SetLocalPosition(Cell(x, y));
    }
    fx->ShowEffect(x, y, targets);
}

EffectLightning* GameEffectManager::Lightning(int x, int y) const {
    auto it = m_lightnings.find({x, y});
    return it == m_lightnings.end() ? nullptr : it->second;
}

void GameEffectManager::ShowMissileEffect(int x, int y, GameBrickData* target,
                                          std::function<void(GameBrickData*)> onComplete) {
    if (target == nullptr) return;
    EffectMissile* fx = EffectMissile::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(Cell(x, y));
    EffectTarget* marker = EffectTarget::Create(*m_transRoot);
    marker->GetNode()->SetLocalPosition(Cell(target->posiX, target->posiY));
    marker->ShowEffect();
    m_listMissile.push_back(fx);
    auto hit = [target, cb = std::move(onComplete)] {
        if (cb) cb(target);
    };
    fx->ShowEffect(target, marker->GetNode(), hit, [this](EffectMissile* e) { RemoveMissilEffect(e); });
}

void GameEffectManager::ShowMissileExplosionEffect(int x, int y) {
    EffectMissileExplosion* fx = EffectMissileExplosion::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(Cell(x, y));
    fx->ShowEffect();
}

void GameEffectManager::ShowEffectGetGem(int x, int y, std::function<void()> onComplete) {
    EffectGetGem* fx = EffectGetGem::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(Cell(x, y, -200));
    m_listGetGem.push_back(fx);
    fx->SetLanding(LandingOf(m_gemCounter));
    fx->ShowEffect(std::move(onComplete), [this](EffectGetGem* e) { RemoveGetGem(e); });
}

void GameEffectManager::ShowEffectGetSplashPoint(int x, int y, std::function<void()> onComplete) {
    EffectGetSplashPoint* fx = EffectGetSplashPoint::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(Cell(x, y, -200));
    m_listGetSplashPoint.push_back(fx);
    fx->SetLanding(LandingOf(m_splashButton));
    fx->ShowEffect(std::move(onComplete), [this](EffectGetSplashPoint* e) { RemoveGetSplashPoint(e); });
}

void GameEffectManager::SetFlightTarget(EffectFlight::Kind kind, WorldPoint worldPoint) {
    if (kind == EffectFlight::Kind::Gem) {
        m_gemCounter = std::move(worldPoint);
    } else if (kind == EffectFlight::Kind::SplashPoint) {
        m_splashButton = std::move(worldPoint);
    }
}

EffectFlight::Landing GameEffectManager::LandingOf(const WorldPoint& worldPoint) const {
    if (!worldPoint) return {};
    return [root = m_transRoot, worldPoint] {
        const engine::Vec2 at = worldPoint();
        const engine::Vec3 origin = root->Position();
        return engine::Vec3{at.x - origin.x, at.y - origin.y, -200.0f};
    };
}

void GameEffectManager::ShowEffectAddLser(BUFF_TYPE type, int x, int y, int targetX, int targetY,
                                          std::function<void()> onComplete) {
    EffectAddLaser* fx = EffectAddLaser::Create(*m_transRoot);
    fx->GetNode()->SetLocalPosition(Cell(x, y, -200));
    m_listAddLaser.push_back(fx);
    fx->ShowEffect(type, targetX, targetY, std::move(onComplete), [this](EffectAddLaser* e) { RemoveAddLaser(e); });
}

void GameEffectManager::ShowAddBall(Vec3 point, std::function<void()> onComplete) {
    if (m_effectAddBall == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    m_effectAddBall->ShowEffect(point, std::move(onComplete));
}

void GameEffectManager::ShowDropBuffAddBallEffect(const GameBuffData& buff,
                                                  std::function<void(EffectBuffAddBall*)> onComplete) {
    EffectBuffAddBall* fx = EffectBuffAddBall::Create(*m_transRoot);
    m_listBuffAddBall.push_back(fx);
    fx->ShowDropEffect(buff, std::move(onComplete));
}

void GameEffectManager::ShowSumBuffAddBallEffect(Vec3 point, EffectBuffAddBall* effect,
                                                 std::function<void(BUFF_TYPE)> onComplete) {
    if (std::find(m_listBuffAddBall.begin(), m_listBuffAddBall.end(), effect) == m_listBuffAddBall.end()) return;
    effect->ShowSumEffect(point, std::move(onComplete), [this](EffectBuffAddBall* e) { RemoveBuffAddBall(e); });
}

void GameEffectManager::ShowSumBuffAddBall(Vec3 point, std::function<void(BUFF_TYPE)> onComplete) {
    // Tokens still dropping slide on their own when they land; sliding ones are already counted.
    const std::vector<EffectBuffAddBall*> tokens = m_listBuffAddBall;
    for (EffectBuffAddBall* fx : tokens) {
        if (fx->GetPhase() != EffectBuffAddBall::Phase::Landed) continue;
        fx->ShowSumEffect(point, onComplete, [this](EffectBuffAddBall* e) { RemoveBuffAddBall(e); });
    }
}

void GameEffectManager::RemoveBuffAddBall(EffectBuffAddBall* effect) {
    if (Erase(m_listBuffAddBall, effect)) DestroyEffect(effect);
}

void GameEffectManager::RemoveMissilEffect(EffectMissile* effect) {
    if (!Erase(m_listMissile, effect)) return;
    if (engine::Node* target = effect->Target()) target->Destroy();
    DestroyEffect(effect);
}

void GameEffectManager::RemoveGetGem(EffectGetGem* effect) {
    if (Erase(m_listGetGem, effect)) DestroyEffect(effect);
}

void GameEffectManager::RemoveGetSplashPoint(EffectGetSplashPoint* effect) {
    if (Erase(m_listGetSplashPoint, effect)) DestroyEffect(effect);
}

void GameEffectManager::RemoveAddLaser(EffectAddLaser* effect) {
    if (Erase(m_listAddLaser, effect)) DestroyEffect(effect);
}

void GameEffectManager::RemoveBuffAddBall() {
    for (EffectBuffAddBall* fx : m_listBuffAddBall) DestroyEffect(fx);
    m_listBuffAddBall.clear();
}

void GameEffectManager::RemoveMissilEffect() {
    const std::vector<EffectMissile*> missiles = m_listMissile;
    for (EffectMissile* fx : missiles) RemoveMissilEffect(fx);
}

void GameEffectManager::RemoveGetGem() {
    for (EffectGetGem* fx : m_listGetGem) DestroyEffect(fx);
    m_listGetGem.clear();
}

void GameEffectManager::RemoveGetSplashPoint() {
    for (EffectGetSplashPoint* fx : m_listGetSplashPoint) DestroyEffect(fx);
    m_listGetSplashPoint.clear();
}

void GameEffectManager::RemoveAddLaser() {
    for (EffectAddLaser* fx : m_listAddLaser) DestroyEffect(fx);
    m_listAddLaser.clear();
}
