#pragma once
// Timed routines as C++20 coroutines. A routine is started on a host behaviour, runs at once up
// to its first wait, then resumes once per frame (or fixed step) until done. Stopping it (through
// its handle, or by disabling or destroying its host) is silent: nothing after the current wait runs.
//
//   Sequence Blink(Sprite* s) { co_await WaitScaledSeconds(0.5f); s->SetAlpha(0); }
//   m_blink = StartSequence(Blink(sprite));
//   co_await WaitFor(StartSequence(FlyIn()));          // a child, awaited in one line
//   co_await WaitUntil<&Board::HasLanded>(this);        // a condition: a function and its object
//
// Every wait names its clock (scaled or real). Rules for GCC 12: parameters by value; no
// capturing lambda as a coroutine. Waits hold only plain values (GCC 12 double-frees an awaiter
// that owns memory, such as a std::function, when it is awaited inline): MakeWait refuses others.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/StdCompat.h"

namespace engine {

class Behaviour;
class SequenceRunner;

enum class TimeKind { Scaled, Real };

struct SequenceWait {
    enum class Kind { None, NextFrame, NextFixedStep, ScaledUntil, RealUntil, Condition, Child };
    Kind kind = Kind::None;
    double until = 0.0;
    std::int64_t afterFrame = 0;
    std::int64_t afterFixedStep = 0;
    bool (*test)(const void*) = nullptr;  // resumes when test(context) is true
    const void* context = nullptr;
    std::uint64_t child = 0;
};

class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    Sequence(Sequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Sequence() {
        if (m_handle) m_handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    Handle m_handle;
};

// A caller's grip on a running sequence. Copyable; stopping an ended sequence does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : m_id(id) {}

    bool IsRunning() const;
    void Stop();
    std::uint64_t Id() const { return m_id; }
    explicit operator bool() const { return IsRunning(); }

private:
    std::uint64_t m_id = 0;
};

namespace detail {
std::int64_t CurrentFrame();
std::int64_t CurrentFixedStep();
double Now(TimeKind kind);
template <typename Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
template <typename Fill>
WaitAwaiter<Fill> MakeWait(Fill fill) {
    static_assert(std::is_trivially_destructible_v<Fill>,
                  "a wait may hold only plain values: pass a condition as WaitUntil<&Class::Test>(object)");
    return WaitAwaiter<Fill>{std::move(fill)};
}
inline auto MakeConditionWait(bool (*test)(const void*), const void* context) {
    return MakeWait([test, context](SequenceWait& w) {
        w = {};
        w.kind = SequenceWait::Kind::Condition;
        w.test = test;
        w.context = context;
        w.afterFrame = CurrentFrame();
    });
}
}  // namespace detail

// Resumes in the next frame's sequence pass.
inline auto NextFrame() {
    return detail::MakeWait([](SequenceWait& w) {
        w = {};
        w.kind = SequenceWait::Kind::NextFrame;
        w.afterFrame = detail::CurrentFrame();
    });
}

// Resumes after the next fixed (physics) step.
inline auto NextFixedStep() {
    return detail::MakeWait([](SequenceWait& w) {
        w = {};
        w.kind = SequenceWait::Kind::NextFixedStep;
        w.afterFixedStep = detail::CurrentFixedStep();
    });
}

// Resumes in the first frame at least `seconds` later on the given clock; never in this frame.
inline auto WaitSeconds(float seconds, TimeKind kind) {
    return detail::MakeWait([seconds, kind](SequenceWait& w) {
        w = {};
        w.kind = kind == TimeKind::Scaled ? SequenceWait::Kind::ScaledUntil : SequenceWait::Kind::RealUntil;
        w.until = detail::Now(kind) + static_cast<double>(seconds);
        w.afterFrame = detail::CurrentFrame();
    });
}
// Game time: stops while the game is paused (time scale 0) and speeds up with it.
inline auto WaitScaledSeconds(float seconds) { return WaitSeconds(seconds, TimeKind::Scaled); }
// Wall time: runs on through a pause.
inline auto WaitRealSeconds(float seconds) { return WaitSeconds(seconds, TimeKind::Real); }

// Resumes in the first frame pass (from the next frame on) where `Test` holds for `object`;
// `Test` is a const member function of T or a function taking `const T*`.
template <auto Test, typename T>
auto WaitUntil(const T* object) {
    return detail::MakeConditionWait([](const void* o) -> bool { return std::invoke(Test, static_cast<const T*>(o)); },
                                     object);
}
template <auto Test, typename T>
auto WaitWhile(const T* object) {
    return detail::MakeConditionWait([](const void* o) -> bool { return !std::invoke(Test, static_cast<const T*>(o)); },
                                     object);
}
// The same for a test of no object (`bool Test()`).
template <auto Test>
auto WaitUntil() {
    return detail::MakeConditionWait([](const void*) -> bool { return Test(); }, nullptr);
}
template <auto Test>
auto WaitWhile() {
    return detail::MakeConditionWait([](const void*) -> bool { return !Test(); }, nullptr);
}

// Waits until another running sequence has ended (completed or stopped).
inline auto WaitFor(SequenceHandle other) {
    return detail::MakeWait([other](SequenceWait& w) {
        w = {};
        w.kind = SequenceWait::Kind::Child;
        w.child = other.Id();
        w.afterFrame = detail::CurrentFrame();
    });
}

}  // namespace engine
