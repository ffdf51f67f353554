#include "ui/ingame/notices/UIPopupReduceHpEffect.h"

#include <utility>

#include "engine/ui/UiAnimation.h"
#include "ui/shell/UIManager.h"

void UIPopupReduceHpEffect::SetData(std::function<void()> onComplete) {
    m_actionOnComplete = std::move(onComplete);
    m_coroutineWait.Stop();
    if (auto* anim = GetNode()->GetBehaviour<engine::UiAnimator>()) anim->Play("Flash");
    m_coroutineWait = StartSequence(WaitAndClose());
}

void UIPopupReduceHpEffect::SetRequest(const PopupRequest& request) { SetData(request.onClose); }

void UIPopupReduceHpEffect::OnDisable() {
    m_coroutineWait = {};
    PopupBase::OnDisable();
}

engine::Sequence UIPopupReduceHpEffect::WaitAndClose() {
    co_await engine::WaitScaledSeconds(kShowSec);
    auto onComplete = std::exchange(m_actionOnComplete, {});
    if (onComplete) onComplete();
    UIManager::Instance().ClosePopup(this);
}
