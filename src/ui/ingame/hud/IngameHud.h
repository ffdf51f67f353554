#pragma once
// The head-up display of a game scene: the top bar and the bottom bar on their own canvas over the
// board, the speed-up notice and the recall hint handed to the state machine, and the gem and
// splash-point flights pointed at the counter and the button wherever the layout puts them.

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class GameSceneRoot;
class HintGuide;
class UIIngameBottom;
class UIIngameTop;
class UIPopupSpeedUp;

struct IngameHud {
    UIIngameTop* top = nullptr;
    UIIngameBottom* bottom = nullptr;
    UIPopupSpeedUp* speedUp = nullptr;
    engine::Node* retrieveGuide = nullptr;
    HintGuide* hint = nullptr;  // on the board, not on the canvas: its dots are in world units
};

// Builds the display over the game of `game` in `scene`; parts whose template is missing stay out.
IngameHud BuildIngameHud(engine::Scene& scene, GameSceneRoot& game);
// Where `node` of an interface sits on screen, in world units (its canvas laid out first).
engine::Vec2 HudWorldPoint(const engine::Node& node);
