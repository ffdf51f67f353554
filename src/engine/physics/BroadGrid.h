#pragma once
// Uniform grid over the board: each cell lists the colliders whose bounds touch it. Anything
// outside the covered area is clamped into the border cells, so it still works, only slower.

#include <cstdint>
#include <vector>

#include "engine/physics/SweepMath.h"

namespace engine::physics {

struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

class BroadGrid {
public:
    BroadGrid(DVec min, DVec max, double cellSize);

    CellRange Cells(DVec lo, DVec hi) const;
    void Insert(std::uint32_t index, CellRange range);
    void Remove(std::uint32_t index, CellRange range);

    // Appends each collider listed in the range once (stamps are per collider index).
    void Gather(CellRange range, std::vector<std::uint32_t>& out, std::vector<std::uint32_t>& stamps,
                std::uint32_t stamp) const;

private:
    int Clamp(double v, double origin, int count) const;

    DVec m_min;
    double m_inv = 1;
    int m_nx = 1, m_ny = 1;
    std::vector<std::vector<std::uint32_t>> m_cells;
};

}  // namespace engine::physics
