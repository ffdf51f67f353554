#pragma once
// The beat between a brick reaching the death row and the continue offer: the row flashes red
// three times and the board shakes a little, dying out. It only draws: it moves the board's node (no
// shape of the solver) and returns it to where it was, and it draws no random number, so a game
// plays the same with it or without it.

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"

class DeathBeatEffect : public engine::Behaviour {
public:
    static constexpr float kBeatSec = 0.65f;
    static constexpr int kFlashes = 3;
    static constexpr float kFlashAlpha = 0.55f;
    static constexpr float kShakeWorld = 0.09f;  // the first swing; later ones shrink to nothing
    static constexpr float kShakeHz = 14.0f;

    // The flash band over the death row, under `parent`; the board is the node that shakes.
    static DeathBeatEffect* Create(engine::Node& parent, engine::Node* board);

    // Starts the beat on this effect, on scaled time (a paused game holds it); the board is back
    // in place when it ends or is stopped.
    engine::SequenceHandle StartBeat();
    bool IsPlaying() const { return m_isPlaying; }
    // The beat at `tSec` into it (0 .. kBeatSec): the band's alpha and the board's offset.
    static float FlashAlphaAt(float tSec);
    static float ShakeAt(float tSec);
    // Draws the beat as it stands `tSec` into it, and holds it there (the tour's still).
    void ShowAt(float tSec);

    void OnDisable() override;

private:
    engine::Sequence Play();

    engine::Node* m_board = nullptr;
    engine::Vec3 m_boardRest{};
    engine::FilledShape* m_band = nullptr;
    bool m_isPlaying = false;
};
