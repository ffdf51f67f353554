// A nine-sliced panel keeps its border at its own size however far it stretches.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace {

namespace fs = std::filesystem;

class NineSliceTest : public RenderFixture {
protected:
    void TearDown() override {
        RenderFixture::TearDown();
        if (!tempDir.empty()) fs::remove_all(tempDir);
    }
    // 12 x 12: a 4-pixel red frame around a blue middle.
    void MakeFrameSprite() {
        tempDir = fs::temp_directory_path() / ("bf_slice_" + std::to_string(::getpid()));
        fs::create_directories(tempDir / "Sprites" / "test");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_Rect middle{4, 4, 4, 4};
        SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, (tempDir / "Sprites" / "test" / "frame.png").c_str()), 0);
        SDL_FreeSurface(s);
        engine::Resources::SetRoot(tempDir.string());
    }
    engine::UiImage* Panel(engine::Vec2 size) {
        engine::Node* canvas = TestScene().CreateNode("Canvas");
        canvas->AddBehaviour<engine::Canvas>();
        engine::Node* n = canvas->CreateChild("Panel");
        auto* r = n->AddBehaviour<engine::UiRect>();
        r->SetAnchors({0, 0}, {0, 0});
        r->pivot = {0, 0};
        r->sizeDelta = size;
        auto* img = n->AddBehaviour<engine::UiImage>();
        img->sprite = "test/frame";
        return img;
    }
    fs::path tempDir;
};

TEST_F(NineSliceTest, BordersKeepTheirWidthAndTheMiddleStretches) {
    MakeFrameSprite();
    SoftwareTarget target(720, 1280);  // one pixel per canvas unit
    auto* img = Panel({200, 100});
    const int row = 1280 - 50;  // the panel's middle row, y down
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(20, row), 255, 0, 0)) << "stretched whole, the border grows with the panel";

    img->slice[0] = img->slice[1] = img->slice[2] = img->slice[3] = 4;
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(1, row), 255, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(20, row), 0, 0, 255));
    EXPECT_TRUE(Near(target.Pixel(180, row), 0, 0, 255));
    EXPECT_TRUE(Near(target.Pixel(198, row), 255, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(100, 1280 - 2), 255, 0, 0)) << "the bottom edge";
    EXPECT_TRUE(Near(target.Pixel(100, 1280 - 97), 255, 0, 0)) << "the top edge";
    EXPECT_TRUE(Near(target.Pixel(100, 1280 - 90), 0, 0, 255));
}

TEST_F(NineSliceTest, ABoxSmallerThanItsBordersShrinksThemTogether) {
    MakeFrameSprite();
    SoftwareTarget target(720, 1280);
    auto* img = Panel({6, 6});
    img->slice[0] = img->slice[1] = img->slice[2] = img->slice[3] = 4;
    target.Draw();
    // Corners only, each 3 px: all red, nothing drawn outside the box.
    EXPECT_TRUE(Near(target.Pixel(1, 1280 - 2), 255, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(4, 1280 - 5), 255, 0, 0));
    const SDL_Color background = target.Pixel(300, 600);
    EXPECT_TRUE(Near(target.Pixel(7, 1280 - 2), background.r, background.g, background.b));
}

TEST_F(NineSliceTest, NoSeamBetweenPiecesAtAFractionalScale) {
    MakeFrameSprite();
    SoftwareTarget target(1080, 1920);  // 1.5 pixels per canvas unit
    auto* img = Panel({201.3f, 101.7f});
    img->slice[0] = img->slice[1] = img->slice[2] = img->slice[3] = 4;
    target.Draw();
    const SDL_Color background = target.Pixel(900, 900);
    // Every column and row across the panel's middle is covered.
    for (int x = 1; x < 300; ++x) {
        const SDL_Color c = target.Pixel(x, 1920 - 76);
        ASSERT_FALSE(Near(c, background.r, background.g, background.b, 2)) << "seam at column " << x;
    }
    for (int y = 1920 - 150; y < 1920 - 1; ++y) {
        const SDL_Color c = target.Pixel(150, y);
        ASSERT_FALSE(Near(c, background.r, background.g, background.b, 2)) << "seam at row " << y;
    }
}

}  // namespace
