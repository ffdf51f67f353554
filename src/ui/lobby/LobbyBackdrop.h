#pragma once
// The sky behind the lobby's path: a gradient tinted by the chapter in view (50 levels each) over
// a plain fill of its deepest colour (the node's own image),
// blending into the next as the path scrolls, with soft lights and twinkles that drift at a
// fraction of the path's speed so the path stands in front of them, and the hills the path sets
// out from, which move with it. Its nodes are made once; a frame in which the path did not move
// changes nothing.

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

    // Builds the sky under the node's rectangle; `path` is the list it follows (may be null).
    void Build(const engine::UiScrollView* path);
    // The chapter look at `chapter` (0 = levels 1 to 50); fractions blend into the next one.
    void Show(float chapter, float scrollOffset);
    engine::Color SkyColour() const;
    void Update(float dtSec) override;

    static constexpr float kGroundHeight = 240.0f;
    static constexpr float kGroundUnderPath = 60.0f;  // how far the crest rises behind the first row

private:
    void PlaceGround(float scrollOffset);

    struct Light {
        engine::UiRect* rect = nullptr;
        engine::UiImage* image = nullptr;
    };
    const engine::UiScrollView* m_path = nullptr;
    engine::UiImage* m_deep = nullptr;  // the node's own plain fill, under everything
    struct Band {
        engine::UiRect* rect = nullptr;
        engine::UiImage* image = nullptr;
    };
    std::array<Band, kSkyBands> m_sky{};  // top first
    bool m_built = false;
    engine::UiRect* m_ground = nullptr;
    engine::UiRect* m_soil = nullptr;
    std::array<Light, kLights> m_lights{};
    float m_shownOffset = -1.0f;
    float m_shownHeight = -1.0f;
};
