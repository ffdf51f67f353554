#pragma once
// One card of the brick-theme chooser: the theme's name in its colour, its nine brick colours and
// its closed brick, and its marks: checked when chosen, framed when chosen or free, a video
// marker otherwise. The marks follow every change of the chosen theme.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"
#include "game/content/GameTypes.h"

class UIChangeBrick : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIChangeBrick";
    static constexpr int kBrickPictures = 10;  // the nine colours, then the closed brick
    using SelectAction = std::function<void(BRICK_TYPE)>;

    engine::UiButton* m_btnClick = nullptr;
    engine::Node* m_objSelect = nullptr;
    engine::Node* m_objCheck = nullptr;
    engine::Node* m_objAds = nullptr;
    engine::UiText* m_textTitle = nullptr;
    std::array<engine::UiImage*, kBrickPictures> m_arrayImgBricks{};
    std::array<engine::Node*, 2> m_arrayShinyBricks{};
    std::array<std::string, 3> m_arrayCloseBricks;  // by BRICK_TYPE
    bool m_isFree = false;
    BRICK_TYPE m_type = BRICK_TYPE::Cool;
    SelectAction m_actionSelect;

    // Built from its template and bound, under `parent`; null when the template is missing.
    static UIChangeBrick* Create(engine::Node& parent);

    void SetData(BRICK_TYPE type, bool isFree, SelectAction actionSelect);
    // The marks, from the theme the player has chosen now.
    void RefreshMarks();
    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTranslate();
    void OnClick();

    engine::Subscription m_brickSub;
    engine::Subscription m_languageSub;
    int m_clickId = 0;
};
