#include "engine/physics/BroadGrid.h"

#include <algorithm>

namespace engine::physics {
namespace {

bool GridListed(const CellRange& r) { return r.x1 >= r.x0; }

}  // namespace

BroadGrid::BroadGrid(DVec min, DVec max, double cellSize) : m_min(min) {
    const double size = cellSize > 1e-6 && std::isfinite(cellSize) ? cellSize : 1.0;
    m_inv = 1.0 / size;
    const auto span = [size](double a, double b) {
        const double cells = std::ceil((b - a) / size);
        return std::isfinite(cells) ? static_cast<int>(std::clamp(cells, 1.0, 1024.0)) : 1;
    };
    m_nx = span(min.x, max.x);
    m_ny = span(min.y, max.y);
    m_start.assign(static_cast<std::size_t>(m_nx * m_ny) + 1, 0);
}

void BroadGrid::Insert(std::uint32_t index, DVec lo, DVec hi) {
    Remove(index);
    m_dirty = true;  // also drops cells a removed shape of this slot may still hold
    const CellRange r = Cells(lo, hi);
    if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxListedCells) {
        m_wide.insert(std::lower_bound(m_wide.begin(), m_wide.end(), index), index);
        return;
    }
    if (m_ranges.size() <= index) m_ranges.resize(index + 1);
    m_ranges[index] = r;
}

void BroadGrid::Remove(std::uint32_t index) {
    const auto wide = std::lower_bound(m_wide.begin(), m_wide.end(), index);
    if (wide != m_wide.end() && *wide == index) m_wide.erase(wide);
    // Its cells keep the slot until the next layout; queries skip dead slots anyway.
    if (index < m_ranges.size() && GridListed(m_ranges[index])) m_ranges[index] = CellRange{};
}

void BroadGrid::Rebuild() {
    m_dirty = false;
    std::fill(m_start.begin(), m_start.end(), 0);
    for (const CellRange& r : m_ranges)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) ++m_start[static_cast<std::size_t>(y * m_nx + x) + 1];
    for (std::size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
    m_items.resize(m_start.back());
    m_fill.assign(m_start.begin(), m_start.end() - 1);
    for (std::uint32_t i = 0; i < m_ranges.size(); ++i) {
        const CellRange& r = m_ranges[i];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) m_items[m_fill[static_cast<std::size_t>(y * m_nx + x)]++] = i;
    }
}

}  // namespace engine::physics
