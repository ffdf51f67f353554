#pragma once
// A change event, with what changed as its arguments (`Event` has none). Handlers may subscribe or
// unsubscribe (themselves or others) while the event is being raised: removals take effect at
// once, additions from the next raise.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class BasicEvent {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    // A handler that takes no arguments hears the event without its data.
    template <typename F>
    Token Subscribe(F&& handler) {
        const Token token = ++m_lastToken;
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<F&>) {
            m_handlers.push_back({token, [fn = std::forward<F>(handler)](Args...) mutable { fn(); }});
        } else {
            m_handlers.push_back({token, Handler(std::forward<F>(handler))});
        }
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

    void Invoke(Args... args) {
        ++m_raising;
        const std::size_t count = m_handlers.size();  // added during the call wait for the next raise
        for (std::size_t i = 0; i < count; ++i) {
            if (m_handlers[i].token == 0) continue;
            // Copy: the handler may unsubscribe itself, which must not destroy the running function.
            auto fn = m_handlers[i].fn;
            fn(args...);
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
    struct Entry {
        Token token;
        Handler fn;
    };

    void Compact() {
        if (!m_dirty) return;
        std::erase_if(m_handlers, [](const Entry& h) { return h.token == 0; });
        m_dirty = false;
    }

    std::vector<Entry> m_handlers;
    Token m_lastToken = 0;
    int m_raising = 0;
    bool m_dirty = false;
};

using Event = BasicEvent<>;

// Unsubscribes on destruction, so a screen cannot forget to.
class Subscription {
public:
    Subscription() = default;
    template <typename... Args, typename F>
    Subscription(BasicEvent<Args...>& event, F&& handler)
        : m_event(&event),
          m_token(event.Subscribe(std::forward<F>(handler))),
          m_unsubscribe(&UnsubscribeFrom<Args...>) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : m_event(o.m_event), m_token(o.m_token), m_unsubscribe(o.m_unsubscribe) {
        o.m_event = nullptr;
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_event = o.m_event;
            m_token = o.m_token;
            m_unsubscribe = o.m_unsubscribe;
            o.m_event = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_event != nullptr) m_unsubscribe(m_event, m_token);
        m_event = nullptr;
    }

private:
    template <typename... Args>
    static void UnsubscribeFrom(void* event, std::uint64_t token) {
        static_cast<BasicEvent<Args...>*>(event)->Unsubscribe(token);
    }

    void* m_event = nullptr;
    std::uint64_t m_token = 0;
    void (*m_unsubscribe)(void*, std::uint64_t) = nullptr;
};

}  // namespace engine
