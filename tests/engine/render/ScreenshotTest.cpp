#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Modes.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareTarget.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public RenderFixture {
protected:
    fs::path Out(const std::string& name) {
        const fs::path p = fs::temp_directory_path() / ("bf_shot_" + std::to_string(::getpid()) + "_" + name);
        made.push_back(p);
        return p;
    }
    void TearDown() override {
        for (const auto& p : made) fs::remove(p);
        RenderFixture::TearDown();
    }
    std::vector<fs::path> made;
};

SDL_Color PixelOf(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch)[x];
    SDL_Color out;
    SDL_GetRGBA(v, c->format, &out.r, &out.g, &out.b, &out.a);
    SDL_FreeSurface(c);
    return out;
}

TEST_F(ScreenshotTest, EmptyBoardFitsEveryScreenShapeWithItsWallsInView) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{720, 1280}, Size{1080, 2400}, Size{1536, 2048}}) {
        brickfall::CommandLine o;
        o.screenshot = Out(std::to_string(s.w) + ".png").string();
        o.scene = "game";
        o.width = s.w;
        o.height = s.h;
        o.resDir = BRICKFALL_TEST_RES_DIR;
        ASSERT_EQ(brickfall::RunScreenshot(o), 0);
        SDL_Surface* img = IMG_Load(o.screenshot.c_str());
        ASSERT_NE(img, nullptr) << IMG_GetError();
        EXPECT_EQ(img->w, s.w);
        EXPECT_EQ(img->h, s.h);
        const engine::Camera& cam = engine::Camera::Main();
        // The walls stand just outside the outer cells' edges (x -0.325 and 6.825), the top wall over row 12.
        const engine::Vec2 left = cam.WorldToScreen({-0.337f, 4.0f});
        const engine::Vec2 right = cam.WorldToScreen({6.837f, 4.0f});
        const engine::Vec2 top = cam.WorldToScreen({3.0f, 8.137f});
        ASSERT_GE(left.x, 0.0f);
        ASSERT_LT(right.x, static_cast<float>(s.w));
        for (engine::Vec2 p : {left, right, top}) {
            const SDL_Color c = PixelOf(img, static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_GT(c.b, 150) << "wall not drawn at " << p.x << "," << p.y << " in " << s.w << "x" << s.h;
        }
        // Room for a head-up display above and below the board.
        EXPECT_GT(top.y, 0.1f * static_cast<float>(s.h));
        EXPECT_LT(cam.WorldToScreen({3.0f, -0.4f}).y, 0.9f * static_cast<float>(s.h));
        EXPECT_TRUE(Near(PixelOf(img, 2, 2), 0x0d, 0x10, 0x19));
        SDL_FreeSurface(img);
    }
}

TEST_F(ScreenshotTest, TheGamesOwnSceneReplacesTheStandIn) {
    engine::SceneManager::Get().Register("SceneLobby", [](engine::Scene& s) {
        engine::Camera::Main().background = engine::Color::Hex(0x204060);
        s.CreateNode("lobby");
    });
    brickfall::CommandLine o;
    o.screenshot = Out("lobby.png").string();
    o.scene = "lobby";
    o.width = 64;
    o.height = 128;
    o.resDir = BRICKFALL_TEST_RES_DIR;
    ASSERT_EQ(brickfall::RunScreenshot(o), 0);
    SDL_Surface* img = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(Near(PixelOf(img, 32, 64), 0x20, 0x40, 0x60));
    SDL_FreeSurface(img);
}

TEST_F(ScreenshotTest, UnwritablePathOrUnknownSceneFails) {
    brickfall::CommandLine o;
    o.screenshot = "/nonexistent-dir/x.png";
    o.resDir = BRICKFALL_TEST_RES_DIR;
    EXPECT_EQ(brickfall::RunScreenshot(o), 1);
    o.screenshot = Out("none.png").string();
    o.scene = "nowhere";
    EXPECT_EQ(brickfall::RunScreenshot(o), 1);
    EXPECT_FALSE(fs::exists(o.screenshot));
}

}  // namespace
