#pragma once
// An on/off switch: a click flips it, the mark node shows while it is on, and listeners hear the
// new value.

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

class UiToggle : public UiPointerTarget {
public:
    using ChangeHandler = std::function<void(bool isOn)>;

    // The node shown while on; hidden or shown at once to match.
    void SetMark(Node* node) {
        m_mark = node;
        ShowMark();
    }

    bool IsOn() const { return m_isOn; }
    // Sets the value; listeners hear it only when it changes and `notify`.
    void SetIsOn(bool on, bool notify = true);
    void AddChangeHandler(ChangeHandler handler) { m_handlers.push_back(std::move(handler)); }
    void ClearChangeHandlers() { m_handlers.clear(); }

    bool OnPointerDown(const UiPointer& p) override;
    void OnPointerUp(const UiPointer& p, bool over) override;
    void OnPointerCancel() override { m_pressed = false; }
    void OnEnable() override { ShowMark(); }

private:
    void ShowMark();

    NodeRef m_mark;
    std::vector<ChangeHandler> m_handlers;
    bool m_isOn = false;
    bool m_pressed = false;
};

}  // namespace engine
