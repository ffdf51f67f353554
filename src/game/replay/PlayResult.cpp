/*
 * Copies the figures of a finished game out of its play data.
 */
#include "game/replay/PlayResult.h"

#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"

AutoplayResult ResultOf(GameSceneRoot& root, const std::string& result, int shots, double simSeconds) {
    AutoplayResult r;
    r.level = root.play->level;
    r.result = result;
    r.shots = shots;
    r.score = root.play->score;
    r.bricksLeft = static_cast<int>(root.play->board.m_listMissionBrick.size());
    r.balls = GameBallManager::BallTotal(*root.play);
    r.simSeconds = simSeconds;
    if (r.result == "CLEAR") {
        // Only a clear earns stars; any other result keeps 0. A score exactly on either bound
        // gives 2, as both comparisons are strict.
        r.stars = r.score < root.play->secondStarScore ? 1 : (r.score > root.play->maxStarScore ? 3 : 2);
    }
    return r;
}
