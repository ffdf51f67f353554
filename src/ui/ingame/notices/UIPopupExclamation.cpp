#include "ui/ingame/notices/UIPopupExclamation.h"

#include <utility>

#include "audio/SoundManager.h"
#include "engine/ui/UiRect.h"
#include "ui/ingame/notices/NoticeUi.h"
#include "ui/shell/UIManager.h"

int UIPopupExclamation::CheerIndex(int brickCombo) {
    if (brickCombo > 35) return 3;
    if (brickCombo > 30) return 2;
    if (brickCombo > 25) return 1;
    return 0;
}

std::string UIPopupExclamation::CheerKey(int index) { return "Notice_Cheer_" + std::to_string(index + 1); }

void UIPopupExclamation::BindTemplate(engine::UiBinder& bind) {
    m_imgIcon = bind.Get<engine::UiImage>("Icon");
    m_textCheer = bind.Get<engine::UiText>("Icon/Text");
}

void UIPopupExclamation::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Exclamation);
    }
    if (auto* anim = GetNode()->GetBehaviour<engine::UiAnimator>()) anim->Play("Cheer");
    m_coroutineClose = StartSequence(CloseLater());
}

// Hidden early (the game ends), the timer stops with it and the close action is dropped.
void UIPopupExclamation::OnDisable() {
    m_coroutineClose = {};
    m_onClose = {};
    PopupBase::OnDisable();
}

void UIPopupExclamation::SetRequest(const PopupRequest& request) {
    m_onClose = request.onClose;
    SetCombo(request.arg);
}

void UIPopupExclamation::SetCombo(int brickCombo) {
    m_cheer = CheerIndex(brickCombo);
    if (m_imgIcon == nullptr) return;
    m_imgIcon->sprite = m_arraySpriteExclamation[static_cast<std::size_t>(m_cheer)];
    const engine::Vec2 size = NoticeUi::SpriteSize(m_imgIcon->sprite);
    if (auto* rect = m_imgIcon->GetNode()->GetBehaviour<engine::UiRect>(); rect != nullptr && size.x > 0.0f) {
        rect->sizeDelta = size;
    }
    NoticeUi::SetKey(m_textCheer, CheerKey(m_cheer));
}

engine::Sequence UIPopupExclamation::CloseLater() {
    co_await engine::WaitScaledSeconds(kShowSec);
    auto onClose = std::exchange(m_onClose, {});
    UIManager::Instance().ClosePopup(this);
    if (onClose) onClose();
}
