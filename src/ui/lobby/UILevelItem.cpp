#include "ui/lobby/UILevelItem.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/GameTypes.h"
#include "data/SaveRecords.h"
#include "engine/ui/UiImage.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UiParts.h"

namespace {

// The number's colour by LEVEL_STATE: closed, open, complete.
constexpr engine::Color kNumberColour[] = {engine::Color::Hex(0x27625D), engine::Color::Black(),
                                           engine::Color::White()};
// The halo breathes between these: a glance finds the level to play, a long look is not nagged.
constexpr float kGlowScaleLow = 0.88f;
constexpr float kGlowScaleHigh = 1.0f;
constexpr float kGlowAlphaLow = 0.45f;
constexpr float kGlowAlphaHigh = 1.0f;

using UiParts::SetActive;

UILevelItem::LOOK LookOfState(int state, bool current) {
    if (state == ToInt(LEVEL_STATE::COMPLETE)) return UILevelItem::LOOK::CLEARED;
    if (state == ToInt(LEVEL_STATE::OPEN)) return current ? UILevelItem::LOOK::CURRENT : UILevelItem::LOOK::OPEN;
    return UILevelItem::LOOK::LOCKED;
}

}  // namespace

void UILevelItem::BindTemplate(engine::UiBinder& bind) {
    m_btnLevel = bind.Get<engine::UiButton>("");
    m_textLevel = bind.Get<engine::UiText>("Number");
    // A recycled row shows new numbers nearly every frame while the path is flung: draw them from
    // the glyph atlas instead of rendering each number anew.
    if (m_textLevel != nullptr) m_textLevel->changesOften = true;
    m_objComplete = bind.Child("Complete");
    m_objOpen = bind.Child("Open");
    m_objLocked = bind.Child("Locked");
    m_objPadlock = bind.Child("Padlock");
    m_objGlow = bind.Child("Glow");
    m_objGift = bind.Child("Gift");
    for (int i = 0; i < 3; ++i) {
        m_arrayStars[i] = bind.Child("Stars/Star" + std::to_string(i));
        m_arrayStarSlots[i] = bind.Child("Stars/Slot" + std::to_string(i));
    }
}

void UILevelItem::SetData(LevelData* levelData, bool current, Action actionClickLevel) {
    m_levelData = levelData;
    m_actionClickLevel = std::move(actionClickLevel);
    if (levelData == nullptr || levelData->saveData == nullptr) return;
    const int state = levelData->saveData->state;
    const LOOK was = m_look;
    m_look = LookOfState(state, current);
    SetActive(m_objComplete, m_look == LOOK::CLEARED);
    SetActive(m_objOpen, m_look == LOOK::OPEN || m_look == LOOK::CURRENT);
    SetActive(m_objLocked, m_look == LOOK::LOCKED);
    SetActive(m_objGlow, m_look == LOOK::CURRENT);
    const bool gift = levelData->level % 5 == 0 && state == ToInt(LEVEL_STATE::CLOSE);
    SetActive(m_objGift, gift);
    SetActive(m_objPadlock, m_look == LOOK::LOCKED && !gift);
    if (m_textLevel != nullptr) {
        SetActive(m_textLevel->GetNode(), !gift);
        m_textLevel->SetText(std::to_string(levelData->level));
        if (state >= 0 && state <= 2) m_textLevel->SetColor(kNumberColour[state]);
    }
    for (int i = 0; i < 3; ++i) {
        SetActive(m_arrayStars[i], i < levelData->saveData->star);
        SetActive(m_arrayStarSlots[i], m_look == LOOK::CLEARED);
    }
    // It opens at its brightest, so the first glance finds it.
    if (m_look == LOOK::CURRENT && was != LOOK::CURRENT) m_pulseSec = 0.5f * kPulsePeriodSec;
    if (m_look == LOOK::CURRENT) ShowPulse();
}

void UILevelItem::Update(float dtSec) {
    if (m_look != LOOK::CURRENT) return;
    m_pulseSec = std::fmod(m_pulseSec + dtSec, kPulsePeriodSec);
    ShowPulse();
}

void UILevelItem::ShowPulse() {
    if (m_objGlow == nullptr) return;
    // 0 at the start of a breath, 1 halfway.
    const float k = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * m_pulseSec / kPulsePeriodSec);
    const float scale = kGlowScaleLow + (kGlowScaleHigh - kGlowScaleLow) * k;
    m_objGlow->SetLocalScale({scale, scale, 1.0f});
    if (auto* image = m_objGlow->GetBehaviour<engine::UiImage>())
        image->SetAlpha(kGlowAlphaLow + (kGlowAlphaHigh - kGlowAlphaLow) * k);
}

void UILevelItem::OnEnable() {
    if (m_btnLevel != nullptr)
        m_click = m_btnLevel->AddClickHandler([this] {
            OnClickLevel();
            return true;
        });
}

void UILevelItem::OnDisable() {
    if (m_btnLevel != nullptr) m_btnLevel->RemoveClickHandler(m_click);
    m_click = 0;
}

void UILevelItem::OnClickLevel() {
    PlayButtonSound();
    if (m_actionClickLevel) m_actionClickLevel(m_levelData);
}
