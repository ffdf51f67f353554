#pragma once
// The control data of a Bezier curve: row 0 holds the n control points (first = start, last = end),
// rows 1..n-1 are the de Casteljau working rows that every evaluation overwrites, so a curve costs
// no allocation once built.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/Vec.h"

namespace Util {

class BezierControl {
public:
    BezierControl() = default;
    BezierControl(std::vector<engine::Vec3> controlPoints);  // NOLINT: a point list is a curve
    BezierControl(std::initializer_list<engine::Vec3> controlPoints)
        : BezierControl(std::vector<engine::Vec3>(controlPoints)) {}

    std::size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    engine::Vec3 ControlPoint(std::size_t i) const { return i < m_count ? m_rows[i] : engine::Vec3{}; }
    engine::Vec3 First() const { return ControlPoint(0); }
    engine::Vec3 Last() const { return m_count > 0 ? m_rows[m_count - 1] : engine::Vec3{}; }

    // The curve point at t (not clamped here); reuses the working rows.
    engine::Vec3 Evaluate(float t) const;

private:
    std::size_t m_count = 0;
    // Triangular: row k (n - k entries) starts at k*n - k*(k-1)/2. Working rows are scratch space.
    mutable std::vector<engine::Vec3> m_rows;
};

}  // namespace Util
