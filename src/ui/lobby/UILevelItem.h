#pragma once
// One level button of the lobby's path: a disc for its state (a stone one with a padlock until
// the path reaches it, gold for the level to play, green once won with its stars below), its
// number or a gift on a closed fifth level. The level to play pulses. A tap reports the level; the
// lobby decides.

#include <array>
#include <functional>

#include "data/DataRecords.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UILevelItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UILevelItem";
    static constexpr float kPulsePeriodSec = 1.6f;
    using Action = std::function<void(LevelData*)>;
    // How the button is drawn; the level to play is the open level the play button starts.
    enum class LOOK { LOCKED, OPEN, CURRENT, CLEARED };

    engine::UiButton* m_btnLevel = nullptr;
    engine::UiText* m_textLevel = nullptr;
    engine::Node* m_objComplete = nullptr;
    engine::Node* m_objOpen = nullptr;
    engine::Node* m_objLocked = nullptr;
    engine::Node* m_objPadlock = nullptr;
    engine::Node* m_objGlow = nullptr;
    std::array<engine::Node*, 3> m_arrayStars{};
    std::array<engine::Node*, 3> m_arrayStarSlots{};  // the unlit stars a won level has still to earn
    engine::Node* m_objGift = nullptr;
    Action m_actionClickLevel;
    LevelData* m_levelData = nullptr;

    void BindTemplate(engine::UiBinder& bind);
    // `current`: this is the level the play button starts.
    void SetData(LevelData* levelData, bool current, Action actionClickLevel);
    LOOK Look() const { return m_look; }
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dtSec) override;

private:
    void OnClickLevel();
    void ShowPulse();

    int m_click = 0;
    LOOK m_look = LOOK::LOCKED;
    float m_pulseSec = 0.0f;
};
