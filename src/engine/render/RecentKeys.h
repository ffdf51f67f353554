#pragma once
// The keys asked for in this frame and the last, in fixed storage, so telling a steady request
// from an animated one allocates nothing per frame.

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

template <class Key, std::size_t N = 64>
class RecentKeys {
public:
    // Notes the key for this frame; true when it was asked for in the last frame too.
    bool AskedLastFrame(const Key& key) {
        if (m_thisCount < N &&
            std::find(m_this.begin(), m_this.begin() + m_thisCount, key) == m_this.begin() + m_thisCount) {
            m_this[m_thisCount++] = key;
        }
        return std::find(m_last.begin(), m_last.begin() + m_lastCount, key) != m_last.begin() + m_lastCount;
    }
    void EndFrame() {
        m_last = m_this;
        m_lastCount = m_thisCount;
        m_thisCount = 0;
    }
    void Clear() { m_thisCount = m_lastCount = 0; }

private:
    std::array<Key, N> m_this{};
    std::array<Key, N> m_last{};
    std::size_t m_thisCount = 0;
    std::size_t m_lastCount = 0;
};

}  // namespace engine
