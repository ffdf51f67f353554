#pragma once
// Uniform grid over the board as one flat array: each cell's slice lists the colliders whose bounds
// touch it, in slot order. Shapes that span many cells (the walls) stay out of it and are handed
// back to every query instead. Anything outside the covered area is clamped into the border cells,
// so it still works, only slower.

#include <cstdint>
#include <vector>

#include "engine/physics/SweepMath.h"

namespace engine::physics {

struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

class BroadGrid {
public:
    // A shape over more cells than this is cheaper to test on every query than to list in each.
    static constexpr int kMaxListedCells = 8;

    BroadGrid(DVec min, DVec max, double cellSize);

    CellRange Cells(DVec lo, DVec hi) const {
        return {Clamp(lo.x, m_min.x, m_nx), Clamp(lo.y, m_min.y, m_ny), Clamp(hi.x, m_min.x, m_nx),
                Clamp(hi.y, m_min.y, m_ny)};
    }
    void Insert(std::uint32_t index, DVec lo, DVec hi);
    void Remove(std::uint32_t index);

    // Appends each collider listed in the range once (stamps are per collider index); the caller
    // filters by bounds and tests the wide ones too.
    void Gather(CellRange r, std::vector<std::uint32_t>& out, std::vector<std::uint32_t>& stamps, std::uint32_t stamp) {
        if (m_dirty) Rebuild();
        for (int y = r.y0; y <= r.y1; ++y) {
            // A row's cells lie side by side, so the range's part of it is one run.
            const auto row = static_cast<std::size_t>(y * m_nx);
            const std::uint32_t* it = m_items.data() + m_start[row + static_cast<std::size_t>(r.x0)];
            const std::uint32_t* last = m_items.data() + m_start[row + static_cast<std::size_t>(r.x1) + 1];
            for (; it != last; ++it) {
                if (stamps[*it] == stamp) continue;
                stamps[*it] = stamp;
                out.push_back(*it);
            }
        }
    }
    const std::vector<std::uint32_t>& Wide() const { return m_wide; }

private:
    int Clamp(double v, double origin, int count) const {
        const double c = (v - origin) * m_inv;
        if (!(c >= 0)) return 0;                                  // also NaN
        return c >= count - 1 ? count - 1 : static_cast<int>(c);  // truncation is floor from here on
    }
    void Rebuild();

    DVec m_min;
    double m_inv = 1;
    int m_nx = 1, m_ny = 1;
    std::vector<std::uint32_t> m_start;  // cell c lists m_items[m_start[c] .. m_start[c + 1])
    std::vector<std::uint32_t> m_items;
    std::vector<std::uint32_t> m_fill;  // scratch for Rebuild
    std::vector<CellRange> m_ranges;    // per collider slot; empty when not listed
    std::vector<std::uint32_t> m_wide;
    // Changes only mark the grid; it is laid out again at the next query, once for a whole batch.
    bool m_dirty = false;
};

}  // namespace engine::physics
