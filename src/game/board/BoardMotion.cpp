#include "game/board/BoardMotion.h"

#include <algorithm>

#include "util/EasingCurve.h"

void BoardMotion::Move(engine::Node* node, engine::Vec3 from, engine::Vec3 to, float durationSec, EASING_TYPE ease,
                       std::function<void()> onEnd) {
    if (node == nullptr) return;
    Cancel(node);
    node->SetLocalPosition(from);
    m_moves.push_back({engine::NodeRef(node), node, from, to, 0.0f, durationSec, ease, std::move(onEnd)});
}

void BoardMotion::Tick(float dtSec) {
    // Callbacks may start new moves: collect the finished ones first.
    std::vector<std::function<void()>> ended;
    for (auto& m : m_moves) {
        m.elapsed += dtSec;
        engine::Node* node = m.node.Get();
        if (node == nullptr) {
            m.duration = -1;
            continue;
        }
        const float t = m.duration > 0 ? m.elapsed / m.duration : 1.0f;
        const float k = Util::EasingCurve::GetValue(0.0f, 1.0f, std::min(t, 1.0f), m.ease);
        node->SetLocalPosition(m.from + (m.to - m.from) * k);
        if (t >= 1.0f) {
            node->SetLocalPosition(m.to);
            if (m.onEnd) ended.push_back(std::move(m.onEnd));
            m.duration = -1;
        }
    }
    std::erase_if(m_moves, [](const Entry& m) { return m.duration < 0; });
    for (auto& f : ended) f();
}

void BoardMotion::Finish() {
    while (!m_moves.empty()) Tick(1e6f);
}

void BoardMotion::Cancel(const engine::Node* node) {
    std::erase_if(m_moves, [node](const Entry& m) { return m.key == node; });
}
