#pragma once
// Owns every running sequence. Sequences advance in the frame pass (after per-frame behaviours)
// or after each fixed step; a stopped sequence is destroyed only when no resume is on the stack,
// so a routine may stop itself or its host safely.

#include <cstdint>
#include <vector>

#include "engine/sequence/Sequence.h"

namespace engine {

class SequenceRunner {
public:
    static SequenceRunner& Get();

    ~SequenceRunner();

    // Runs `seq` at once up to its first wait. `host` may be null (a sequence of the engine itself).
    SequenceHandle Start(Sequence seq, const Behaviour* host);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour* host);
    bool IsRunning(std::uint64_t id) const;

    void TickFrame();
    void TickFixedStep();

    std::size_t RunningCount() const;
    // Drops every sequence without running anything more (tests, shutdown).
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        Sequence::Handle handle;
        const Behaviour* host = nullptr;
        bool stopped = false;
        bool running = false;
    };

    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    bool Ready(const Entry& e, bool fixedPass) const;
    void Resume(std::uint64_t id);
    void ResumeAt(std::size_t index);
    void Tick(bool fixedPass);
    void Sweep();

    std::vector<Entry> m_entries;
    std::uint64_t m_lastId = 0;
    int m_depth = 0;
};

}  // namespace engine
