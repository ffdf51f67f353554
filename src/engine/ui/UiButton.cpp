#include "engine/ui/UiButton.h"

#include <algorithm>

namespace engine {

int UiButton::AddClickHandler(ClickHandler handler) {
    m_handlers.push_back({++m_lastId, std::move(handler)});
    return m_lastId;
}

void UiButton::RemoveClickHandler(int id) {
    std::erase_if(m_handlers, [id](const Handler& h) { return h.id == id; });
}

bool UiButton::Click() {
    if (!IsInteractable()) return false;
    // Copy: a handler may close the screen that owns this button.
    const auto handlers = m_handlers;
    for (const auto& h : handlers) {
        if (h.fn && h.fn()) return true;
    }
    return false;
}

bool UiButton::OnPointerDown(const UiPointer& p) {
    if (!IsInteractable()) return false;
    m_pressed = true;
    return true;
}

void UiButton::OnPointerUp(const UiPointer& p, bool over) {
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && over) Click();
}

}  // namespace engine
