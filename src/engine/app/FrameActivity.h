#pragma once
// What the window cannot see for itself when it decides to rest: it already wakes for input and
// draws whenever the frame would look different; game code calls these for the rest (a change
// drawn outside the scene, a timed effect that must not start late).

namespace engine {

class FrameActivity {
public:
    static FrameActivity& Get();

    // Draws the next frame even if it would look the same as the last one.
    void RequestRedraw() { m_redraw = true; }
    // Full rate while any animation is open: no rest, every frame drawn.
    void BeginAnimating() { ++m_animating; }
    void EndAnimating() {
        if (m_animating > 0) --m_animating;
    }
    bool Animating() const { return m_animating > 0; }
    // Whether a redraw was asked for since the last call.
    bool TakeRedraw() {
        const bool r = m_redraw;
        m_redraw = false;
        return r;
    }
    void Reset() { *this = FrameActivity{}; }

private:
    bool m_redraw = false;
    int m_animating = 0;
};

}  // namespace engine
