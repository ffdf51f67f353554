#include "game/effects/EffectBurst.h"

#include <cmath>

using engine::Vec2;

namespace {
// Pieces fly out on directions of their own, not drawn from the game's generator, so effects
// never change a replay.
Vec2 Spoke(int i, int n, float speed) {
    const float a = 6.2831853f * (static_cast<float>(i) + 0.25f) / static_cast<float>(n);
    return {std::cos(a) * speed, std::sin(a) * speed};
}
}  // namespace

bool EffectBurst::BlockKindOf(BRICK_SHAPE shape, Kind& kind) {
    switch (shape) {
        case BRICK_SHAPE::square:
        case BRICK_SHAPE::circle:
        case BRICK_SHAPE::open_and_close:
            kind = Kind::BlockSquare;
            return true;
        case BRICK_SHAPE::triangle:
        case BRICK_SHAPE::regular_triangle:
        case BRICK_SHAPE::diamond:
            kind = Kind::BlockTriangle;
            return true;
        default:
            return false;
    }
}

void EffectBurst::AddPiece(engine::FilledShape::Kind shapeKind, Vec2 size, Vec2 velocity, engine::Color color,
                           float spin) {
    engine::Node* n = GetNode()->CreateChild("Piece");
    auto* s = n->AddBehaviour<engine::FilledShape>();
    s->kind = shapeKind;
    s->sizeWorld = size;
    s->color = color;
    s->sortingOrder = 45;
    if (shapeKind == engine::FilledShape::Kind::Polygon)
        s->points = {{-0.5f * size.x, -0.4f * size.y}, {0.5f * size.x, -0.4f * size.y}, {0, 0.5f * size.y}};
    m_pieces.push_back({n, s, velocity, spin});
}

void EffectBurst::AddBoardBar(bool column) {
    // The node stands at its cell in board units (cell (0, 0) at 0); the board's inside runs from
    // half a cell before column 0 to half a cell past column 10, and from half a cell below row 0
    // to the top wall half a cell above row 12.
    constexpr float kHalf = 0.325f;
    const float first = -kHalf;
    const float last = (column ? 12.0f : 10.0f) * 0.65f + kHalf;
    const engine::Vec3 at = GetNode()->LocalPosition();
    const float offset = (first + last) * 0.5f - (column ? at.y : at.x);
    // The offset is along the board; the node may be turned (a column bomb turns it 90 degrees).
    const float turn = GetNode()->LocalEulerAngles().z;
    const float a = -turn * 3.14159265f / 180.0f;
    const Vec2 along = column ? Vec2{0, offset} : Vec2{offset, 0};
    engine::Node* n = GetNode()->CreateChild("Blast");
    n->SetLocalPosition(
        {along.x * std::cos(a) - along.y * std::sin(a), along.x * std::sin(a) + along.y * std::cos(a), 0});
    n->SetLocalEulerAngles({0, 0, (column ? 90.0f : 0.0f) - turn});
    auto* bar = n->AddBehaviour<engine::Sprite>();
    bar->path = "effect/boom_line";
    bar->sizeWorld = {last - first, 0.65f};
    bar->sortingOrder = 45;
    m_bars.push_back(bar);
}

void EffectBurst::Play(Kind kind, engine::Color color) {
    m_kind = kind;
    m_played = true;
    using SK = engine::FilledShape::Kind;
    static constexpr const char* kArt[] = {
        "effect/explosion_square", "effect/explosion_triangle", "effect/force_explosion",   "effect/boom",
        "effect/boom_cross",       "effect/boom_line",          "effect/missile_explosion", "effect/missile_target"};
    static constexpr float kArtSize[] = {1.0f, 1.0f, 1.2f, 1.9f, 1.9f, 1.0f, 1.3f, 0.6f};
    const int k = static_cast<int>(m_kind);
    m_art = GetNode()->AddBehaviour<engine::Sprite>();
    m_art->path = kArt[k];
    m_art->sizeWorld = m_kind == Kind::BoomLine ? engine::Vec2{1.0f, 0.65f} : engine::Vec2{kArtSize[k], kArtSize[k]};
    if (m_kind == Kind::BlockSquare || m_kind == Kind::BlockTriangle) m_art->color = color;
    m_art->sortingOrder = 44;
    switch (m_kind) {
        case Kind::BlockSquare:
        case Kind::BlockTriangle:
        case Kind::BlockForce: {
            const SK shape = m_kind == Kind::BlockTriangle ? SK::Polygon : SK::Rect;
            for (int i = 0; i < 8; ++i)
                AddPiece(shape, {0.14f, 0.14f}, Spoke(i, 8, 1.6f + 0.3f * (i % 3)), color, 360.0f);
            if (m_kind == Kind::BlockForce)
                AddPiece(SK::Circle, {0.7f, 0.7f}, {}, engine::Color::Hex(0xffffff, 0.7f), 0);
            break;
        }
        case Kind::Boom:
        case Kind::MissileExplosion:
            AddPiece(SK::Circle, {0.6f, 0.6f}, {}, engine::Color::Hex(0xffb347, 0.85f), 0);
            for (int i = 0; i < 10; ++i)
                AddPiece(SK::Circle, {0.1f, 0.1f}, Spoke(i, 10, 2.4f), engine::Color::Hex(0xffe066), 0);
            break;
        case Kind::BoomCross:
            AddBoardBar(false);
            AddBoardBar(true);
            break;
        case Kind::BoomLine:
            // Turned upright for the column bomb.
            AddBoardBar(std::fabs(GetNode()->LocalEulerAngles().z) > 45.0f);
            break;
        case Kind::Target:
            AddPiece(SK::Circle, {0.5f, 0.5f}, {}, engine::Color::Hex(0xff4d6d, 0.6f), 0);
            AddPiece(SK::Circle, {0.16f, 0.16f}, {}, engine::Color::Hex(0xffffff, 0.9f), 0);
            break;
    }
}

void EffectBurst::Update(float dtSec) {
    m_age += dtSec;
    if (m_played && m_kind == Kind::Target) {
        const float s = 1.0f + 0.15f * std::sin(m_age * 12.0f);
        GetNode()->SetLocalScale({s, s, 1});
        return;
    }
    const float fade = 1.0f - std::min(1.0f, m_age / kLifeSec);
    if (m_art != nullptr) m_art->color.a = fade;
    for (engine::Sprite* bar : m_bars) bar->color.a = fade;
    for (Piece& p : m_pieces) {
        const engine::Vec3 pos = p.node->LocalPosition();
        p.node->SetLocalPosition({pos.x + p.velocity.x * dtSec, pos.y + p.velocity.y * dtSec, pos.z});
        p.node->SetLocalEulerAngles({0, 0, p.node->LocalEulerAngles().z + p.spin * dtSec});
        p.shape->color.a = std::min(p.shape->color.a, fade);
        if (p.velocity == Vec2{}) {
            const float grow = 1.0f + 0.6f * (1.0f - fade);
            p.node->SetLocalScale({grow, grow, 1});
        }
    }
    if (m_age >= kLifeSec) GetNode()->Destroy();
}
