#pragma once
// The sky behind the lobby's path: a gradient in the look of the chapter in view (50 levels each,
// blending into the next as the path scrolls) over a plain fill of its deepest colour (the node's
// own image), soft lights and twinkles that drift at a fraction of the path's speed so the path
// stands in front of them, and the hills the path sets out from and the cup at its end, which
// move with it. Its nodes are made once; a frame in which the path did not move changes nothing.

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"

class LobbyBackdrop : public engine::Behaviour {
public:
    static constexpr int kLevelsPerChapter = 50;
    static constexpr int kLights = 7;
    static constexpr int kSkyBands = 40;

    static constexpr float kGroundHeight = 240.0f;
    static constexpr float kGroundUnderPath = 60.0f;  // how far the crest rises behind the first row
    static constexpr float kSummitSize = 150.0f;      // the cup over level 1000
    static constexpr float kSummitGap = 16.0f;

    // Builds the sky under the node's rectangle; `path` is the list it follows (may be null).
    void Build(const engine::UiScrollView* path);
    // The chapter look at `chapter` (0 = levels 1 to 50); fractions blend into the next one.
    void Show(float chapter, float scrollOffset);
    // The colour at the top of the sky now.
    engine::Color SkyColour() const;
    void Update(float dtSec) override;

private:
    void PlaceEnds(float scrollOffset);

    // A band of the sky or a light: a rectangle and what it shows.
    struct Piece {
        engine::UiRect* rect = nullptr;
        engine::UiImage* image = nullptr;
    };
    const engine::UiScrollView* m_path = nullptr;
    bool m_built = false;
    engine::UiImage* m_deep = nullptr;     // the node's own plain fill, under everything
    std::array<Piece, kSkyBands> m_sky{};  // top first
    std::array<Piece, kLights> m_lights{};
    engine::UiRect* m_ground = nullptr;
    engine::UiRect* m_soil = nullptr;
    engine::UiRect* m_summit = nullptr;
    float m_shownOffset = -1.0f;
    float m_shownHeight = -1.0f;
};
