#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTarget.h"

namespace {

namespace fs = std::filesystem;

// Counts what it is asked to draw and answers with a solid block per character.
class CountingRasterizer : public engine::TextRasterizer {
public:
    int* calls;
    explicit CountingRasterizer(int* c) : calls(c) {}
    SDL_Surface* Render(const engine::TextRequest& r) override {
        ++*calls;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8 * static_cast<int>(r.text.size()), r.pixelSize, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        return s;
    }
};

class RendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Camera::Main().background = engine::Color::Black();
        engine::Camera::Main().center = {0, 0};
        engine::Camera::Main().orthographicSize = 1.0f;  // 200 x 200 px target: 100 px per unit
    }
    void TearDown() override {
        RenderFixture::TearDown();
        if (!tempDir.empty()) fs::remove_all(tempDir);
    }
    // A 4 x 2 PNG: left half red, right half blue.
    void MakeSpriteResources() {
        tempDir = fs::temp_directory_path() / ("bf_sprites_" + std::to_string(::getpid()));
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
    fs::path tempDir;
};

TEST_F(RendererTest, FilledRectLandsWhereTheCameraPutsIt) {
    SoftwareTarget target(200, 200);
    engine::Node* n = TestScene().CreateNode("box");
    n->SetLocalPosition({0.5f, 0.5f, 0});  // upper right quadrant
    auto* f = n->AddBehaviour<engine::FilledShape>();
    f->sizeWorld = {0.5f, 0.5f};
    f->color = engine::Color::Hex(0x00ff00);
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(150, 50), 0, 255, 0));
    EXPECT_TRUE(Near(target.Pixel(50, 150), 0, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(150, 150), 0, 0, 0));
}

TEST_F(RendererTest, HigherSortingOrderDrawsOnTop) {
    SoftwareTarget target(200, 200);
    auto add = [&](engine::Color c, int order) {
        auto* f = TestScene().CreateNode()->AddBehaviour<engine::FilledShape>();
        f->sizeWorld = {1, 1};
        f->color = c;
        f->sortingOrder = order;
    };
    add(engine::Color::Hex(0xff0000), 2);
    add(engine::Color::Hex(0x0000ff), 1);
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(100, 100), 255, 0, 0));
}

TEST_F(RendererTest, SpriteUsesAtlasSubRectangleTintAndNodeRotation) {
    MakeSpriteResources();
    SoftwareTarget target(200, 200);
    engine::Node* n = TestScene().CreateNode("sprite");
    auto* s = n->AddBehaviour<engine::Sprite>();
    s->path = "test/halves";
    s->sizeWorld = {1.0f, 1.0f};
    s->sourceRect = {2, 0, 2, 2};  // the blue half only
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(70, 100), 0, 0, 255));
    EXPECT_TRUE(Near(target.Pixel(130, 100), 0, 0, 255));

    s->sourceRect = {};
    s->color = {1, 1, 1, 0.5f};
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(60, 100), 128, 0, 0, 10));  // half red over black
    EXPECT_TRUE(Near(target.Pixel(140, 100), 0, 0, 128, 10));

    // Turned a quarter counter-clockwise: red (left) moves to the bottom.
    s->color = engine::Color::White();
    n->SetLocalEulerAngles({0, 0, 90});
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(100, 140), 255, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(100, 60), 0, 0, 255));
}

TEST_F(RendererTest, MissingSpriteDrawsNothingAndIsLookedUpOnce) {
    SoftwareTarget target(200, 200);
    auto* s = TestScene().CreateNode()->AddBehaviour<engine::Sprite>();
    s->path = "nowhere/none";
    target.Draw();
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(100, 100), 0, 0, 0));
    EXPECT_EQ(target.renderer->Textures().Get("nowhere/none"), nullptr);
    EXPECT_EQ(target.renderer->Textures().Size(), 0u);
}

TEST_F(RendererTest, TextIsRasterisedOncePerChangeNotPerFrameOrColour) {
    int calls = 0;
    engine::SetTextRasterizer(std::make_unique<CountingRasterizer>(&calls));
    SoftwareTarget target(200, 200);
    auto* t = TestScene().CreateNode()->AddBehaviour<engine::WorldText>();
    t->text = "Hello";
    for (int i = 0; i < 5; ++i) target.Draw();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.renderer->LastFrame().textRenders, 0);
    t->color = {1, 0, 0, 0.5f};  // a fade or tint reuses the texture
    target.Draw();
    EXPECT_EQ(calls, 1);
    t->text = "World";
    target.Draw();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(target.renderer->LastFrame().textRenders, 1);
    EXPECT_TRUE(Near(target.Pixel(100, 100), 255, 0, 0, 140));  // drawn, tinted red
}

TEST_F(RendererTest, NumbersThatChangeEveryFrameComeFromTheGlyphAtlas) {
    int calls = 0;
    engine::SetTextRasterizer(std::make_unique<CountingRasterizer>(&calls));
    SoftwareTarget target(200, 200);
    auto* t = TestScene().CreateNode()->AddBehaviour<engine::WorldText>();
    for (int i = 0; i < 200; ++i) {
        t->text = std::to_string(i * 7);
        target.Draw();
    }
    EXPECT_EQ(calls, 10);  // one per digit, made once
    EXPECT_EQ(target.renderer->Texts().Size(), 0u);
}

TEST_F(RendererTest, UnusedTextsAreDropped) {
    int calls = 0;
    engine::SetTextRasterizer(std::make_unique<CountingRasterizer>(&calls));
    SoftwareTarget target(200, 200);
    auto* t = TestScene().CreateNode()->AddBehaviour<engine::WorldText>();
    t->text = "first";
    target.Draw();
    t->text = "second";
    for (int i = 0; i < engine::TextCache::kEvictAfterFrames + 2; ++i) target.Draw();
    EXPECT_EQ(target.renderer->Texts().Size(), 1u);
}

TEST_F(RendererTest, DeviceResetRebuildsTexturesAndAnotherRasterizerReplacesTexts) {
    MakeSpriteResources();
    int calls = 0;
    engine::SetTextRasterizer(std::make_unique<CountingRasterizer>(&calls));
    SoftwareTarget target(200, 200);
    auto* s = TestScene().CreateNode()->AddBehaviour<engine::Sprite>();
    s->path = "test/halves";
    auto* t = TestScene().CreateNode()->AddBehaviour<engine::WorldText>();
    t->text = "label";
    target.Draw();
    target.renderer->OnDeviceReset();
    EXPECT_EQ(target.renderer->Textures().Size(), 0u);
    target.Draw();
    EXPECT_EQ(target.renderer->Textures().Size(), 1u);
    EXPECT_TRUE(Near(target.Pixel(60, 100), 255, 0, 0));
    EXPECT_EQ(calls, 2);

    int shaped = 0;
    engine::SetTextRasterizer(std::make_unique<CountingRasterizer>(&shaped));
    target.Draw();
    EXPECT_EQ(shaped, 1) << "texts from the old rasterizer must not stay on screen";
}

TEST_F(RendererTest, DefaultFontsRenderText) {
    SoftwareTarget target(200, 200);
    auto* t = TestScene().CreateNode()->AddBehaviour<engine::WorldText>();
    t->text = "MMMM";
    t->heightWorld = 0.5f;
    target.Draw();
    int lit = 0;
    for (int x = 0; x < 200; ++x) lit += target.Pixel(x, 100).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 10) << "no glyph pixels: are the fonts in " << BRICKFALL_TEST_RES_DIR << "/Fonts?";
}

}  // namespace
