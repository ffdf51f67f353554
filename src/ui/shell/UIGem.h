#pragma once
// The gem counter at the top of the lobby and of most popups: the player's gems, a shop button
// (the counter itself) and a back button shown only when a screen gives it an action. Each screen
// makes its own once, under its gem-counter position.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIGem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIGem";
    using Action = std::function<void()>;

    engine::UiButton* m_btnShop = nullptr;
    engine::UiButton* m_btnBack = nullptr;
    engine::UiText* m_textGemCount = nullptr;
    engine::Node* m_transGemIcon = nullptr;
    Action m_actionClickBack;

    // Builds one from its template under `parent`, at its origin; null when the template is missing.
    static UIGem* Create(engine::Node& parent);
    void BindTemplate(engine::UiBinder& bind);

    void OnEnable() override;
    void OnDisable() override;
    void SetShopButton(bool isActive);
    void SetBackEvent(Action actionClickBack);
    // Where reward effects fly to.
    engine::Node* GetGemIconTrans() const { return m_transGemIcon; }

private:
    void Refresh();
    void OnClickShop();
    void OnClickBack();

    engine::Event::Token m_gemToken = 0;
    int m_shopClick = 0;
    int m_backClick = 0;
};
