#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/TextSizes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace {

TEST(TextSizes, LadderStepsCoverEverySizeFromAbove) {
    struct Case {
        int shownPx;
        int rasterPx;
    };
    const Case cases[] = {{1, 8}, {8, 8}, {9, 10}, {33, 38}, {38, 38}, {250, 256}, {256, 256}, {900, 256}};
    for (const Case& c : cases) EXPECT_EQ(engine::LadderTextPx(c.shownPx), c.rasterPx) << c.shownPx;
    // Never scaled down by more than a sixth, so an animated text stays sharp enough to read.
    for (int px = 8; px <= 256; ++px) {
        EXPECT_GE(engine::LadderTextPx(px), px);
        EXPECT_LE(engine::LadderTextPx(px), std::ceil(px * 1.2)) << px;
    }
}

TEST(TextSizes, StillTextsKeepTheirSizeAndAnimatedOnesUseTheLadder) {
    engine::TextSizes sizes;
    const int still = 0;
    const int pulsing = 0;
    std::vector<int> stillPx;
    std::vector<int> pulsingPx;
    for (int frame = 0; frame < 200; ++frame) {
        stillPx.push_back(sizes.RasterPx(&still, 37));
        // Grows for 100 frames, then holds.
        pulsingPx.push_back(sizes.RasterPx(&pulsing, 30 + std::min(frame, 100) / 2));
        sizes.EndFrame();
    }
    for (int px : stillPx) EXPECT_EQ(px, 37);
    EXPECT_EQ(pulsingPx.front(), 30);  // a new text is taken as still
    for (int frame = 2; frame < 100; ++frame) {
        EXPECT_EQ(pulsingPx[frame], engine::LadderTextPx(30 + frame / 2)) << frame;
    }
    EXPECT_EQ(pulsingPx.back(), 80);  // crisp again once the size holds
}

TEST(TextSizes, AnOwnerThatStopsDrawingStartsAfreshAsStill) {
    engine::TextSizes sizes;
    const int owner = 0;
    sizes.RasterPx(&owner, 20);
    sizes.EndFrame();
    EXPECT_EQ(sizes.RasterPx(&owner, 33), engine::LadderTextPx(33));
    sizes.EndFrame();
    sizes.EndFrame();  // a frame without it
    EXPECT_EQ(sizes.RasterPx(&owner, 41), 41);
}

// Answers with a block per character and remembers the sizes it was asked for.
class SizeRecordingRasterizer : public engine::TextRasterizer {
public:
    explicit SizeRecordingRasterizer(std::set<int>* sizes) : m_sizes(sizes) {}
    SDL_Surface* Render(const engine::TextRequest& r) override {
        m_sizes->insert(r.pixelSize);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.pixelSize / 2 * static_cast<int>(r.text.size()),
                                                        r.pixelSize, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        return s;
    }

private:
    std::set<int>* m_sizes;
};

class AnimatedTextTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::SetTextRasterizer(std::make_unique<SizeRecordingRasterizer>(&rasterSizes));
        engine::Camera::Main().center = {0, 0};
        engine::Camera::Main().orthographicSize = 1.0f;  // 200 x 200 px target: 100 px per unit
    }
    // A world label per font and text, each pulsing on its own phase.
    void AddLabels(int fonts, std::initializer_list<const char*> texts) {
        for (int i = 0; i < fonts; ++i) {
            for (const char* text : texts) {
                engine::Node* node = TestScene().CreateNode();
                // Off the target: the caches do all their work, the pixels are clipped away.
                node->SetLocalPosition({50.0f, 50.0f, 0});
                auto* label = node->AddBehaviour<engine::WorldText>();
                label->text = text;
                label->font = "font" + std::to_string(i);
                labels.push_back(node);
            }
        }
    }
    // A triangle wave between 0.4 and 1.8 times the 30 px type: a new size nearly every frame.
    void Pulse(int frame) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const int phase = (frame + 17 * static_cast<int>(i)) % 100;
            const float s = 0.4f + 1.4f * static_cast<float>(phase < 50 ? phase : 100 - phase) / 50.0f;
            labels[i]->SetLocalScale({s, s, 1});
        }
    }
    std::set<int> rasterSizes;
    std::vector<engine::Node*> labels;
};

TEST_F(AnimatedTextTest, TenThousandFramesOfPulsingTextKeepTextMemoryBounded) {
    SoftwareTarget target(200, 200);
    AddLabels(3, {"1234", "+50", "Great!"});
    target.Draw();
    rasterSizes.clear();  // the first frame draws every label still, at its own size
    std::size_t mostAtlases = 0;
    std::size_t mostBytes = 0;
    for (int frame = 1; frame <= 10000; ++frame) {
        Pulse(frame);
        target.Draw();
        mostAtlases = std::max(mostAtlases, target.renderer->AtlasCount());
        mostBytes = std::max(mostBytes, target.renderer->TextTextureBytes());
    }
    EXPECT_LE(mostAtlases, engine::Renderer::kMaxAtlases);
    EXPECT_LT(mostBytes, std::size_t{8} << 20);
    // Sizes from 12 to 54 px come from the ladder's steps in that range and nothing else.
    for (int px : rasterSizes) EXPECT_EQ(engine::LadderTextPx(px), px) << px;
    EXPECT_LE(rasterSizes.size(), 9u);
}

TEST_F(AnimatedTextTest, MoreFontsThanAtlasesStillDrawEveryCounter) {
    SoftwareTarget target(200, 200);
    const int fonts = static_cast<int>(engine::Renderer::kMaxAtlases) + 4;
    AddLabels(fonts, {"42"});
    target.Draw();
    EXPECT_EQ(target.renderer->AtlasCount(), engine::Renderer::kMaxAtlases);
    EXPECT_EQ(target.renderer->Texts().Size(), labels.size() - engine::Renderer::kMaxAtlases);
    // The same texts next frame: the atlases in use stay, nothing evicts anything, nothing is redrawn.
    for (int i = 0; i < 3; ++i) {
        target.Draw();
        EXPECT_EQ(target.renderer->LastFrame().textRenders, 0);
        EXPECT_EQ(target.renderer->AtlasCount(), engine::Renderer::kMaxAtlases);
    }
}

TEST_F(AnimatedTextTest, AScaledUiTextIsDrawnAtItsShownSize) {
    SoftwareTarget target(720, 1280);  // one pixel per canvas unit
    engine::Node* root = TestScene().CreateNode("canvas");
    root->AddBehaviour<engine::Canvas>();
    engine::Node* node = root->CreateChild("label");
    auto* rect = node->AddBehaviour<engine::UiRect>();
    rect->sizeDelta = {200, 100};
    auto* text = node->AddBehaviour<engine::UiText>();
    text->text = "88";
    text->fontSize = 30;
    text->align = engine::TextAlign::Left;
    target.Draw();
    node->SetLocalScale({1.4f, 1.4f, 1});  // 42 px: rasterised at the next step and scaled down
    target.Draw();
    EXPECT_TRUE(rasterSizes.count(engine::LadderTextPx(42)));
    EXPECT_FALSE(rasterSizes.count(42));
}

}  // namespace
