#pragma once
// The timed moves of board objects (fly-in, the row advance): many short moves ticked by their
// owner once per frame, cheaper than a routine per object. A move of a destroyed node is dropped.

#include <functional>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"
#include "util/EasingType.h"

class BoardMotion {
public:
    // Moves the node's local position from `from` to `to` in `durationSec` of game time.
    void Move(engine::Node* node, engine::Vec3 from, engine::Vec3 to, float durationSec, EASING_TYPE ease,
              std::function<void()> onEnd = {});
    void Tick(float dtSec);
    // Every move jumps to its end (callbacks run).
    void Finish();
    // Drops every move without its callback.
    void Clear() { m_moves.clear(); }
    // Drops the node's moves without their callbacks.
    void Cancel(const engine::Node* node);
    std::size_t Count() const { return m_moves.size(); }

private:
    struct Entry {
        engine::NodeRef node;
        const engine::Node* key = nullptr;
        engine::Vec3 from, to;
        float elapsed = 0, duration = 0;
        EASING_TYPE ease = EASING_TYPE::linear;
        std::function<void()> onEnd;
    };
    std::vector<Entry> m_moves;
};
