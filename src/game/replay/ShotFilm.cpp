#include "game/replay/ShotFilm.h"

int ShotFilm::LastShotFrame() const {
    for (auto it = play.inputs.rbegin(); it != play.inputs.rend(); ++it) {
        if (it->kind == ReplayInputKind::Aim) return it->frame;
    }
    return 0;
}
