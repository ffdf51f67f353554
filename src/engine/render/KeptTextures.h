#pragma once
// The bookkeeping the software renderer's kept copies share: one texture per key, made once the
// key has been asked for in two frames running, dropped after a while unasked or, on request,
// the longest-unasked first to stay within a byte budget. Keys carry the copy's size as w and h.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/RecentKeys.h"

namespace engine {

inline std::size_t KeptTextureBytes(int w, int h) {
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

template <class Key, class Hash, std::size_t RecentCount = 64>
class KeptTextures {
public:
    static constexpr std::int64_t kEvictAfterFrames = 600;

    KeptTextures() = default;
    ~KeptTextures() { Clear(); }
    KeptTextures(const KeptTextures&) = delete;
    KeptTextures& operator=(const KeptTextures&) = delete;

    // True with the kept copy (null when making it failed: it is not tried again) when the key
    // is known; false when the caller may make it, which it should only once AskedLastFrame says so.
    bool Find(const Key& key, SDL_Texture** copy) {
        auto it = m_entries.find(key);
        if (it == m_entries.end()) return false;
        it->second.lastAskedFrame = m_frame;
        *copy = it->second.copy;
        return true;
    }
    bool AskedLastFrame(const Key& key) { return m_asked.AskedLastFrame(key); }
    void Keep(const Key& key, SDL_Texture* copy) {
        m_entries.emplace(key, Entry{copy, m_frame});
        if (copy != nullptr) m_bytes += KeptTextureBytes(key.w, key.h);
    }
    // Drops the longest-unasked copies until `incoming` more bytes fit.
    void FitBudget(std::size_t incoming, std::size_t budgetBytes) {
        while (m_bytes + incoming > budgetBytes) {
            auto oldest = m_entries.end();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (it->second.copy == nullptr) continue;
                if (oldest == m_entries.end() || it->second.lastAskedFrame < oldest->second.lastAskedFrame) oldest = it;
            }
            if (oldest == m_entries.end()) return;
            Drop(oldest->second, oldest->first);
            m_entries.erase(oldest);  // asked for again, it is made again
        }
    }
    template <class Pred>
    void DropIf(Pred pred) {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (pred(it->first)) {
                Drop(it->second, it->first);
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
        m_asked.Clear();
    }
    void EndFrame() {
        ++m_frame;
        m_asked.EndFrame();
        const std::int64_t last = m_frame - 1;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (last - it->second.lastAskedFrame > kEvictAfterFrames) {
                Drop(it->second, it->first);
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto& [key, e] : m_entries) Drop(e, key);
        m_entries.clear();
        m_asked.Clear();
        m_bytes = 0;
    }
    std::size_t Bytes() const { return m_bytes; }
    std::size_t CopyCount() const {
        return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                      [](const auto& kv) { return kv.second.copy != nullptr; }));
    }

private:
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::int64_t lastAskedFrame = 0;
    };
    void Drop(Entry& e, const Key& key) {
        if (e.copy == nullptr) return;
        SDL_DestroyTexture(e.copy);
        e.copy = nullptr;
        m_bytes -= KeptTextureBytes(key.w, key.h);
    }

    std::unordered_map<Key, Entry, Hash> m_entries;
    RecentKeys<Key, RecentCount> m_asked;
    std::size_t m_bytes = 0;
    std::int64_t m_frame = 0;
};

}  // namespace engine
