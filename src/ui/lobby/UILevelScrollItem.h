#pragma once
// One row of the lobby's path, a recycled cell of its list: five level buttons, filled left to
// right or right to left so the path winds (mirrored in a right-to-left language, so the path
// starts on the reader's side), the road between them, lit where the player has been, and the
// climb from the row below.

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
    // `levels` in path order (lowest first); a null entry leaves its slot empty. `currentLevel`
    // is the level the play button starts.
    void SetData(int row, const Levels& levels, int currentLevel, Action actionSelectLevel);
    // Whether the road from slot `slot` to the next one is drawn as travelled.
    bool IsRoadLit(int slot) const;

private:
    void SetRoad(engine::Node* road, bool shown, bool lit);

    std::array<engine::Node*, LobbyPath::kLevelsPerRow> m_slots{};
    std::array<engine::Node*, LobbyPath::kLevelsPerRow - 1> m_roads{};
    std::array<bool, LobbyPath::kLevelsPerRow - 1> m_roadLit{};
    engine::Node* m_climbLeft = nullptr;  // up from the row below into this row's first level
    engine::Node* m_climbRight = nullptr;
};
