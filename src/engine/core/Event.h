#pragma once
// A change event without arguments. Handlers may subscribe or unsubscribe (themselves or others)
// while the event is being raised: removals take effect at once, additions from the next raise.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Event {
public:
    using Token = std::uint64_t;

    Token Subscribe(std::function<void()> handler) {
        const Token token = ++m_lastToken;
        m_handlers.push_back({token, std::move(handler)});
        return token;
    }

    // Safe for an unknown or already removed token.
    void Unsubscribe(Token token) {
        for (auto& h : m_handlers) {
            if (h.token == token) {
                h.token = 0;
                m_dirty = true;
            }
        }
        if (m_raising == 0) Compact();
    }

    void Invoke() {
        ++m_raising;
        const std::size_t count = m_handlers.size();  // added during the call wait for the next raise
        for (std::size_t i = 0; i < count; ++i) {
            if (m_handlers[i].token == 0) continue;
            // Copy: the handler may unsubscribe itself, which must not destroy the running function.
            auto fn = m_handlers[i].fn;
            fn();
        }
        --m_raising;
        if (m_raising == 0) Compact();
    }

    void Clear() {
        for (auto& h : m_handlers) h.token = 0;
        m_dirty = true;
        if (m_raising == 0) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& h : m_handlers) n += h.token != 0 ? 1 : 0;
        return n;
    }

private:
    struct Handler {
        Token token;
        std::function<void()> fn;
    };

    void Compact() {
        if (!m_dirty) return;
        std::erase_if(m_handlers, [](const Handler& h) { return h.token == 0; });
        m_dirty = false;
    }

    std::vector<Handler> m_handlers;
    Token m_lastToken = 0;
    int m_raising = 0;
    bool m_dirty = false;
};

// Unsubscribes on destruction, so a screen cannot forget to.
class Subscription {
public:
    Subscription() = default;
    Subscription(Event& event, std::function<void()> handler)
        : m_event(&event), m_token(event.Subscribe(std::move(handler))) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : m_event(o.m_event), m_token(o.m_token) { o.m_event = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_event = o.m_event;
            m_token = o.m_token;
            o.m_event = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_event != nullptr) m_event->Unsubscribe(m_token);
        m_event = nullptr;
    }

private:
    Event* m_event = nullptr;
    Event::Token m_token = 0;
};

}  // namespace engine
