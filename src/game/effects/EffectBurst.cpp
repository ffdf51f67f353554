#include "game/effects/EffectBurst.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/PortableMath.h"
#include "util/Tween.h"

using engine::Vec2;

namespace {
// Pieces fly out on directions of their own, not drawn from the game's generator, so effects
// never change a replay.
Vec2 Spoke(int i, int n, float speed) {
    const float a = 6.2831853f * (static_cast<float>(i) + 0.25f) / static_cast<float>(n);
    return {engine::PortableCos(a) * speed, engine::PortableSin(a) * speed};
}
using SK = engine::FilledShape::Kind;
using engine::Color;

// A ring of pieces: `count` of them on evenly turned spokes (one still piece when the speed is 0).
struct BurstRing {
    SK shape = SK::Circle;
    int count = 0;
    float size = 0;
    float speed = 0;
    float speedStep = 0;  // added per spoke, in a cycle of three, so the ring is not a perfect circle
    float spinDeg = 0;    // per second
    bool tint = false;    // the brick's colour instead of `color`
    Color color = Color::White();
};

enum class BurstBars { None, Both, AlongTurn };

// One row per EffectBurst::Kind, in its order: the art, its size, and what flies out.
struct BurstRecipe {
    const char* art;
    Vec2 artSize;
    bool tintArt = false;
    std::array<BurstRing, 2> rings{};
    BurstBars bars = BurstBars::None;
};

constexpr BurstRing kBlockShards{SK::Rect, 8, 0.14f, 1.6f, 0.3f, 360.0f, true};
constexpr BurstRing kTriangleShards{SK::Polygon, 8, 0.14f, 1.6f, 0.3f, 360.0f, true};
constexpr BurstRing kForceFlash{SK::Circle, 1, 0.7f, 0, 0, 0, false, Color::Hex(0xffffff, 0.7f)};
constexpr BurstRing kFireball{SK::Circle, 1, 0.6f, 0, 0, 0, false, Color::Hex(0xffb347, 0.85f)};
constexpr BurstRing kSparks{SK::Circle, 10, 0.1f, 2.4f, 0, 0, false, Color::Hex(0xffe066)};

const BurstRecipe kBurstRecipes[] = {
    {"effect/explosion_square", {1.0f, 1.0f}, true, {kBlockShards}},
    {"effect/explosion_triangle", {1.0f, 1.0f}, true, {kTriangleShards}},
    {"effect/force_explosion", {1.2f, 1.2f}, false, {kBlockShards, kForceFlash}},
    {"effect/boom", {1.9f, 1.9f}, false, {kFireball, kSparks}},
    {"effect/boom_cross", {1.9f, 1.9f}, false, {}, BurstBars::Both},
    {"effect/boom_line", {1.0f, 0.65f}, false, {}, BurstBars::AlongTurn},
    {"effect/missile_explosion", {1.3f, 1.3f}, false, {kFireball, kSparks}},
    {"effect/missile_target",
     {0.6f, 0.6f},
     false,
     {BurstRing{SK::Circle, 1, 0.5f, 0, 0, 0, false, Color::Hex(0xff4d6d, 0.6f)},
      BurstRing{SK::Circle, 1, 0.16f, 0, 0, 0, false, Color::Hex(0xffffff, 0.9f)}}},
};
static_assert(std::size(kBurstRecipes) == static_cast<std::size_t>(EffectBurst::Kind::Target) + 1,
              "one recipe per burst kind");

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
    m_pieces.push_back({n, s, velocity, spin, n->LocalPosition(), n->LocalEulerAngles().z});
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
    n->SetLocalPosition({along.x * engine::PortableCos(a) - along.y * engine::PortableSin(a),
                         along.x * engine::PortableSin(a) + along.y * engine::PortableCos(a), 0});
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
    const BurstRecipe& recipe = kBurstRecipes[static_cast<std::size_t>(m_kind)];
    m_art = GetNode()->AddBehaviour<engine::Sprite>();
    m_art->path = recipe.art;
    m_art->sizeWorld = recipe.artSize;
    if (recipe.tintArt) m_art->color = color;
    m_art->sortingOrder = 44;
    for (const BurstRing& ring : recipe.rings) {
        for (int i = 0; i < ring.count; ++i) {
            const float speed = ring.speed + ring.speedStep * static_cast<float>(i % 3);
            const Vec2 velocity = speed > 0 ? Spoke(i, ring.count, speed) : Vec2{};
            AddPiece(ring.shape, {ring.size, ring.size}, velocity, ring.tint ? color : ring.color, ring.spinDeg);
        }
    }
    switch (recipe.bars) {
        case BurstBars::None:
            break;
        case BurstBars::Both:
            AddBoardBar(false);
            AddBoardBar(true);
            break;
        case BurstBars::AlongTurn:
            // Turned upright for the column bomb.
            AddBoardBar(std::fabs(GetNode()->LocalEulerAngles().z) > 45.0f);
            break;
    }
    // The marker pulses until its missile lands and takes it away; the rest go when they have faded.
    const float life = m_kind == Kind::Target ? std::numeric_limits<float>::infinity() : kLifeSec;
    m_run = StartSequence(Util::Tween::TweenSeconds(
        life, [this](float sec) { ShowAt(sec); }, [this] { GetNode()->Destroy(); }));
}

void EffectBurst::ShowAt(float sec) {
    m_age = sec;
    if (m_kind == Kind::Target) {
        const float s = 1.0f + 0.15f * engine::PortableSin(m_age * 12.0f);
        GetNode()->SetLocalScale({s, s, 1});
        return;
    }
    const float fade = 1.0f - std::min(1.0f, m_age / kLifeSec);
    if (m_art != nullptr) m_art->color.a = fade;
    for (engine::Sprite* bar : m_bars) bar->color.a = fade;
    for (Piece& p : m_pieces) {
        p.node->SetLocalPosition({p.from.x + p.velocity.x * sec, p.from.y + p.velocity.y * sec, p.from.z});
        p.node->SetLocalEulerAngles({0, 0, p.fromDeg + p.spin * sec});
        p.shape->color.a = std::min(p.shape->color.a, fade);
        if (p.velocity == Vec2{}) {
            const float grow = 1.0f + 0.6f * (1.0f - fade);
            p.node->SetLocalScale({grow, grow, 1});
        }
    }
}
