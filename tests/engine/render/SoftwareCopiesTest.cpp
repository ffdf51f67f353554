// The software renderer keeps sprites at the size and tint they are drawn at, and plain rounded
// boxes as textures: the frame must look as it did when each was scaled, tinted or blended anew.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTarget.h"

namespace {

namespace fs = std::filesystem;

class SoftwareCopiesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Camera::Main().background = engine::Color::Black();
        engine::Camera::Main().center = {0, 0};
        engine::Camera::Main().orthographicSize = 1.0f;  // 200 x 200 px target: 100 px per unit
        // A 4 x 2 sprite: left half red, right half blue.
        tempDir = fs::temp_directory_path() / ("bf_copies_" + std::to_string(::getpid()));
        fs::create_directories(tempDir / "Sprites" / "test");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect left{0, 0, 2, 2};
        SDL_Rect right{2, 0, 2, 2};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, (tempDir / "Sprites" / "test" / "halves.png").c_str()), 0);
        SDL_FreeSurface(s);
        engine::Resources::SetRoot(tempDir.string());
    }
    void TearDown() override {
        RenderFixture::TearDown();
        fs::remove_all(tempDir);
    }
    engine::Sprite* AddSprite(engine::Color tint) {
        auto* s = TestScene().CreateNode("sprite")->AddBehaviour<engine::Sprite>();
        s->path = "test/halves";
        s->sizeWorld = {1.0f, 0.5f};  // 100 x 50 px from 4 x 2
        s->color = tint;
        return s;
    }
    fs::path tempDir;
};

TEST_F(SoftwareCopiesTest, AScaledTintedSpriteIsKeptOnceItsSizeHoldsAndLooksTheSame) {
    SoftwareTarget target(200, 200);
    AddSprite({0.5f, 1.0f, 1.0f, 1.0f});
    const int xs[] = {55, 75, 125, 145};
    SDL_Color first[4];
    target.Draw();  // scaled and tinted by SDL, as before
    EXPECT_EQ(target.renderer->SpriteCopies().CopyCount(), 0u);
    for (int i = 0; i < 4; ++i) first[i] = target.Pixel(xs[i], 100);
    EXPECT_TRUE(Near(first[0], 128, 0, 0));
    EXPECT_TRUE(Near(first[3], 0, 0, 255));
    for (int frame = 0; frame < 3; ++frame) {
        target.Draw();  // the same size a second frame running: from here on, from the copy
        EXPECT_EQ(target.renderer->SpriteCopies().CopyCount(), 1u) << frame;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Near(target.Pixel(xs[i], 100), first[i].r, first[i].g, first[i].b, 2)) << xs[i];
        }
    }
}

TEST_F(SoftwareCopiesTest, AnAnimatedSizeKeepsNoCopyAndAFadeReusesTheKeptOne) {
    SoftwareTarget target(200, 200);
    engine::Sprite* s = AddSprite({1.0f, 1.0f, 1.0f, 1.0f});
    for (int frame = 0; frame < 20; ++frame) {
        s->sizeWorld = {0.6f + 0.02f * static_cast<float>(frame), 0.5f};
        target.Draw();
        EXPECT_EQ(target.renderer->SpriteCopies().CopyCount(), 0u) << frame;
        EXPECT_TRUE(Near(target.Pixel(80, 100), 255, 0, 0)) << frame;
    }
    s->sizeWorld = {1.0f, 0.5f};
    for (int frame = 0; frame < 10; ++frame) {
        s->color = {1.0f, 1.0f, 1.0f, 1.0f - 0.05f * static_cast<float>(frame)};
        target.Draw();
        EXPECT_TRUE(Near(target.Pixel(60, 100), 255 * (1.0f - 0.05f * frame), 0, 0, 4)) << frame;
    }
    EXPECT_EQ(target.renderer->SpriteCopies().CopyCount(), 1u);
    target.renderer->OnDeviceReset();
    EXPECT_EQ(target.renderer->SpriteCopies().CopyCount(), 0u);
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(60, 100), 255 * 0.55f, 0, 0, 4));
}

