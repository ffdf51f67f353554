#include "ui/editor/EditorBoardView.h"

#include <cmath>

#include "engine/render/Drawables.h"
#include "game/board/SpriteManager.h"
#include "game/content/DataBrick.h"
#include "game/content/GameLayout.h"

namespace EditorBoardView {
namespace {

using engine::Vec3;

constexpr float kGap = ConstData::blockGap;
constexpr float kCell = ConstData::brickSize;

engine::Sprite* AddSprite(engine::Node& parent, const std::string& path, Vec3 at, engine::Vec2 size, int order) {
    engine::Node* n = parent.CreateChild("Sprite");
    n->SetLocalPosition(at);
    auto* s = n->AddBehaviour<engine::Sprite>();
    s->path = path;
    s->sizeWorld = size;
    s->sortingOrder = order;
    return s;
}

void DrawBrick(engine::Node& parent, const TableGameBrick& b, int scroll) {
    const float x = GameLayout::kBoardOrigin.x + b.x * kGap, y = GameLayout::kBoardOrigin.y + (b.y - scroll) * kGap;
    const bool square = b.t == static_cast<int>(BRICK_SHAPE::square);
    const Vec3 mid{x + (b.w - 1) * 0.32f, y + (b.h - 1) * 0.32f, 0};
    const engine::Vec2 size = square ? engine::Vec2{b.w * kCell + (b.w - 1) * 0.02f, b.h * kCell + (b.h - 1) * 0.02f}
                                     : engine::Vec2{kCell, kCell};
    const auto color = static_cast<BRICK_COLOR_TYPE>(b.c);
    auto* block = AddSprite(parent, SpriteManager::GetBrick(BRICK_TYPE::Cool, static_cast<BRICK_SHAPE>(b.t), color),
                            mid, size, 2);
    block->GetNode()->SetLocalEulerAngles({0, 0, b.r * 90.0f});
    const std::string mark = SpriteManager::GetEvent(static_cast<BRICK_EVENT_TYPE>(b.e));
    if (!mark.empty())
        AddSprite(parent, mark, {mid.x - size.x / 2 + 0.14f, mid.y + size.y / 2 - 0.14f, -1}, {0.26f, 0.26f}, 4);
    if (b.t == static_cast<int>(BRICK_SHAPE::unbreakable)) return;
    engine::Node* label = parent.CreateChild("Label");
    label->SetLocalPosition({mid.x, mid.y, -2});
    auto* text = label->AddBehaviour<engine::WorldText>();
    text->text = std::to_string(b.hp);
    text->heightWorld = 0.28f;
    text->sortingOrder = 5;
}

}  // namespace

std::string BuffSprite(int buff) {
    switch (static_cast<BUFF_TYPE>(buff)) {
        case BUFF_TYPE::LASER_UPDOWN:
            return SpriteManager::kBuffLaserVertical;
        case BUFF_TYPE::LASER_LEFTRIGHT:
        case BUFF_TYPE::LASER_CROSS:
        case BUFF_TYPE::LASER_X:
            return SpriteManager::kBuffLaserHorizontal;
        case BUFF_TYPE::RANDOM_360:
            return SpriteManager::kBuffCannon;
        case BUFF_TYPE::LASER_CIRCLE:
            return SpriteManager::kBuffTornado;
        case BUFF_TYPE::SPLASH_ENERGY:
            return SpriteManager::kBuffSplashEnergy;
        default:
            return SpriteManager::GetBuff(static_cast<BUFF_TYPE>(buff));
    }
}

void Draw(engine::Node& parent, const TableMap& map, int scroll) {
    for (const auto& c : parent.Children()) c->Destroy();
    engine::Node& root = *parent.CreateChild("Cells");
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int row = 0; row < ConstData::mapY; ++row) {
            engine::Node* n = root.CreateChild("Cell");
            n->SetLocalPosition({GameLayout::kBoardOrigin.x + x * kGap, GameLayout::kBoardOrigin.y + row * kGap, 1});
            auto* cell = n->AddBehaviour<engine::FilledShape>();
            cell->sizeWorld = {kCell, kCell};
            cell->cornerRadiusWorld = 0.05f;
            // Rows beyond the map's height are darker: nothing can stand there.
            const bool inMap = scroll + row < map.h;
            cell->color = inMap ? engine::Color{1, 1, 1, 0.07f} : engine::Color{0, 0, 0, 0.35f};
            cell->sortingOrder = 0;
        }
    }
    for (const TableGameBrick& b : map.br) {
        if (b.y + b.h > scroll && b.y < scroll + ConstData::mapY) DrawBrick(root, b, scroll);
    }
    for (const TableGameBuff& b : map.bu) {
        if (b.y < scroll || b.y >= scroll + ConstData::mapY) continue;
        const Vec3 at{GameLayout::kBoardOrigin.x + b.x * kGap, GameLayout::kBoardOrigin.y + (b.y - scroll) * kGap, 0};
        auto* s = AddSprite(root, BuffSprite(b.buff), at, {kCell, kCell}, 3);
        if (b.buff == static_cast<int>(BUFF_TYPE::LASER_X)) s->GetNode()->SetLocalEulerAngles({0, 0, 45});
    }
}

bool CellAt(engine::Vec2 world, int scroll, int& x, int& y) {
    const float fx = (world.x - GameLayout::kBoardOrigin.x) / kGap, fy = (world.y - GameLayout::kBoardOrigin.y) / kGap;
    x = static_cast<int>(std::lround(fx));
    const int row = static_cast<int>(std::lround(fy));
    y = row + scroll;
    return x >= 0 && x < ConstData::mapX && row >= 0 && row < ConstData::mapY;
}

}  // namespace EditorBoardView
