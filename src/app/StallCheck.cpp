#include "app/StallCheck.h"

#include <algorithm>
#include <vector>

#include "game/content/DataBrick.h"
#include "game/content/GameTypes.h"
#include "game/content/TableMap.h"

namespace {

bool NeverMoves(const TableGameBrick& b) {
    const BrickData* kind = Data::Brick::GetBrickData(b.t);
    return (kind != nullptr && !kind->moveDown) || b.e == static_cast<int>(BRICK_EVENT_TYPE::fix);
}

bool Breakable(const TableGameBrick& b) { return b.t != static_cast<int>(BRICK_SHAPE::unbreakable); }

}  // namespace

std::vector<std::string> FindStallingBricks(const TableMap& map, const std::string& file) {
    // The highest map row in each column at or below which something stands still; a brick
    // above it in any of its columns can never fall past it. Bricks are visited bottom up, so a
    // brick held up by a stranded one is stranded too.
    std::vector<int> order(map.br.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return map.br[a].y < map.br[b].y; });
    std::vector<int> stopTop(ConstData::mapX, -1);
    std::vector<std::string> found;
    for (int i : order) {
        const TableGameBrick& b = map.br[i];
        const int x0 = std::clamp(b.x, 0, ConstData::mapX - 1);
        const int x1 = std::clamp(b.x + b.w - 1, 0, ConstData::mapX - 1);
        bool held = NeverMoves(b);
        for (int x = x0; x <= x1 && !held; ++x) held = stopTop[x] >= 0 && stopTop[x] < b.y;
        if (!held) continue;
        if (Breakable(b) && !NeverMoves(b)) {
            found.push_back(file + " br[" + std::to_string(i) + "]: the brick at (" + std::to_string(b.x) + ", " +
                            std::to_string(b.y) + ") comes to rest on a brick that never moves");
        }
        for (int x = x0; x <= x1; ++x) stopTop[x] = std::max(stopTop[x], b.y + b.h - 1);
    }
    return found;
}
