#include "ui/ingame/hud/HintGuide.h"

#include "data/Profile.h"
#include "engine/render/Drawables.h"
#include "game/aim/TouchManager.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/shell/ScreenContext.h"

void HintGuide::SetSources(const Data::LevelInPlay* play, const TouchManager* touch) {
    m_play = play;
    m_touch = touch;
}

engine::Node* HintGuide::TakeDot() {
    engine::Node* dot = nullptr;
    if (m_spareDots.empty()) {
        dot = GetNode()->CreateChild("HintDot");
        auto* s = dot->AddBehaviour<engine::Sprite>();
        s->sizeWorld = {kDotSizeWorld, kDotSizeWorld};
        s->sortingOrder = kSortingOrder;
    } else {
        dot = m_spareDots.back();
        m_spareDots.pop_back();
        dot->SetActive(true);
    }
    auto* s = dot->GetBehaviour<engine::Sprite>();
    // The colour-safe look trades the faint dot for the high-contrast one.
    const bool contrast = Controller::Setting::IsColorSafe(ScreenProfile(*this));
    s->path = contrast ? "guide/dot_contrast" : "guide/dot";
    s->color = engine::Color::White();
    s->color.a = contrast ? 0.8f : kDotAlpha;
    m_dots.push_back(dot);
    return dot;
}

void HintGuide::Show(const std::vector<engine::Vec2>& path) {
    Clear();
    if (path.size() < 2) return;
    m_path = path;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vec2 a = path[i];
        const engine::Vec2 b = path[i + 1];
        const float length = (b - a).Length();
        if (length <= 0.0f) continue;
        const engine::Vec2 u = (b - a) * (1.0f / length);
        for (float t = 0.0f; t < length; t += kGapWorld) TakeDot()->SetPosition({a + u * t, 700});
    }
    TakeDot()->SetPosition({path.back(), 700});
}

void HintGuide::Hide() {
    const bool wasShown = IsShown();
    Clear();
    if (wasShown && m_onHidden) m_onHidden();
}

void HintGuide::Clear() {
    for (engine::Node* dot : m_dots) {
        dot->SetActive(false);
        m_spareDots.push_back(dot);
    }
    m_dots.clear();
    m_path.clear();
}

void HintGuide::Update(float /*dtSec*/) {
    if (!IsShown()) return;
    const bool aiming =
        m_play != nullptr && (m_play->m_state == GAME_STATE::READY || m_play->m_state == GAME_STATE::FIRST);
    const bool touching = m_touch != nullptr && m_touch->m_isTouching;
    if (!aiming || touching) Hide();
}
