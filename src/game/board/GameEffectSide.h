#pragma once
// The effects the board and the state machine request. GameEffectManager implements it. Effects
// that carry a result call their onComplete when they land; an undo (RestoreStage) destroys them
// without calling back. Cells are board cells (column, row).

#include <functional>
#include <vector>

#include "game/content/GameTypes.h"
#include "game/level/GameTileData.h"

class GameEffectSide {
public:
    virtual ~GameEffectSide() = default;

    // True while a missile, a flying gem, a laser token or a splash point is live.
    virtual bool IsAnyEffect() const = 0;
    virtual void RestoreStage() = 0;

    virtual void ShowBlockExplosion(const GameBrickData& brick) = 0;
    virtual void ShowBlockForceExplosion(const GameBrickData& brick) = 0;
    virtual void ShowBoomExplosion(const GameBrickData& brick) = 0;
    virtual void ShowBoomLineExplosion(const GameBrickData& brick) = 0;
    virtual void ShowBoomCrossExplosion(const GameBrickData& brick) = 0;
    virtual void ShowScoreEffect(const GameBrickData& brick, int score) = 0;
    virtual void ShowReduceHpEffect(const GameBrickData& brick, int hp) = 0;
    // A one-off laser flash of a BUFF_TYPE at a cell (the last-line removal uses column 5).
    virtual void ShowLaserEffect(int x, int y, BUFF_TYPE type) = 0;
    // The target may have left the board when the missile lands; the board checks.
    virtual void ShowMissileEffect(int x, int y, GameBrickData* target,
                                   std::function<void(GameBrickData*)> onComplete) = 0;
    virtual void ShowMissileExplosionEffect(int x, int y) = 0;
    virtual void ShowEffectGetGem(int x, int y, std::function<void()> onComplete) = 0;
    virtual void ShowEffectGetSplashPoint(int x, int y, std::function<void()> onComplete) = 0;
    virtual void ShowEffectAddLser(BUFF_TYPE type, int x, int y, int targetX, int targetY,
                                   std::function<void()> onComplete) = 0;

    // Effects bricks and buffs own in the scene: the bolts of a lightning brick at (x, y) towards
    // its targets, and the beam flash of a laser buff each time a ball passes it (not restarted
    // while the flash of that cell still shows).
    virtual void ShowLightningEffect(int x, int y, const std::vector<const GameBrickData*>& targets) = 0;
    virtual void ShowBuffLaserFlash(int x, int y, BUFF_TYPE type) = 0;
};
