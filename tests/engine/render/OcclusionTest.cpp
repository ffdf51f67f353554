// Where the CPU draws, the parts of plain fills that a later opaque fill paints over are left out.
// The frame must be the same pixel for pixel as one drawn in full.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Occlusion.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(Occlusion, LaterOccludersCutBandsAtTheEdgesAndNothingInTheMiddle) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> later;
        SDL_Rect fill;
        SDL_Rect visible;  // w or h 0: all covered
    };
    const Case cases[] = {
        {"a top band", {{0, 0, 100, 30}}, {0, 0, 100, 100}, {0, 30, 100, 70}},
        {"a bottom band", {{-5, 80, 200, 40}}, {0, 0, 100, 100}, {0, 0, 100, 80}},
        {"a left band", {{0, 0, 10, 100}}, {0, 0, 100, 100}, {10, 0, 90, 100}},
        {"a right band", {{60, -1, 40, 101}}, {0, 0, 100, 100}, {0, 0, 60, 100}},
        {"one in the middle cuts nothing", {{0, 40, 100, 20}}, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {"one a pixel short of the width cuts nothing", {{0, 0, 99, 30}}, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {"the middle one reaches the edge once the top is cut",
         {{0, 40, 100, 20}, {0, 0, 100, 40}},
         {0, 0, 100, 100},
         {0, 60, 100, 40}},
        {"top, middle and bottom cover it all",
         {{0, 30, 100, 40}, {0, 0, 100, 30}, {0, 70, 100, 30}},
         {0, 0, 100, 100},
         {0, 0, 0, 0}},
        {"an occluder elsewhere", {{200, 200, 50, 50}}, {0, 0, 100, 100}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        engine::Occlusion o;
        o.BeginGathering();
        for (const SDL_Rect& r : c.later) o.Add(r);
        o.BeginDrawing();
        const SDL_Rect got = o.Visible(c.fill);
        if (c.visible.w == 0) {
            EXPECT_TRUE(got.w <= 0 || got.h <= 0) << c.what;
        } else {
            EXPECT_TRUE(Same(got, c.visible))
                << c.what << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
        }
    }
}

TEST(Occlusion, AnOccluderHidesOnlyWhatWasDrawnBeforeItAndAStrangerStopsIt) {
    engine::Occlusion o;
    o.BeginGathering();
    o.Add({0, 0, 100, 100});
    o.Add({0, 0, 50, 50});
    o.BeginDrawing();
    EXPECT_TRUE(o.CoversAll(100, 100));
    EXPECT_TRUE(o.Pass({0, 0, 100, 100}));
    EXPECT_FALSE(o.CoversAll(100, 100)) << "the first is drawn: it hides nothing drawn after it";
    EXPECT_TRUE(o.Covered({10, 10, 20, 20}));
    EXPECT_FALSE(o.Pass({0, 0, 40, 40})) << "not the fill that was gathered";
    EXPECT_FALSE(o.Active());
    EXPECT_FALSE(o.Covered({10, 10, 20, 20})) << "once stopped, everything is drawn";
}

// Canvases built by hand at 720 x 1280, one pixel per canvas unit, drawn twice: with occlusion
// into one target and in full into the other.
class OcclusionRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Camera::Main().background = {0.2f, 0.1f, 0.3f, 1.0f};
        full.renderer->SetOcclusion(false);
    }
    engine::Node* NewCanvas(int sortOrder) {
        engine::Node* n = TestScene().CreateNode("Canvas");
        n->AddBehaviour<engine::Canvas>()->sortOrder = sortOrder;
        return n;
    }
    // A plain image at canvas units from the lower left (fractions allowed).
    static engine::UiImage* Box(engine::Node* parent, engine::Rect r, engine::Color c, float radius = 0.0f) {
        engine::Node* n = parent->CreateChild("Box");
        auto* rect = n->AddBehaviour<engine::UiRect>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->pivot = {0, 0};
        rect->anchoredPosition = {r.x, r.y};
        rect->sizeDelta = {r.width, r.height};
        auto* img = n->AddBehaviour<engine::UiImage>();
        img->color = c;
        img->cornerRadius = radius;
        return img;
    }
    // Draws both a few frames (kept copies settle after two) and counts the pixels that differ.
    int DrawBoth() {
        int differing = 0;
        for (int frame = 0; frame < 4; ++frame) {
            occluded.Draw();
            full.Draw();
            differing += occluded.DifferingPixels(full);
        }
        return differing;
    }
    SoftwareTarget occluded{720, 1280};
    SoftwareTarget full{720, 1280};
};

