#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Modes.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareTarget.h"
#include "game/content/GameLayout.h"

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

TEST_F(ScreenshotTest, TheBoardFitsEveryScreenShapeWithItsWallsInView) {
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
        using namespace GameLayout;
        const engine::Vec2 left = cam.WorldToScreen({kLeftWall, 0.0f});
        const engine::Vec2 right = cam.WorldToScreen({kRightWall, 0.0f});
        const engine::Vec2 top = cam.WorldToScreen({0.0f, kTopWall});
        const bool wallsInView = left.x >= 0.0f && right.x < static_cast<float>(s.w);
        EXPECT_TRUE(wallsInView) << left.x << " .. " << right.x << " in " << s.w << "x" << s.h;
        if (wallsInView) {
            for (engine::Vec2 p : {left, right, top}) {
                const SDL_Color c = PixelOf(img, static_cast<int>(p.x), static_cast<int>(p.y));
                EXPECT_GT(c.b, 0x50) << "wall not drawn at " << p.x << "," << p.y << " in " << s.w << "x" << s.h;
            }
        }
        // Room for a head-up display above and below the board.
        EXPECT_GT(top.y, 0.1f * static_cast<float>(s.h));
        EXPECT_LT(cam.WorldToScreen({0.0f, kEndLine}).y, 0.9f * static_cast<float>(s.h));
        EXPECT_TRUE(Near(PixelOf(img, 2, 2), 0x14, 0x1a, 0x2e));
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
