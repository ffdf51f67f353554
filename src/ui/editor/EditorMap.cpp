#include "ui/editor/EditorMap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/content/GameTypes.h"

int EditorMap::BrickAt(int x, int y) const {
    for (std::size_t i = 0; i < m_map.br.size(); ++i) {
        const TableGameBrick& b = m_map.br[i];
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return static_cast<int>(i);
    }
    return -1;
}

int EditorMap::BuffAt(int x, int y) const {
    for (std::size_t i = 0; i < m_map.bu.size(); ++i) {
        if (m_map.bu[i].x == x && m_map.bu[i].y == y) return static_cast<int>(i);
    }
    return -1;
}

void EditorMap::RemoveCovering(int x, int y, int w, int h) {
    auto overlaps = [&](int bx, int by, int bw, int bh) {
        return bx < x + w && x < bx + bw && by < y + h && y < by + bh;
    };
    std::erase_if(m_map.br, [&](const TableGameBrick& b) { return overlaps(b.x, b.y, b.w, b.h); });
    std::erase_if(m_map.bu, [&](const TableGameBuff& b) { return overlaps(b.x, b.y, 1, 1); });
}

bool EditorMap::Apply(const EditorBrush& brush, int x, int y) {
    if (x < 0 || x >= ConstData::mapX || y < 0 || y >= m_map.h) return false;
    switch (brush.tool) {
        case EditorBrush::Tool::Erase:
            RemoveCovering(x, y, 1, 1);
            return true;
        case EditorBrush::Tool::Buff:
            RemoveCovering(x, y, 1, 1);
            m_map.bu.push_back({x, y, brush.buff});
            return true;
        case EditorBrush::Tool::Brick: {
            TableGameBrick b = brush.brick;
            b.x = std::clamp(x, 0, std::max(0, ConstData::mapX - b.w));
            b.y = y;
            if (b.y + b.h > m_map.h) return false;
            RemoveCovering(b.x, b.y, b.w, b.h);
            m_map.br.push_back(b);
            return true;
        }
    }
    return false;
}

void EditorMap::SetRows(int rows) {
    m_map.h = std::clamp(rows, kMinRows, Table::Map::kMaxHeight);
    std::erase_if(m_map.br, [&](const TableGameBrick& b) { return b.y + b.h > m_map.h; });
    std::erase_if(m_map.bu, [&](const TableGameBuff& b) { return b.y >= m_map.h; });
}

std::string EditorMap::ToText() const {
    // Ordered, and compact with a final newline, like the generator's files: an unchanged map
    // saves byte for byte as it was.
    nlohmann::ordered_json doc;
    doc["l"] = m_map.l;
    doc["h"] = m_map.h;
    doc["br"] = nlohmann::ordered_json::array();
    for (const TableGameBrick& b : m_map.br) {
        doc["br"].push_back({{"x", b.x},
                             {"y", b.y},
                             {"hp", b.hp},
                             {"w", b.w},
                             {"h", b.h},
                             {"t", b.t},
                             {"c", b.c},
                             {"r", b.r},
                             {"e", b.e}});
    }
    doc["bu"] = nlohmann::ordered_json::array();
    for (const TableGameBuff& b : m_map.bu) doc["bu"].push_back({{"x", b.x}, {"y", b.y}, {"buff", b.buff}});
    return doc.dump() + "\n";
}

bool EditorMap::Check(const std::string& file, std::vector<std::string>& problems) const {
    const std::size_t before = problems.size();
    const bool ok = Table::Map::ParseTableMap(ToText(), file, &problems).has_value();
    return ok && problems.size() == before;
}
