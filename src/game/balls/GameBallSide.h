#pragma once
// What the game state machine asks of the ball manager. GameBallManager implements it; tests use
// a scripted stand-in. Points are world units.

#include <functional>

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"
#include "game/level/GameTileData.h"

class GameBallSide {
public:
    virtual ~GameBallSide() = default;

    // Stores the callback told when every ball of a shot is back (or after a recall).
    virtual void Init(std::function<void()> actionBallArrive) = 0;
    virtual void SetFirst() = 0;
    virtual void SetReady() = 0;
    virtual void ShotBall(engine::Vec3 target) = 0;
    virtual void StopShot() = 0;
    virtual void SpeedUp() = 0;
    // Recall: every ball back to the launch point; the arrival callback is told at once.
    virtual void RetrieveBall() = 0;
    // Undo: every ball back to the old launch point; no callback.
    virtual void RestoreStage() = 0;
    virtual void SetNextRound() = 0;
    virtual void ApplyItem(ITEM_TYPE type) = 0;
    // After the rewarded video; the ball manager enters READY itself when its effect ends.
    virtual void AddBallWithAds() = 0;
    // A ball touched an add-ball buff (the buff may leave the board right after this call).
    virtual void AddBuffBall(const GameBuffData& buff) = 0;
    virtual void SetActiveDirectionLine(bool isActive) = 0;
    virtual void SetDirectLine(engine::Vec3 target, bool isCurve) = 0;
    virtual engine::Vec2 GetDirection(engine::Vec3 target) const = 0;
    virtual void SetGuideLineLength() = 0;
    virtual void ChangeBallCount() = 0;
    // True once the last ball of a shot or of a recall has finished its move to the gathering point.
    virtual bool IsCollectComplete() const = 0;
};
