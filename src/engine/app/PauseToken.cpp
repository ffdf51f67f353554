#include "engine/app/PauseToken.h"

#include <utility>

#include "engine/app/Time.h"

namespace engine {
namespace {

struct PauseHoldState {
    std::uint64_t generation = 1;
    int count = 0;
};

PauseHoldState& PauseHolds() {
    static PauseHoldState holds;
    return holds;
}

}  // namespace

PauseToken PauseToken::Hold() {
    PauseHoldState& holds = PauseHolds();
    if (holds.count++ == 0) Time::Get().timeScale = 0.0f;
    return PauseToken(holds.generation);
}

PauseToken::PauseToken(PauseToken&& other) noexcept : m_generation(std::exchange(other.m_generation, 0)) {}

PauseToken& PauseToken::operator=(PauseToken&& other) noexcept {
    if (this != &other) {
        Release();
        m_generation = std::exchange(other.m_generation, 0);
    }
    return *this;
}

void PauseToken::Release() {
    PauseHoldState& holds = PauseHolds();
    if (std::exchange(m_generation, 0) != holds.generation || holds.count <= 0) return;
    if (--holds.count == 0) Time::Get().timeScale = 1.0f;
}

int PauseToken::HolderCount() { return PauseHolds().count; }

void PauseToken::ForgetAll() {
    PauseHoldState& holds = PauseHolds();
    ++holds.generation;
    holds.count = 0;
}

}  // namespace engine
