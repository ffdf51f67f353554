#pragma once
// A hold on the game's time: scaled time stops while any token is held and runs again when the
// last one is released, whatever order their holders close in. Whoever pauses keeps its token
// and lets it go when it closes (or hands it on to whoever keeps the game paused after it).

#include <cstdint>

namespace engine {

class PauseToken {
public:
    PauseToken() = default;
    // Stops scaled time from now on.
    static PauseToken Hold();

    PauseToken(const PauseToken&) = delete;
    PauseToken& operator=(const PauseToken&) = delete;
    PauseToken(PauseToken&& other) noexcept;
    PauseToken& operator=(PauseToken&& other) noexcept;
    ~PauseToken() { Release(); }

    // Twice is once.
    void Release();
    bool IsHeld() const { return m_generation != 0; }

    static int HolderCount();
    // Every hold forgotten (Time::Reset): tokens still alive release nothing later.
    static void ForgetAll();

private:
    explicit PauseToken(std::uint64_t generation) : m_generation(generation) {}
    std::uint64_t m_generation = 0;  // the ForgetAll era it was held in; 0 when not held
};

}  // namespace engine
