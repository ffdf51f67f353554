#include "game/balls/GameFrame.h"

#include "engine/render/Drawables.h"
#include "game/balls/GameWall.h"
#include "game/content/GameLayout.h"

using namespace GameLayout;

namespace {
// Wide and tall enough to reach every screen edge the camera can show.
constexpr float kMaskWidth = 40.0f;
constexpr float kMaskHeight = 20.0f;
constexpr int kMaskOrder = 9;  // above bricks and buffs, below the walls, balls and effects
// The board's floor, lit from above: a gradient from the top wall down to the screen's own colour
// at kFloorLitShare of the board's height, so the bricks stand on something rather than on a flat
// colour. One opaque sprite over the lit part only: the frame's figures stay as they were.
constexpr float kFloorLitShare = 0.3f;
constexpr int kFloorOrder = -10;

void AddFloor(engine::Node& parent) {
    const float lit = (kTopWall - kEndLine) * kFloorLitShare;
    engine::Node* floor = parent.CreateChild("Floor");
    floor->SetPosition({0, kTopWall - lit / 2, 0});
    auto* sprite = floor->AddBehaviour<engine::Sprite>();
    sprite->path = "effect/board_floor";
    sprite->sizeWorld = {kRightWall - kLeftWall, lit};
    sprite->sortingOrder = kFloorOrder;
}
}  // namespace

GameFrame GameFrame::Build(engine::Node& parent, engine::physics::PhysicsWorld& world) {
    GameFrame f;
    // The bottom line reaches past the side walls, so no ball slips out at a lower corner.
    f.left = GameWall::Create(parent, world, {kLeftWall, kEndLine}, {kLeftWall, kTopWall});
    f.right = GameWall::Create(parent, world, {kRightWall, kEndLine}, {kRightWall, kTopWall});
    f.top = GameWall::Create(parent, world, {kLeftWall, kTopWall}, {kRightWall, kTopWall});
    f.bottom = parent.CreateChild("BottomLine");
    f.bottom->SetTag("end");
    f.bottom->SetPosition({0, kEndLine, 0});
    engine::physics::ColliderDef def;
    def.type = engine::physics::ShapeType::Segment;
    def.position = {0, kEndLine};
    def.points = {{kLeftWall - 0.5f, 0}, {kRightWall + 0.5f, 0}};
    def.layer = "end";
    def.tag = "end";
    def.node = f.bottom;
    f.bottomCollider = world.CreateCollider(def);
    auto* line = f.bottom->AddBehaviour<engine::LineShape>();
    line->points = {{kLeftWall, kEndLine}, {kRightWall, kEndLine}};
    line->widthWorld = 0.03f;
    line->color = engine::Color::Hex(0x5a6590, 0.8f);
    line->sortingOrder = 4;
    // Rows still coming in (the upper part of a large brick) stay behind the band above the top
    // wall, as if they slid out from under it; the walls draw over both.
    engine::Node* mask = parent.CreateChild("TopMask");
    mask->SetPosition({0, kTopWall + kMaskHeight / 2, 0});
    auto* band = mask->AddBehaviour<engine::FilledShape>();
    band->kind = engine::FilledShape::Kind::Rect;
    band->sizeWorld = {kMaskWidth, kMaskHeight};
    band->color = kBackground;
    band->sortingOrder = kMaskOrder;
    AddFloor(parent);
    return f;
}
