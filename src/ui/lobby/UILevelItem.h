#pragma once
// One level button of the lobby's path: its number (or a gift on a closed fifth level), the
// open or complete mark and the best stars. A tap reports the level; the lobby decides.

#include <array>
#include <functional>

#include "data/DataRecords.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UILevelItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UILevelItem";
    using Action = std::function<void(LevelData*)>;

    engine::UiButton* m_btnLevel = nullptr;
    engine::UiText* m_textLevel = nullptr;
    engine::Node* m_objComplete = nullptr;
    engine::Node* m_objOpen = nullptr;
    std::array<engine::Node*, 3> m_arrayStars{};
    engine::Node* m_objGift = nullptr;
    Action m_actionClickLevel;
    LevelData* m_levelData = nullptr;

    void BindTemplate(engine::UiBinder& bind);
    void SetData(LevelData* levelData, Action actionClickLevel);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickLevel();

    int m_click = 0;
};