TEST_F(OcclusionRenderTest, BackgroundUnderBarsWithFractionalEdgesClipsAndTranslucentLayers) {
    const engine::Color back{0.08f, 0.1f, 0.18f, 1.0f};
    const engine::Color bar{0.06f, 0.08f, 0.16f, 1.0f};
    engine::Node* screen = NewCanvas(0);
    Box(screen, {0, 0, 720, 1280}, back);
    Box(screen, {100, 600, 300, 200}, {0.9f, 0.2f, 0.2f, 1.0f}, 24.0f);  // a rounded box under the middle
    Box(screen, {0.4f, 1099.6f, 720, 180.7f}, bar);                      // the top bar, off the pixel grid
    Box(screen, {0, 0, 719.5f, 300.3f}, bar);                            // the bottom bar, half a pixel short
    // A clipping list whose opaque rows run outside it: only the clipped part hides anything.
    engine::Node* list = Box(screen, {40, 300.3f, 640, 799.3f}, {0.1f, 0.13f, 0.25f, 1.0f})->GetNode();
    list->GetBehaviour<engine::UiRect>()->clipChildren = true;
    for (int row = 0; row < 8; ++row) {
        Box(list, {-30.0f + 7.3f * static_cast<float>(row), 140.0f * static_cast<float>(row) - 70.0f, 720, 120},
            {0.3f, 0.05f * static_cast<float>(row), 0.6f, 1.0f});
    }
    Box(screen, {200, 650, 320, 60}, {1.0f, 1.0f, 1.0f, 0.5f});  // translucent over an opaque row
    // A faded group: its opaque colours are no longer opaque, so they hide nothing.
    engine::Node* faded = Box(screen, {0, 900, 720, 100}, {0.0f, 0.6f, 0.0f, 1.0f})->GetNode();
    faded->AddBehaviour<engine::CanvasGroup>()->alpha = 0.5f;
    Box(faded, {0, 0, 720, 100}, {0.0f, 0.0f, 0.9f, 1.0f});

    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_TRUE(occluded.renderer->LastFrame().clearLeftOut);
    EXPECT_FALSE(full.renderer->LastFrame().clearLeftOut);
    // The top bar covers the background's top; the bottom bar, a pixel short, hides nothing.
    EXPECT_GE(occluded.renderer->LastFrame().fillPixelsLeftOut, 720 * 180);
}

TEST_F(OcclusionRenderTest, APopupsDimOverTheScreenHidesNothingButAnOpaquePanelDoes) {
    engine::Node* screen = NewCanvas(0);
    Box(screen, {0, 0, 720, 1280}, {0.08f, 0.1f, 0.18f, 1.0f});
    Box(screen, {160, 500, 400, 300}, {0.5f, 0.5f, 0.1f, 1.0f}, 12.0f);  // under the panel
    Box(screen, {200, 550, 300, 100}, {0.1f, 0.5f, 0.5f, 1.0f});
    Box(screen, {20, 20, 100, 100}, {0.1f, 0.5f, 0.5f, 1.0f}, 12.0f);  // beside it, only dimmed
    engine::Node* popup = NewCanvas(10);
    Box(popup, {0, 0, 720, 1280}, {0.0f, 0.0f, 0.0f, 0.9f});            // the dim
    Box(popup, {110.5f, 400.5f, 500, 500}, {0.9f, 0.9f, 0.95f, 1.0f});  // the panel, over the yellow box
    Box(popup, {130, 420, 460, 60}, {0.2f, 0.6f, 0.2f, 1.0f}, 16.0f);

    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_TRUE(occluded.renderer->LastFrame().clearLeftOut) << "the screen's own background covers the target";
    EXPECT_EQ(occluded.renderer->LastFrame().fillPixelsLeftOut, 300 * 100);
    EXPECT_EQ(occluded.renderer->LastFrame().drawsLeftOut, 1) << "the yellow box";
}

TEST_F(OcclusionRenderTest, WithoutAFullScreenFillTheClearStays) {
    engine::Node* screen = NewCanvas(0);
    Box(screen, {0, 0, 720, 1279.5f}, {0.08f, 0.1f, 0.18f, 1.0f});  // a row short of the top
    Box(screen, {0, 0, 720, 100}, {0.3f, 0.1f, 0.1f, 1.0f});
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_FALSE(occluded.renderer->LastFrame().clearLeftOut);
}

}  // namespace
