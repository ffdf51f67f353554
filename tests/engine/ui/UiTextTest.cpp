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

namespace {

struct FitCase {
    const char* name;
    // The box as shares of the text's own width and line height at its full size.
    float widthShare;
    float heightLines;
    bool wrap;
    engine::TextFitRule rule;
    // What the rule must have done.
    bool shrunk;
    bool wrapped;
    bool cut;
    bool overflows;
};

engine::TextFitRule FitRuleOf(bool shrink, bool wrap, bool ellipsis) {
    engine::TextFitRule r;
    r.shrink = shrink;
    r.wrap = wrap;
    r.ellipsis = ellipsis;
    return r;
}

}  // namespace

TEST_F(UiTextTest, TextTooLongForItsBoxShrinksThenWrapsThenIsCut) {
    const std::string text = "Colour-safe look for the bricks";
    const FitCase cases[] = {
        {"fits as it is", 1.05f, 1.0f, false, {}, false, false, false, false},
        {"a little long: smaller", 0.85f, 1.0f, false, {}, true, false, false, false},
        {"too long to shrink: two lines", 0.62f, 2.2f, false, {}, false, true, false, false},
        {"no room for lines: cut", 0.4f, 1.0f, false, {}, true, false, true, false},
        {"a wrapping text too tall: smaller", 0.45f, 2.0f, true, {}, true, true, false, false},
        {"no rule: it overflows", 0.4f, 1.0f, false, FitRuleOf(false, false, false), false, false, false, true},
        {"shrink only, not enough", 0.4f, 1.0f, false, FitRuleOf(true, false, false), true, false, false, true},
    };
    auto* t = MakeText({0, 0, 2000, 100}, text);
    const float fullWidth = t->PreferredWidth();
    const float lineHeight = t->PreferredHeight(2000);
    ASSERT_GT(fullWidth, 200.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect box{0, 0, fullWidth * c.widthShare, lineHeight * c.heightLines};
        t->wrap = c.wrap;
        t->fit = c.rule;
        const engine::FittedText& f = t->Fit(box.width, box.height);
        EXPECT_EQ(f.shrunk, c.shrunk);
        EXPECT_EQ(f.wrap, c.wrapped);
        EXPECT_EQ(f.cut, c.cut);
        EXPECT_EQ(f.overflows, c.overflows);
        if (f.shrunk) {
            EXPECT_LT(f.fontSize, t->fontSize);
            EXPECT_GE(f.fontSize, t->fontSize * t->fit.minScale - 1.0f);
        }
        if (f.cut) {
            ASSERT_GT(f.text.size(), 3u);
            EXPECT_EQ(f.text.substr(f.text.size() - 3), "\u2026");
            EXPECT_EQ(text.compare(0, f.text.size() - 3, f.text, 0, f.text.size() - 3), 0) << "a start of the text";
        } else {
            EXPECT_EQ(f.text, text);
        }
        // What the rule chose measures inside the box.
        if (!f.overflows) {
            const int px = static_cast<int>(std::lround(f.fontSize));
            const engine::TextRequest r{
                f.text, t->font, px, engine::Color::White(), f.wrap ? static_cast<int>(box.width) : 0, t->align};
            EXPECT_LE(engine::GetTextRasterizer().Measure(r).widthPx, static_cast<int>(box.width) + 1);
        }
    }
}
TEST_F(UiTextTest, AFittedTextIsDrawnInsideItsBox) {
    SoftwareTarget target(720, 1280);
    engine::Camera::Main().background = engine::Color::Black();
    auto* t = MakeText({100, 600, 200, 50}, "Colour-safe look for bricks and balls");
    t->color = engine::Color::White();
    target.Draw();
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    Lit(target, top, bottom, left, right);
    ASSERT_GE(right, left) << "something is drawn";
    EXPECT_GE(left, 100);
    EXPECT_LE(right, 301);
}
