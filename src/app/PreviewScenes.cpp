#include "app/PreviewScenes.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "util/ScreenFitCameraRate.h"

namespace brickfall {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kColumns = 11;
constexpr int kRows = 13;
constexpr float kPitch = 0.65f;
constexpr float kHalf = kPitch * 0.5f;
constexpr float kBoardLeft = -kHalf;
constexpr float kBoardRight = (kColumns - 1) * kPitch + kHalf;
constexpr float kBoardTop = (kRows - 1) * kPitch + kHalf;
constexpr float kFloorY = -kHalf - 0.04f;
constexpr float kWallInset = 0.012f;

struct Palette {
    Color background = Color::Hex(0x0d1019);
    Color panel = Color::Hex(0x131826);
    Color cell = Color::Hex(0x1a2030);
    Color dangerCell = Color::Hex(0x241c2a);
    Color wall = Color::Hex(0x7c8fc4);
    Color wallGlow = Color::Hex(0x7c8fc4, 0.16f);
    Color floor = Color::Hex(0xff6b7d, 0.9f);
    Color ball = Color::Hex(0xf4f6ff);
    Color hudText = Color::Hex(0xdfe5f5);
    Color hudDim = Color::Hex(0x8792ad);
};

engine::FilledShape* AddRect(engine::Node* node, Vec2 centre, Vec2 size, Color color, int order, float radius) {
    node->SetLocalPosition({centre.x, centre.y, 0});
    auto* f = node->AddBehaviour<engine::FilledShape>();
    f->sizeWorld = size;
    f->color = color;
    f->sortingOrder = order;
    f->cornerRadiusWorld = radius;
    return f;
}

void AddLine(engine::Node* node, std::vector<Vec2> points, float width, Color color, int order) {
    auto* l = node->AddBehaviour<engine::LineShape>();
    l->points = std::move(points);
    l->widthWorld = width;
    l->color = color;
    l->sortingOrder = order;
}

void BuildBoardWorld(engine::Node* board, const Palette& p) {
    const Vec2 centre{(kBoardLeft + kBoardRight) * 0.5f, (kFloorY + kBoardTop) * 0.5f};
    AddRect(board->CreateChild("Panel"), centre, {kBoardRight - kBoardLeft, kBoardTop - kFloorY}, p.panel, -30, 0.0f);
    engine::Node* cells = board->CreateChild("Cells");
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            // Row 0 is the line a brick must never reach: a faint warm tint.
            const Color c = y == 0 ? p.dangerCell : p.cell;
            AddRect(cells->CreateChild("Cell"), {kPitch * x, kPitch * y}, {0.57f, 0.57f}, c, -20, 0.08f);
        }
    }
    const float l = kBoardLeft - kWallInset;
    const float r = kBoardRight + kWallInset;
    const float t = kBoardTop + kWallInset;
    const std::vector<Vec2> walls{{l, kFloorY}, {l, t}, {r, t}, {r, kFloorY}};
    AddLine(board->CreateChild("WallGlow"), walls, 0.11f, p.wallGlow, -5);
    AddLine(board->CreateChild("Walls"), walls, 0.035f, p.wall, 0);
    AddLine(board->CreateChild("BottomLine"), {{l, kFloorY}, {r, kFloorY}}, 0.03f, p.floor, 0);
    engine::Node* ball = board->CreateChild("LaunchBall");
    ball->SetLocalPosition({centre.x, kFloorY + 0.12f, 0});
    auto* disc = ball->AddBehaviour<engine::FilledShape>();
    disc->kind = engine::FilledShape::Kind::Circle;
    disc->sizeWorld = {0.24f, 0.24f};
    disc->color = p.ball;
    disc->sortingOrder = 10;
}

engine::UiText* AddHudText(engine::Node* parent, const char* text, Vec2 anchor, Vec2 pos, float size, Color color,
                           const char* font) {
    engine::Node* n = parent->CreateChild(text);
    auto* r = n->AddBehaviour<engine::UiRect>();
    r->SetAnchors(anchor, anchor);
    r->anchoredPosition = pos;
    r->sizeDelta = {640, size * 1.5f};
    auto* t = n->AddBehaviour<engine::UiText>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->font = font;
    t->align = engine::TextAlign::Center;
    return t;
}

void BuildHud(engine::Scene& scene, const Palette& p, bool lobby) {
    engine::Node* canvasNode = scene.CreateNode("Canvas");
    canvasNode->AddBehaviour<engine::Canvas>();
    if (lobby) {
        AddHudText(canvasNode, "BRICKFALL", {0.5f, 1.0f}, {0, -150}, 72, p.hudText, "bold");
        AddHudText(canvasNode, "LEVEL 1", {0.5f, 0.0f}, {0, 150}, 40, p.hudDim, "bold");
        return;
    }
    AddHudText(canvasNode, "LEVEL 1", {0.5f, 1.0f}, {0, -110}, 36, p.hudDim, "bold");
    AddHudText(canvasNode, "0", {0.5f, 1.0f}, {0, -170}, 56, p.hudText, "bold");
    AddHudText(canvasNode, "x50", {0.5f, 0.0f}, {0, 170}, 36, p.hudText, "bold");
}

void BuildScene(engine::Scene& scene, bool lobby) {
    const Palette p;
    engine::Camera& cam = engine::Camera::Main();
    cam.background = p.background;
    cam.center = {(kBoardLeft + kBoardRight) * 0.5f, (kFloorY + kBoardTop) * 0.5f};
    scene.CreateNode("MainCamera")->AddBehaviour<CameraRate>();
    BuildBoardWorld(scene.CreateNode("Board"), p);
    BuildHud(scene, p, lobby);
}

}  // namespace

void RegisterPreviewScenes() {
    auto& scenes = engine::SceneManager::Get();
    if (!scenes.Has("game")) scenes.Register("game", [](engine::Scene& s) { BuildScene(s, false); });
    if (!scenes.Has("lobby")) scenes.Register("lobby", [](engine::Scene& s) { BuildScene(s, true); });
}

}  // namespace brickfall
