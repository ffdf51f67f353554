#include "ui/shell/PopupBase.h"

#include "ui/shell/UIManager.h"

void PopupBase::AddButton(engine::UiButton* button, std::function<void()> onClick) {
    if (button == nullptr) return;
    const int id = button->AddClickHandler([fn = std::move(onClick)] {
        fn();
        return true;
    });
    m_buttons.push_back({button, id});
}

Profile& PopupBase::PlayerProfile() const {
    // A popup built by hand (a test's) asks the manager.
    return m_context != nullptr ? *m_context->profile : UIManager::Instance().PlayerProfile();
}

void PopupBase::RemoveButtons() {
    for (const auto& b : m_buttons) b.button->RemoveClickHandler(b.id);
    m_buttons.clear();
}

void PopupBase::OnDisable() {
    RemoveButtons();
    m_listening.clear();
    m_pause.Release();
}
