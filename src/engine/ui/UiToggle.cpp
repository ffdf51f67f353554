#include "engine/ui/UiToggle.h"

namespace engine {

void UiToggle::SetIsOn(bool on, bool notify) {
    if (on == m_isOn) return;
    m_isOn = on;
    ShowMark();
    if (!notify) return;
    const auto handlers = m_handlers;
    for (const auto& h : handlers) h(m_isOn);
}

void UiToggle::ShowMark() {
    if (Node* m = m_mark.Get()) m->SetActive(m_isOn);
}

bool UiToggle::OnPointerDown(const UiPointer& p) {
    if (!IsInteractable()) return false;
    m_pressed = true;
    return true;
}

void UiToggle::OnPointerUp(const UiPointer& p, bool over) {
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && over && IsInteractable()) SetIsOn(!m_isOn);
}

}  // namespace engine
