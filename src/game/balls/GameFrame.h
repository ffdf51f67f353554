#pragma once
// The frame the balls fly in: the two side walls, the top wall and the bottom line (layer and
// tag "end") on which they stop.

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

class GameWall;

struct GameFrame {
    GameWall* left = nullptr;
    GameWall* right = nullptr;
    GameWall* top = nullptr;
    engine::Node* bottom = nullptr;
    engine::physics::ColliderId bottomCollider = engine::physics::kNoCollider;

    static GameFrame Build(engine::Node& parent, engine::physics::PhysicsWorld& world);
};
