#include <gtest/gtest.h>

#include "engine/render/SoftwareTarget.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiText.h"

namespace {

using engine::Rect;

class UiTextTest : public UiFixture {
protected:
    engine::UiText* MakeText(Rect r, const std::string& text) {
        auto* t = Place(canvasNode, "text", r, false)->AddBehaviour<engine::UiText>();
        t->text = text;
        t->fontSize = 40;
        return t;
    }
    // Rows of the target with any bright pixel, and the columns' extent.
    static void Lit(const SoftwareTarget& target, int& top, int& bottom, int& left, int& right) {
        top = left = 1 << 30;
        bottom = right = -1;
        for (int y = 0; y < target.surface->h; ++y) {
            for (int x = 0; x < target.surface->w; ++x) {
                if (target.Pixel(x, y).g < 128) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
};

TEST_F(UiTextTest, PreferredWidthGrowsWithTheTextAndFollowsTheScreenScale) {
    auto* t = MakeText({0, 0, 10, 10}, "");
    EXPECT_EQ(t->PreferredWidth(), 0.0f);
    t->text = "Play";
    const float shortW = t->PreferredWidth();
    t->text = "Play again";
    const float longW = t->PreferredWidth();
    EXPECT_GT(shortW, 40.0f);
    EXPECT_GT(longW, shortW * 1.8f);
    engine::Screen::SetSize(1440, 2560);                     // twice the pixels, same canvas units
    EXPECT_NEAR(t->PreferredWidth(), longW, longW * 0.03f);  // hinting moves a pixel or two
}

TEST_F(UiTextTest, AlignsInsideItsBoxAndWrapsToItsWidth) {
    SoftwareTarget target(720, 1280);
    engine::Camera::Main().background = engine::Color::Black();
    auto* t = MakeText({100, 600, 500, 100}, "Hello there");
    t->align = engine::TextAlign::Right;
    target.Draw();
    int top, bottom, left, right;
    Lit(target, top, bottom, left, right);
    EXPECT_LE(right, 600);
    EXPECT_GT(right, 585);  // against the right edge of the box
    EXPECT_GT(left, 300);
    const int oneLine = bottom - top;

    t->align = engine::TextAlign::Left;
    t->wrap = true;
    t->GetNode()->GetBehaviour<engine::UiRect>()->sizeDelta = {150, 300};
    target.Draw();
    Lit(target, top, bottom, left, right);
    EXPECT_GE(left, 100);
    EXPECT_LT(left, 115);
    EXPECT_LE(right, 250) << "wrapped inside a 150-unit box";
    EXPECT_GT(bottom - top, oneLine * 1.8) << "two lines";
}

}  // namespace
