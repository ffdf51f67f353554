#include "ui/lobby/UILevelScrollItem.h"

#include <string>

#include "ui/lobby/UILevelItem.h"
#include "ui/shell/ShellWidget.h"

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
    m_turnLeft = bind.Child("TurnLeft");
    m_turnRight = bind.Child("TurnRight");
}

void UILevelScrollItem::SetData(int row, const Levels& levels, Action actionSelectLevel) {
    m_actionSelectLevel = std::move(actionSelectLevel);
    for (int k = 0; k < LobbyPath::kLevelsPerRow; ++k) {
        UILevelItem* item = m_arrayLevelItem[LobbyPath::SlotOfEntry(row, k)];
        if (item == nullptr) continue;
        item->GetNode()->SetActive(levels[k] != nullptr);
        if (levels[k] == nullptr) continue;
        item->SetData(levels[k], [this](LevelData* level) {
            if (m_actionSelectLevel) m_actionSelectLevel(level);
        });
    }
    // The path climbs to the row above at the end where this row finishes; the top row has none.
    const bool climbs = row > 0 && levels[LobbyPath::kLevelsPerRow - 1] != nullptr;
    if (m_turnRight != nullptr) m_turnRight->SetActive(climbs && LobbyPath::RunsLeftToRight(row));
    if (m_turnLeft != nullptr) m_turnLeft->SetActive(climbs && !LobbyPath::RunsLeftToRight(row));
}
