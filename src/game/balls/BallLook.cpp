#include "game/balls/BallLook.h"

#include "game/content/GameTypes.h"

namespace BallLook {
namespace {
int g_index = 0;
int g_radius = ConstData::ballSmallRadius;
int g_skinAddBall = 0;
int g_additiveBall = 0;
}  // namespace

int SelectedIndex() { return g_index; }
int SelectedRadius() { return g_radius; }

void SetSelected(int index, int radius) {
    g_index = index < 0 ? 0 : index;
    // Only the three ball sizes exist; anything else keeps the small ball.
    g_radius = radius >= ConstData::ballSmallRadius && radius <= ConstData::ballLargeRadius
                   ? radius
                   : ConstData::ballSmallRadius;
}

int AddBallCount() { return g_skinAddBall; }
int AdditiveBall() { return g_additiveBall; }

void SetExtraBalls(int skinAddBallCount, int additiveBall) {
    g_skinAddBall = skinAddBallCount > 0 ? skinAddBallCount : 0;
    g_additiveBall = additiveBall > 0 ? additiveBall : 0;
}

engine::Event& ChangedEvent() {
    static engine::Event event;
    return event;
}

std::string IconPath() { return "balls/ball_" + std::to_string(g_index); }

}  // namespace BallLook
