#pragma once
// Plays the effects of play on the board and keeps the live ones the game waits for: missiles,
// flying gems, laser tokens and splash points (and the buff-ball tokens the ball manager waits
// for). Cells are board cells; the effects root's local (0.65 x, 0.65 y) is cell (x, y).

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/balls/GameBallEffects.h"
#include "game/board/GameEffectSide.h"
#include "game/effects/EffectFlight.h"

class EffectAddBall;
class EffectAddLaser;
class EffectBuffAddBall;
class EffectGetGem;
class EffectGetSplashPoint;
class EffectLaser;
class EffectLightning;
class EffectMissile;

class GameEffectManager : public engine::Behaviour, public GameEffectSide, public GameBallEffects {
public:
    // The manager with its effects root at `boardOrigin` (world) under `parent`.
    static GameEffectManager* Create(engine::Node& parent, engine::Vec3 boardOrigin);
    static engine::Vec3 GetCenterBrickPosi(const GameBrickData& brick);

    // GameEffectSide
    bool IsAnyEffect() const override;
    void RestoreStage() override;
    void ShowBlockExplosion(const GameBrickData& brick) override;
    static engine::Color ShardColor(const GameBrickData& brick);
    void ShowBlockForceExplosion(const GameBrickData& brick) override;
    void ShowBoomExplosion(const GameBrickData& brick) override;
    void ShowBoomLineExplosion(const GameBrickData& brick) override;
    void ShowBoomCrossExplosion(const GameBrickData& brick) override;
    void ShowScoreEffect(const GameBrickData& brick, int score) override;
    void ShowReduceHpEffect(const GameBrickData& brick, int hp) override;
    void ShowLaserEffect(int x, int y, BUFF_TYPE type) override;
    void ShowMissileEffect(int x, int y, GameBrickData* target,
                           std::function<void(GameBrickData*)> onComplete) override;
    void ShowMissileExplosionEffect(int x, int y) override;
    void ShowEffectGetGem(int x, int y, std::function<void()> onComplete) override;
    void ShowEffectGetSplashPoint(int x, int y, std::function<void()> onComplete) override;
    void ShowEffectAddLser(BUFF_TYPE type, int x, int y, int targetX, int targetY,
                           std::function<void()> onComplete) override;
    void ShowLightningEffect(int x, int y, const std::vector<const GameBrickData*>& targets) override;
    void ShowBuffLaserFlash(int x, int y, BUFF_TYPE type) override;

    // GameBallEffects
    void ShowAddBall(engine::Vec3 point, std::function<void()> onComplete) override;
    void ShowDropBuffAddBallEffect(const GameBuffData& buff,
                                   std::function<void(EffectBuffAddBall*)> onComplete) override;
    void ShowSumBuffAddBallEffect(engine::Vec3 point, EffectBuffAddBall* effect,
                                  std::function<void(BUFF_TYPE)> onComplete) override;
    void ShowSumBuffAddBall(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete) override;

    void RemoveBuffAddBall(EffectBuffAddBall* effect);
    void RemoveMissilEffect(EffectMissile* effect);
    void RemoveGetGem(EffectGetGem* effect);
    void RemoveGetSplashPoint(EffectGetSplashPoint* effect);
    void RemoveAddLaser(EffectAddLaser* effect);
    void RemoveBuffAddBall();
    void RemoveMissilEffect();
    void RemoveGetGem();
    void RemoveGetSplashPoint();
    void RemoveAddLaser();

    // Points gems (`kind` Gem) or splash points (SplashPoint) at a place in world units that the
    // screen reports when each flight leg begins; empty lands them at the fixed defaults.
    using WorldPoint = std::function<engine::Vec2()>;
    void SetFlightTarget(EffectFlight::Kind kind, WorldPoint worldPoint);

    std::size_t BuffAddBallCount() const { return m_listBuffAddBall.size(); }
    std::size_t MissileCount() const { return m_listMissile.size(); }
    engine::Node* Root() const { return m_transRoot; }
    EffectLaser* BuffLaser(int x, int y) const;
    EffectLightning* Lightning(int x, int y) const;

    engine::Node* m_transRoot = nullptr;
    EffectAddBall* m_effectAddBall = nullptr;

private:
    engine::Node* Place(const char* name, engine::Vec3 local);
    static engine::Vec3 Cell(int x, int y, float z = 0) {
        return {0.65f * static_cast<float>(x), 0.65f * static_cast<float>(y), z};
    }
    static void DestroyEffect(engine::Behaviour* effect);
    EffectFlight::Landing LandingOf(const WorldPoint& worldPoint) const;

    std::vector<EffectBuffAddBall*> m_listBuffAddBall;
    std::vector<EffectMissile*> m_listMissile;
    std::vector<EffectGetGem*> m_listGetGem;
    std::vector<EffectGetSplashPoint*> m_listGetSplashPoint;
    std::vector<EffectAddLaser*> m_listAddLaser;
    std::map<std::pair<int, int>, EffectLaser*> m_buffLasers;
    std::map<std::pair<int, int>, EffectLightning*> m_lightnings;
    WorldPoint m_gemCounter;
    WorldPoint m_splashButton;
};