// A ball's halo: a scaled sprite at one steady fade. Its kept copy carries the fade in its pixels,
// so SDL blends it on its fast path; the frame must look as when SDL faded it.
TEST_F(SoftwareCopiesTest, ASteadyFadeIsKeptInTheCopyAndLooksAsTheFadedDraw) {
    engine::Camera::Main().background = {0.2f, 0.6f, 0.3f, 1.0f};
    SoftwareTarget target(200, 200);
    AddSprite({1.0f, 0.8f, 1.0f, 0.35f});
    const int xs[] = {52, 75, 99, 100, 101, 125, 148};
    target.Draw();  // faded by SDL as it blends
    SDL_Color first[7];
    for (int i = 0; i < 7; ++i) first[i] = target.Pixel(xs[i], 100);
    EXPECT_TRUE(Near(first[1], static_cast<int>(0.35f * 255 + 0.65f * 51), static_cast<int>(0.65f * 153),
                     static_cast<int>(0.65f * 77), 3))
        << "a red third over the green background";
    for (int frame = 0; frame < 3; ++frame) {
        target.Draw();
        EXPECT_EQ(target.renderer->SpriteCopies().CopyCount(), 1u) << "the faded copy only";
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(Near(target.Pixel(xs[i], 100), first[i].r, first[i].g, first[i].b, 2)) << xs[i];
    }
}

TEST_F(SoftwareCopiesTest, AKeptRoundedBoxMatchesTheDrawnOneAndTakesItsAlphaWhenDrawn) {
    SoftwareTarget target(200, 200);
    const SDL_FRect box{20.0f, 30.0f, 120.0f, 60.0f};
    struct Probe {
        int x, y;
    };
    // The middle, an edge, just inside and just outside a corner's curve.
    const Probe probes[] = {{80, 60}, {21, 60}, {26, 36}, {21, 31}};
    SDL_Color drawn[4];
    for (int frame = 0; frame < 4; ++frame) {
        target.Draw();
        target.renderer->FillRoundedRect(box, {0.2f, 0.6f, 1.0f, 1.0f}, 16.0f);
        if (frame == 0) {
            for (int i = 0; i < 4; ++i) drawn[i] = target.Pixel(probes[i].x, probes[i].y);
            EXPECT_TRUE(Near(drawn[0], 51, 153, 255));
            EXPECT_TRUE(Near(drawn[3], 0, 0, 0));
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Near(target.Pixel(probes[i].x, probes[i].y), drawn[i].r, drawn[i].g, drawn[i].b, 8))
                << frame << " " << probes[i].x << "," << probes[i].y;
        }
    }
    target.Draw();
    target.renderer->FillRoundedRect(box, {0.2f, 0.6f, 1.0f, 0.5f}, 16.0f);
    EXPECT_TRUE(Near(target.Pixel(80, 60), 26, 77, 128, 3));
}

}  // namespace

// Kept copies blended straight into the frame, and the clear written there, must leave the
// frame as SDL's own blitter and clear leave it: soft edges, fades, overlaps, a copy off the
// left edge and one at a fractional place.
TEST_F(SoftwareCopiesTest, CopiesWrittenIntoTheFrameLookAsSdlDrawsThem) {
    engine::Camera::Main().background = {0.2f, 0.6f, 0.3f, 1.0f};
    SoftwareTarget bySdl(200, 200);
    SoftwareTarget direct(200, 200, true);
    AddSprite({1.0f, 0.8f, 1.0f, 0.35f})->GetNode()->SetPosition({0.013f, 0.027f, 0});
    AddSprite({0.5f, 1.0f, 1.0f, 0.9f})->GetNode()->SetPosition({-0.93f, -0.41f, 0});
    AddSprite({1.0f, 1.0f, 1.0f, 0.6f})->GetNode()->SetPosition({0.2f, 0.1f, 0});
    for (int frame = 0; frame < 4; ++frame) {
        bySdl.Draw();
        direct.Draw();
        EXPECT_EQ(direct.DifferingPixels(bySdl), 0) << "frame " << frame;
    }
    EXPECT_EQ(bySdl.renderer->LastFrame().copiesWritten, 0);
    EXPECT_EQ(direct.renderer->LastFrame().copiesWritten, 3);
}
