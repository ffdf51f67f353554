#pragma once
// One row of the lobby's path, a recycled cell of its list: five level buttons, filled left to
// right or right to left so the path winds, and the turn that leads up to the row above.

#include <array>
#include <functional>

#include "data/DataRecords.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"
#include "ui/lobby/LobbyPath.h"

class UILevelItem;

class UILevelScrollItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UILevelScrollItem";
    using Action = std::function<void(LevelData*)>;
    using Levels = std::array<LevelData*, LobbyPath::kLevelsPerRow>;

    std::array<UILevelItem*, LobbyPath::kLevelsPerRow> m_arrayLevelItem{};
    Action m_actionSelectLevel;

    // Builds one row under `parent` (the list's content); null when a template is missing.
    static UILevelScrollItem* Create(engine::Node& parent);
    void BindTemplate(engine::UiBinder& bind);
    // `levels` in path order (lowest first); a null entry leaves its slot empty.
    void SetData(int row, const Levels& levels, Action actionSelectLevel);

private:
    std::array<engine::Node*, LobbyPath::kLevelsPerRow> m_slots{};
    engine::Node* m_turnLeft = nullptr;
    engine::Node* m_turnRight = nullptr;
};
