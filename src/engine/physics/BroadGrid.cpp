#include "engine/physics/BroadGrid.h"

#include <algorithm>

namespace engine::physics {

BroadGrid::BroadGrid(DVec min, DVec max, double cellSize) : m_min(min) {
    const double size = cellSize > 1e-6 && std::isfinite(cellSize) ? cellSize : 1.0;
    m_inv = 1.0 / size;
    const auto span = [size](double a, double b) {
        const double cells = std::ceil((b - a) / size);
        return std::isfinite(cells) ? static_cast<int>(std::clamp(cells, 1.0, 1024.0)) : 1;
    };
    m_nx = span(min.x, max.x);
    m_ny = span(min.y, max.y);
    m_cells.resize(static_cast<std::size_t>(m_nx * m_ny));
}

int BroadGrid::Clamp(double v, double origin, int count) const {
    const double c = std::floor((v - origin) * m_inv);
    if (!(c >= 0)) return 0;  // also NaN
    return c >= count - 1 ? count - 1 : static_cast<int>(c);
}

CellRange BroadGrid::Cells(DVec lo, DVec hi) const {
    return {Clamp(lo.x, m_min.x, m_nx), Clamp(lo.y, m_min.y, m_ny), Clamp(hi.x, m_min.x, m_nx),
            Clamp(hi.y, m_min.y, m_ny)};
}

void BroadGrid::Insert(std::uint32_t index, CellRange r) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) m_cells[static_cast<std::size_t>(y * m_nx + x)].push_back(index);
}

void BroadGrid::Remove(std::uint32_t index, CellRange r) {
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            auto& cell = m_cells[static_cast<std::size_t>(y * m_nx + x)];
            const auto it = std::find(cell.begin(), cell.end(), index);
            if (it != cell.end()) cell.erase(it);
        }
    }
}

void BroadGrid::Gather(CellRange r, std::vector<std::uint32_t>& out, std::vector<std::uint32_t>& stamps,
                       std::uint32_t stamp) const {
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            for (std::uint32_t index : m_cells[static_cast<std::size_t>(y * m_nx + x)]) {
                if (stamps[index] == stamp) continue;
                stamps[index] = stamp;
                out.push_back(index);
            }
        }
    }
}

}  // namespace engine::physics
