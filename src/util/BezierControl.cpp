#include "util/BezierControl.h"

namespace Util {

BezierControl::BezierControl(std::vector<engine::Vec3> controlPoints) : m_count(controlPoints.size()) {
    m_rows = std::move(controlPoints);
    m_rows.resize(m_count * (m_count + 1) / 2);
}

engine::Vec3 BezierControl::Evaluate(float t) const {
    if (m_count == 0) return {};
    engine::Vec3* row = m_rows.data();
    for (std::size_t len = m_count; len > 1; --len) {
        engine::Vec3* next = row + len;
        for (std::size_t j = 0; j + 1 < len; ++j) next[j] = row[j] + (row[j + 1] - row[j]) * t;
        row = next;
    }
    return row[0];
}

}  // namespace Util
