#include "ui/lobby/UILevelItem.h"

#include <string>

#include "data/GameTypes.h"
#include "data/SaveRecords.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UiParts.h"

namespace {

// The number's colour by LEVEL_STATE: closed, open, complete.
constexpr engine::Color kNumberColour[] = {engine::Color::Hex(0x27625D), engine::Color::Black(),
                                           engine::Color::White()};

using UiParts::SetActive;

}  // namespace

void UILevelItem::BindTemplate(engine::UiBinder& bind) {
    m_btnLevel = bind.Get<engine::UiButton>("");
    m_textLevel = bind.Get<engine::UiText>("Number");
    // A recycled row shows new numbers nearly every frame while the path is flung: draw them from
    // the glyph atlas instead of rendering each number anew.
    if (m_textLevel != nullptr) m_textLevel->changesOften = true;
    m_objComplete = bind.Child("Complete");
    m_objOpen = bind.Child("Open");
    m_objGift = bind.Child("Gift");
    for (int i = 0; i < 3; ++i) m_arrayStars[i] = bind.Child("Stars/Star" + std::to_string(i));
}

void UILevelItem::SetData(LevelData* levelData, Action actionClickLevel) {
    m_levelData = levelData;
    m_actionClickLevel = std::move(actionClickLevel);
    if (levelData == nullptr || levelData->saveData == nullptr) return;
    const int state = levelData->saveData->state;
    SetActive(m_objComplete, state == static_cast<int>(LEVEL_STATE::COMPLETE));
    SetActive(m_objOpen, state == static_cast<int>(LEVEL_STATE::OPEN));
    const bool gift = levelData->level % 5 == 0 && state == static_cast<int>(LEVEL_STATE::CLOSE);
    SetActive(m_objGift, gift);
    if (m_textLevel != nullptr) {
        SetActive(m_textLevel->GetNode(), !gift);
        m_textLevel->SetText(std::to_string(levelData->level));
        if (state >= 0 && state <= 2) m_textLevel->SetColor(kNumberColour[state]);
    }
    for (int i = 0; i < 3; ++i) SetActive(m_arrayStars[i], i < levelData->saveData->star);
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
