#pragma once
// Removes an input listener when it goes out of scope, so a behaviour that listens while enabled
// cannot leave a handler pointing at itself.

#include "engine/input/Input.h"

namespace engine {

class InputSubscription {
public:
    InputSubscription() = default;
    explicit InputSubscription(int listenerId) : m_id(listenerId) {}
    static InputSubscription Pointer(Input::PointerListener l) {
        return InputSubscription(Input::Get().AddPointerListener(std::move(l)));
    }
    static InputSubscription Back(Input::BackListener l) {
        return InputSubscription(Input::Get().AddBackListener(std::move(l)));
    }
    InputSubscription(const InputSubscription&) = delete;
    InputSubscription& operator=(const InputSubscription&) = delete;
    InputSubscription(InputSubscription&& o) noexcept : m_id(o.m_id) { o.m_id = 0; }
    InputSubscription& operator=(InputSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_id = o.m_id;
            o.m_id = 0;
        }
        return *this;
    }
    ~InputSubscription() { Reset(); }

    void Reset() {
        if (m_id != 0) Input::Get().RemoveListener(m_id);
        m_id = 0;
    }
    bool Active() const { return m_id != 0; }

private:
    int m_id = 0;
};

}  // namespace engine
