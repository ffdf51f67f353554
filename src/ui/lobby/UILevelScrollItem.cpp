#include "ui/lobby/UILevelScrollItem.h"

#include <algorithm>
#include <string>

#include "data/GameTypes.h"
#include "data/SaveRecords.h"
#include "engine/ui/UiImage.h"
#include "ui/lobby/LobbyRtl.h"
#include "ui/lobby/UILevelItem.h"
#include "ui/shell/ShellWidget.h"

namespace {

// The road's tints: warm where the player has been, the evening's slate ahead.
constexpr engine::Color kRoadTravelled = engine::Color::Hex(0xF5C24A);
constexpr engine::Color kRoadAhead = engine::Color::Hex(0x5A6A9E);

bool Reached(const LevelData* level) {
    return level != nullptr && level->saveData != nullptr && level->saveData->state != ToInt(LEVEL_STATE::CLOSE);
}

}  // namespace

UILevelScrollItem* UILevelScrollItem::Create(engine::Node& parent) {
    auto* row = ShellWidget::Create<UILevelScrollItem>(parent);
    if (row == nullptr) return nullptr;
    for (int i = 0; i < LobbyPath::kLevelsPerRow; ++i) {
        if (row->m_slots[i] != nullptr) row->m_arrayLevelItem[i] = ShellWidget::Create<UILevelItem>(*row->m_slots[i]);
    }
    return row;
}

void UILevelScrollItem::BindTemplate(engine::UiBinder& bind) {
    for (int i = 0; i < LobbyPath::kLevelsPerRow; ++i) m_slots[i] = bind.Child("Slot" + std::to_string(i));
    for (int i = 0; i + 1 < LobbyPath::kLevelsPerRow; ++i) m_roads[i] = bind.Child("Road" + std::to_string(i));
    m_climbLeft = bind.Child("ClimbLeft");
    m_climbRight = bind.Child("ClimbRight");
}

void UILevelScrollItem::SetData(int row, const Levels& levels, int currentLevel, Action actionSelectLevel) {
    m_actionSelectLevel = std::move(actionSelectLevel);
    const bool rtl = LobbyRtl::IsRightToLeft();
    for (int k = 0; k < LobbyPath::kLevelsPerRow; ++k) {
        UILevelItem* item = m_arrayLevelItem[LobbyPath::SlotOfEntry(row, k, rtl)];
        if (item == nullptr) continue;
        item->GetNode()->SetActive(levels[k] != nullptr);
        if (levels[k] == nullptr) continue;
        item->SetData(levels[k], levels[k]->level == currentLevel, [this](LevelData* level) {
            if (m_actionSelectLevel) m_actionSelectLevel(level);
        });
    }
    // Between two slots the road leads to the later of their levels: travelled once that is open.
    for (int s = 0; s + 1 < LobbyPath::kLevelsPerRow; ++s) {
        const int later = std::max(LobbyPath::SlotOfEntry(row, s, rtl), LobbyPath::SlotOfEntry(row, s + 1, rtl));
        m_roadLit[s] = Reached(levels[later]);
        SetRoad(m_roads[s], levels[later] != nullptr, m_roadLit[s]);
    }
    // The road climbs into the row where it starts, from the top of the disc below (or the hills
    // under level 1): drawn by this row alone, it never crosses the other row's disc (rows are
    // drawn in any order).
    const bool climbs = levels[0] != nullptr;
    const bool startsRight = !LobbyPath::EndsAtRight(row, rtl);
    SetRoad(m_climbRight, climbs && startsRight, Reached(levels[0]));
    SetRoad(m_climbLeft, climbs && !startsRight, Reached(levels[0]));
}

bool UILevelScrollItem::IsRoadLit(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_roadLit.size()) && m_roadLit[slot];
}

void UILevelScrollItem::SetRoad(engine::Node* road, bool shown, bool lit) {
    if (road == nullptr) return;
    road->SetActive(shown);
    if (auto* image = road->GetBehaviour<engine::UiImage>()) image->SetColor(lit ? kRoadTravelled : kRoadAhead);
}
