#include "game/effects/EffectLightning.h"

#include <cmath>

namespace {
constexpr float kShowSec = 0.4f;
constexpr int kBoltPoints = 9;
}  // namespace

EffectLightning* EffectLightning::Create(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("EffectLightning");
    auto* fx = node->AddBehaviour<EffectLightning>();
    for (int i = 0; i < kBoltCount; ++i) {
        engine::Node* bolt = node->CreateChild("Bolt");
        auto* line = bolt->AddBehaviour<engine::LineShape>();
        line->worldSpace = false;
        line->widthWorld = 0.06f;
        line->color = engine::Color::Hex(0xc9f4ff);
        line->sortingOrder = 55;
        line->points.resize(kBoltPoints);
        fx->m_arrayLightning.push_back(bolt);
        fx->m_arrayStart.push_back(bolt->CreateChild("Start"));
        fx->m_arrayEnd.push_back(bolt->CreateChild("End"));
    }
    fx->Init();
    return fx;
}

void EffectLightning::Init() {
    for (std::size_t i = 0; i < m_arrayLightning.size(); ++i) {
        m_arrayStart[i]->SetLocalPosition({});
        m_arrayEnd[i]->SetLocalPosition({});
        m_arrayLightning[i]->SetActive(false);
    }
}

void EffectLightning::ShowEffect(int x, int y, const std::vector<const GameBrickData*>& targets) {
    for (std::size_t i = 0; i < m_arrayLightning.size(); ++i) {
        const bool shown = i < targets.size() && targets[i] != nullptr;
        m_arrayLightning[i]->SetActive(shown);
        if (!shown) continue;
        m_arrayEnd[i]->SetLocalPosition(
            {static_cast<float>(targets[i]->posiX - x) * 0.65f, static_cast<float>(targets[i]->posiY - y) * 0.65f, 0});
        Crackle(i);
    }
    StopSequence(m_coroutineEffect);
    m_coroutineEffect = StartSequence(HideLater());
}

void EffectLightning::HideEffect() {
    StopSequence(m_coroutineEffect);
    for (engine::Node* bolt : m_arrayLightning) bolt->SetActive(false);
}

int EffectLightning::ShownBolts() const {
    int n = 0;
    for (engine::Node* bolt : m_arrayLightning) n += bolt->ActiveSelf() ? 1 : 0;
    return n;
}

engine::Sequence EffectLightning::HideLater() {
    co_await engine::WaitScaledSeconds(kShowSec);
    for (engine::Node* bolt : m_arrayLightning) bolt->SetActive(false);
    m_coroutineEffect = {};
}

void EffectLightning::Crackle(std::size_t i) {
    auto* line = m_arrayLightning[i]->GetBehaviour<engine::LineShape>();
    const engine::Vec2 a = m_arrayStart[i]->LocalPosition().XY();
    const engine::Vec2 b = m_arrayEnd[i]->LocalPosition().XY();
    const engine::Vec2 d = b - a;
    const engine::Vec2 side = engine::Vec2{-d.y, d.x}.Normalized();
    for (int k = 0; k < kBoltPoints; ++k) {
        const float t = static_cast<float>(k) / (kBoltPoints - 1);
        m_noise = m_noise * 1664525u + 1013904223u;
        const float r =
            (k == 0 || k == kBoltPoints - 1) ? 0.0f : (static_cast<float>(m_noise >> 8) / 16777216.0f - 0.5f) * 0.18f;
        line->points[static_cast<std::size_t>(k)] = a + d * t + side * r;
    }
}

void EffectLightning::Update(float dtSec) {
    for (std::size_t i = 0; i < m_arrayLightning.size(); ++i) {
        if (m_arrayLightning[i]->ActiveSelf()) Crackle(i);
    }
}
