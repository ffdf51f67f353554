#pragma once
// The effects that only play an animation and vanish after 1 s: a brick breaking (square or
// triangle pieces), a forced break, a bomb, a four-way bomb, a line bomb, a missile's blast. The
// missile's target marker is the same burst kept alive and pulsing until its missile lands.

#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/GameTypes.h"

class EffectBurst : public engine::Behaviour {
public:
    enum class Kind { BlockSquare, BlockTriangle, BlockForce, Boom, BoomCross, BoomLine, MissileExplosion, Target };

    static EffectBurst* Create(engine::Node& parent, Kind kind, engine::Color color = engine::Color::White());
    // The brick-break variant of a shape; none for an unbreakable brick.
    static bool BlockKindOf(BRICK_SHAPE shape, Kind& kind);

    void Update(float dtSec) override;
    Kind GetKind() const { return m_kind; }
    float Age() const { return m_age; }

    static constexpr float kLifeSec = 1.0f;

private:
    struct Piece {
        engine::Node* node;
        engine::FilledShape* shape;
        engine::Vec2 velocity;
        float spin;
    };
    void Build(engine::Color color);
    void AddPiece(engine::FilledShape::Kind shapeKind, engine::Vec2 size, engine::Vec2 velocity, engine::Color color,
                  float spin);

    Kind m_kind = Kind::Boom;
    engine::Sprite* m_art = nullptr;
    float m_age = 0;
    std::vector<Piece> m_pieces;
};
