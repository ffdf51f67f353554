#include "engine/sequence/SequenceRunner.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/app/Time.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    // No exception may cross the frame loop; a throwing routine is a programmer error.
    std::fputs("brickfall: exception escaped a sequence\n", stderr);
    std::terminate();
}

namespace detail {
std::int64_t CurrentFrame() { return Time::Get().frameCount; }
std::int64_t CurrentFixedStep() { return Time::Get().fixedStepCount; }
double Now(TimeKind kind) { return kind == TimeKind::Scaled ? Time::Get().time : Time::Get().unscaledTime; }
}  // namespace detail

bool SequenceHandle::IsRunning() const { return m_id != 0 && SequenceRunner::Get().IsRunning(m_id); }
void SequenceHandle::Stop() {
    if (m_id != 0) SequenceRunner::Get().Stop(m_id);
}

SequenceRunner& SequenceRunner::Get() {
    // Never destroyed: scenes torn down by exit() handlers still stop their sequences here.
    static SequenceRunner* instance = new SequenceRunner;
    return *instance;
}

SequenceRunner::~SequenceRunner() { Clear(); }

SequenceHandle SequenceRunner::Start(Sequence seq, const Behaviour* host) {
    if (!seq.Valid()) return {};
    Entry e;
    e.id = ++m_lastId;
    e.handle = seq.Release();
    e.host = host;
    m_entries.push_back(e);
    Resume(e.id);
    if (m_depth == 0) Sweep();
    return SequenceHandle(e.id);
}

SequenceRunner::Entry* SequenceRunner::Find(std::uint64_t id) {
    // Ids grow with the vector's order, so a binary search finds them.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != m_entries.end() && it->id == id ? &*it : nullptr;
}

const SequenceRunner::Entry* SequenceRunner::Find(std::uint64_t id) const {
    return const_cast<SequenceRunner*>(this)->Find(id);
}

void SequenceRunner::Stop(std::uint64_t id) {
    if (Entry* e = Find(id)) e->stopped = true;
    if (m_depth == 0) Sweep();
}

void SequenceRunner::StopAll(const Behaviour* host) {
    if (host == nullptr) return;
    for (auto& e : m_entries) {
        if (e.host == host) e.stopped = true;
    }
    if (m_depth == 0) Sweep();
}

bool SequenceRunner::IsRunning(std::uint64_t id) const {
    const Entry* e = Find(id);
    return e != nullptr && !e->stopped && !e->handle.done();
}

std::size_t SequenceRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

bool SequenceRunner::Ready(const Entry& e, bool fixedPass) const {
    const SequenceWait& w = e.handle.promise().wait;
    const Time& t = Time::Get();
    using K = SequenceWait::Kind;
    if (fixedPass) return w.kind == K::NextFixedStep && t.fixedStepCount > w.afterFixedStep;
    if (w.kind == K::NextFixedStep) return false;
    if (t.frameCount <= w.afterFrame) return false;
    switch (w.kind) {
        case K::None:
        case K::NextFrame:
            return true;
        case K::ScaledUntil:
            return t.time >= w.until;
        case K::RealUntil:
            return t.unscaledTime >= w.until;
        case K::Condition:
            return w.test == nullptr || w.test(w.context);
        case K::Child:
            return !IsRunning(w.child);
        case K::NextFixedStep:
            return false;
    }
    return true;
}

void SequenceRunner::Resume(std::uint64_t id) {
    Entry* e = Find(id);
    if (e != nullptr) ResumeAt(static_cast<std::size_t>(e - m_entries.data()));
}

// Entries are only appended while a resume is on the stack, so the index stays valid across it.
void SequenceRunner::ResumeAt(std::size_t index) {
    Entry& e = m_entries[index];
    if (e.stopped || e.running || e.handle.done()) return;
    Sequence::Handle h = e.handle;
    e.running = true;
    ++m_depth;
    h.promise().wait = {};
    h.resume();  // may start other sequences, which can move the vector
    --m_depth;
    m_entries[index].running = false;
}

void SequenceRunner::Tick(bool fixedPass) {
    ++m_depth;
    // Sequences started during this pass wait for the next one.
    const std::uint64_t lastAtStart = m_lastId;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (e.id > lastAtStart) break;
        if (e.stopped || e.running || e.handle.done()) continue;
        if (!Ready(e, fixedPass)) continue;
        ResumeAt(i);
    }
    --m_depth;
    if (m_depth == 0) Sweep();
}

void SequenceRunner::TickFrame() { Tick(false); }
void SequenceRunner::TickFixedStep() { Tick(true); }

void SequenceRunner::Sweep() {
    std::vector<Sequence::Handle> dead;
    std::erase_if(m_entries, [&](const Entry& e) {
        if (e.running) return false;
        if (e.stopped || e.handle.done()) {
            dead.push_back(e.handle);
            return true;
        }
        return false;
    });
    // Destroying a frame runs destructors of its locals, which may stop other sequences.
    ++m_depth;
    for (auto h : dead) h.destroy();
    --m_depth;
    if (!dead.empty() && m_depth == 0) Sweep();
}

void SequenceRunner::Clear() {
    for (auto& e : m_entries) e.stopped = true;
    if (m_depth == 0) Sweep();
}

}  // namespace engine
