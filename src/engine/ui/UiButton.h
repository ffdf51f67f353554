#pragma once
// A button: pressed while a finger holds it, clicked when the finger lifts over it. Click handlers
// run in the order added until one returns true (handled).

#include <functional>
#include <vector>

#include "engine/ui/UiPointerTarget.h"

namespace engine {

class UiButton : public UiPointerTarget {
public:
    using ClickHandler = std::function<bool()>;

    int AddClickHandler(ClickHandler handler);
    void RemoveClickHandler(int id);
    void ClearClickHandlers() { m_handlers.clear(); }
    std::size_t ClickHandlerCount() const { return m_handlers.size(); }

    bool IsPressed() const { return m_pressed; }
    // Runs the handlers as a click would; false when not interactable or nobody handled it.
    bool Click();

    bool OnPointerDown(const UiPointer& p) override;
    void OnPointerUp(const UiPointer& p, bool over) override;
    void OnPointerCancel() override { m_pressed = false; }
    void OnDisable() override { m_pressed = false; }

private:
    struct Handler {
        int id;
        ClickHandler fn;
    };
    std::vector<Handler> m_handlers;
    int m_lastId = 0;
    bool m_pressed = false;
};

}  // namespace engine
