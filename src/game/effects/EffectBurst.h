#pragma once
// What the effects that only play an animation share: they vanish 1 s after they were made
// (BlockExplosionEffect, BlockForceExplosionEffect, EffectBoom, EffectBoomCross, EffectBoomLine,
// EffectMissileExplosion); the missile's target marker (EffectTarget) pulses until its missile lands.

#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/content/GameTypes.h"

class EffectBurst : public engine::Behaviour {
public:
    enum class Kind { BlockSquare, BlockTriangle, BlockForce, Boom, BoomCross, BoomLine, MissileExplosion, Target };

    // The brick-break variant of a shape; none for an unbreakable brick.
    static bool BlockKindOf(BRICK_SHAPE shape, Kind& kind);

    Kind GetKind() const { return m_kind; }
    float Age() const { return m_age; }

    static constexpr float kLifeSec = 1.0f;

protected:
    template <typename T>
    static T* Make(engine::Node& parent, const char* name) {
        return parent.CreateChild(name)->AddBehaviour<T>();
    }
    void Play(Kind kind, engine::Color color = engine::Color::White());

private:
    struct Piece {
        engine::Node* node;
        engine::FilledShape* shape;
        engine::Vec2 velocity;
        float spin;
        engine::Vec3 from;
        float fromDeg;
    };
    // The burst `sec` into its life: pieces flown out and turned, everything faded by then.
    void ShowAt(float sec);
    void AddPiece(engine::FilledShape::Kind shapeKind, engine::Vec2 size, engine::Vec2 velocity, engine::Color color,
                  float spin);
    // A bomb's blast along its row or its column, from one edge of the board to the other.
    void AddBoardBar(bool column);

    Kind m_kind = Kind::Boom;
    bool m_played = false;
    engine::Sprite* m_art = nullptr;
    float m_age = 0;
    engine::SequenceHandle m_run;
    std::vector<Piece> m_pieces;
    std::vector<engine::Sprite*> m_bars;
};
