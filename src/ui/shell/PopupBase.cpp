#include "ui/shell/PopupBase.h"

void PopupBase::AddButton(engine::UiButton* button, std::function<void()> onClick) {
    if (button == nullptr) return;
    const int id = button->AddClickHandler([fn = std::move(onClick)] {
        fn();
        return true;
    });
    m_buttons.push_back({button, id});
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
