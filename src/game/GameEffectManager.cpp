#include "game/GameEffectManager.h"

#include <algorithm>

#include "game/EffectAddBall.h"
#include "game/EffectBuffAddBall.h"
#include "game/EffectBurst.h"
#include "game/EffectFlight.h"
#include "game/EffectLaser.h"
#include "game/EffectLightning.h"
#include "game/EffectScore.h"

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
    for (auto* list : {&m_listGetGem, &m_listAddLaser}) {
        for (EffectFlight* fx : *list) DestroyEffect(fx);
        list->clear();
    }
}

void GameEffectManager::ShowBlockExplosion(const GameBrickData& brick) {
    EffectBurst::Kind kind;
    if (!EffectBurst::BlockKindOf(brick.type, kind)) return;
    EffectBurst::Create(*m_transRoot, kind, engine::Color::Hex(0xffffff, 0.9f))
        ->GetNode()
        ->SetLocalPosition(GetCenterBrickPosi(brick));
}

void GameEffectManager::ShowBlockForceExplosion(const GameBrickData& brick) {
    EffectBurst::Create(*m_transRoot, EffectBurst::Kind::BlockForce)
        ->GetNode()
        ->SetLocalPosition(GetCenterBrickPosi(brick));
}

void GameEffectManager::ShowBoomExplosion(const GameBrickData& brick) {
    EffectBurst::Create(*m_transRoot, EffectBurst::Kind::Boom)->GetNode()->SetLocalPosition(GetCenterBrickPosi(brick));
}

void GameEffectManager::ShowBoomLineExplosion(const GameBrickData& brick) {
    engine::Node* node = EffectBurst::Create(*m_transRoot, EffectBurst::Kind::BoomLine)->GetNode();
    node->SetLocalPosition(GetCenterBrickPosi(brick));
    node->SetLocalEulerAngles({0, 0, brick.eventType == BRICK_EVENT_TYPE::bomb_left_right ? 0.0f : 90.0f});
}

void GameEffectManager::ShowBoomCrossExplosion(const GameBrickData& brick) {
    EffectBurst::Create(*m_transRoot, EffectBurst::Kind::BoomCross)
        ->GetNode()
        ->SetLocalPosition(GetCenterBrickPosi(brick));
}

void GameEffectManager::ShowScoreEffect(const GameBrickData& brick, int score) {
    EffectScore* fx = EffectScore::Create(*m_transRoot, true);
    Vec3 p = GetCenterBrickPosi(brick);
    fx->GetNode()->SetLocalPosition({p.x, p.y, 100});
    fx->ShowEffect(score);
}

void GameEffectManager::ShowReduceHpEffect(const GameBrickData& brick, int hp) {
    EffectScore* fx = EffectScore::Create(*m_transRoot, false);
    Vec3 p = GetCenterBrickPosi(brick);
    fx->GetNode()->SetLocalPosition({p.x, p.y, 100});
    fx->ShowText("-" + std::to_string(hp));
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
    EffectFlight* fx = EffectFlight::Create(*m_transRoot, EffectFlight::Kind::Missile);
    fx->GetNode()->SetLocalPosition(Cell(x, y));
    EffectBurst* marker = EffectBurst::Create(*m_transRoot, EffectBurst::Kind::Target);
    marker->GetNode()->SetLocalPosition(Cell(target->posiX, target->posiY));
    m_listMissile.push_back(fx);
    auto hit = [target, cb = std::move(onComplete)] {
        if (cb) cb(target);
    };
    fx->ShowMissile(Cell(target->posiX, target->posiY), marker->GetNode(), hit,
                    [this](EffectFlight* e) { RemoveMissilEffect(e); });
}

void GameEffectManager::ShowMissileExplosionEffect(int x, int y) {
    EffectBurst::Create(*m_transRoot, EffectBurst::Kind::MissileExplosion)->GetNode()->SetLocalPosition(Cell(x, y));
}

void GameEffectManager::ShowEffectGetGem(int x, int y, std::function<void()> onComplete) {
    EffectFlight* fx = EffectFlight::Create(*m_transRoot, EffectFlight::Kind::Gem);
    fx->GetNode()->SetLocalPosition(Cell(x, y, -200));
    m_listGetGem.push_back(fx);
    fx->ShowGem(std::move(onComplete), [this](EffectFlight* e) { RemoveFlight(e); });
}

void GameEffectManager::ShowEffectGetSplashPoint(int x, int y, std::function<void()> onComplete) {
    EffectFlight* fx = EffectFlight::Create(*m_transRoot, EffectFlight::Kind::SplashPoint);
    fx->GetNode()->SetLocalPosition(Cell(x, y, -200));
    m_listGetSplashPoint.push_back(fx);
    fx->ShowSplashPoint(std::move(onComplete), [this](EffectFlight* e) { RemoveFlight(e); });
}

void GameEffectManager::ShowEffectAddLser(BUFF_TYPE type, int x, int y, int targetX, int targetY,
                                          std::function<void()> onComplete) {
    EffectFlight* fx = EffectFlight::Create(*m_transRoot, EffectFlight::Kind::AddLaser);
    fx->GetNode()->SetLocalPosition(Cell(x, y, -200));
    m_listAddLaser.push_back(fx);
    fx->ShowAddLaser(type, targetX, targetY, std::move(onComplete), [this](EffectFlight* e) { RemoveFlight(e); });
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

void GameEffectManager::RemoveMissilEffect(EffectFlight* effect) {
    if (!Erase(m_listMissile, effect)) return;
    if (engine::Node* target = effect->Target()) target->Destroy();
    DestroyEffect(effect);
}

void GameEffectManager::RemoveFlight(EffectFlight* effect) {
    for (auto* list : {&m_listGetGem, &m_listGetSplashPoint, &m_listAddLaser}) {
        if (Erase(*list, effect)) {
            DestroyEffect(effect);
            return;
        }
    }
}

void GameEffectManager::RemoveBuffAddBall() {
    for (EffectBuffAddBall* fx : m_listBuffAddBall) DestroyEffect(fx);
    m_listBuffAddBall.clear();
}

void GameEffectManager::RemoveMissilEffect() {
    const std::vector<EffectFlight*> missiles = m_listMissile;
    for (EffectFlight* fx : missiles) RemoveMissilEffect(fx);
}

void GameEffectManager::RemoveFlights() {
    for (auto* list : {&m_listGetGem, &m_listGetSplashPoint, &m_listAddLaser}) {
        for (EffectFlight* fx : *list) DestroyEffect(fx);
        list->clear();
    }
}
