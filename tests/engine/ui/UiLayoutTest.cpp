// A row or column of a template closes up around the children it shows, and a fitted one takes
// the size of what it holds, nested ones included.

#include <gtest/gtest.h>

#include "engine/ui/NodePath.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTemplate.h"

namespace {

// A panel as a fitted column: a 60-tall header, a 40-tall note, then a row of three buttons
// (100, 200 and 100 wide) 20 apart, each placed by the layout whatever its own anchors say.
const char* kPanel = R"({
  "root": {"name": "Root", "rect": {"stretch": true}, "children": [
    {"name": "Panel", "rect": {"size": [500, 10]}, "layout": {"axis": "column", "spacing": 10, "padding": 5, "fit": true},
     "children": [
       {"name": "Header", "rect": {"size": [400, 60]}},
       {"name": "Note", "rect": {"size": [400, 40]}},
       {"name": "Buttons", "rect": {"size": [480, 70]}, "layout": {"spacing": 20},
        "children": [
          {"name": "A", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 70]}},
          {"name": "B", "rect": {"size": [200, 70]}},
          {"name": "C", "rect": {"size": [100, 70]}}
        ]}
     ]}
  ]}
})";

// Rectangles are read in canvas units with y growing upwards, so YMax is a node's top edge and y
// its bottom edge.
class UiLayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::vector<std::string> problems;
        const auto t = engine::ParseUiTemplate("Panel", kPanel, problems);
        ASSERT_TRUE(t.has_value());
        // gtest evaluates the streamed message only when the check fails, so front() is never
        // called on an empty list. A fatal failure in SetUp also keeps the test body from running
        // with a null root.
        ASSERT_TRUE(problems.empty()) << problems.front();
        // The canvas node takes over the built tree and root only points into it. Paths given to
        // Find start below this node, so they begin with "Panel".
        root = canvasNode->AddChild(engine::BuildUiTemplate(*t));
        root->SetActive(true);
    }
    engine::Node* Find(const char* path) {
        engine::Node* n = engine::FindByPath(*root, path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    // Lays the canvas out before every read, so a Show made just before it counts. The result is a
    // copy that does not follow later changes; for a missing path it is an empty Rect, after Find
    // has recorded the failure.
    engine::Rect At(const char* path) {
        canvas->Layout();
        engine::Node* n = Find(path);
        return n != nullptr ? n->GetBehaviour<engine::UiRect>()->Computed() : engine::Rect{};
    }
    void Show(const char* path, bool shown) {
        if (engine::Node* n = Find(path)) n->SetActive(shown);
    }

    engine::Node* root = nullptr;
};

TEST_F(UiLayoutTest, ARowCentresItsChildrenAndClosesUpWhenOneIsHidden) {
    struct Case {
        const char* what;
        const char* hidden;
        float aLeft, bLeft, cLeft;  // each shown button's left edge (-1: hidden); the screen is 720 wide
    };
    // The row is centred on x 360. All three buttons take 100 + 20 + 200 + 20 + 100 = 440, so A
    // starts at 360 - 220 = 140. Without B they take 220 and A starts at 250; without A they take
    // 320 and B starts at 200.
    for (const Case c :
         {Case{"all three", nullptr, 140, 260, 480}, Case{"the middle one hidden", "Panel/Buttons/B", 250, -1, 370},
          Case{"the first one hidden", "Panel/Buttons/A", -1, 200, 420}}) {
        SCOPED_TRACE(c.what);
        // The tree is shared by the cases, so what the previous one hid must be shown again first.
        for (const char* p : {"Panel/Buttons/A", "Panel/Buttons/B", "Panel/Buttons/C"}) Show(p, true);
        if (c.hidden != nullptr) Show(c.hidden, false);
        if (c.aLeft >= 0) EXPECT_FLOAT_EQ(At("Panel/Buttons/A").x, c.aLeft);
        if (c.bLeft >= 0) EXPECT_FLOAT_EQ(At("Panel/Buttons/B").x, c.bLeft);
        EXPECT_FLOAT_EQ(At("Panel/Buttons/C").x, c.cLeft);
        EXPECT_FLOAT_EQ(At("Panel/Buttons/A").y, At("Panel/Buttons/C").y) << "one line";
    }
}

TEST_F(UiLayoutTest, AFittedColumnStacksFromTheTopAndTakesTheHeightOfWhatItShows) {
    // 5 + 60 + 10 + 40 + 10 + 70 + 5, centred on the screen's middle (640).
    engine::Rect panel = At("Panel");
    // 200 around 640 spans 540 to 740. Going down, the header fills 735 to 675, the note 665 to
    // 625 and the buttons 615 to 545, which leaves the padding of 5.
    EXPECT_FLOAT_EQ(panel.height, 200.0f);
    EXPECT_FLOAT_EQ(panel.YMax(), 740.0f);
    EXPECT_FLOAT_EQ(At("Panel/Header").YMax(), 735.0f);
    EXPECT_FLOAT_EQ(At("Panel/Note").YMax(), 665.0f);
    EXPECT_FLOAT_EQ(At("Panel/Buttons").y, 545.0f);

    Show("Panel/Note", false);
    panel = At("Panel");
    EXPECT_FLOAT_EQ(panel.height, 150.0f);
    EXPECT_FLOAT_EQ(At("Panel/Buttons").YMax(), At("Panel/Header").y - 10.0f) << "no gap where the note was";

    for (const char* p : {"Panel/Buttons/A", "Panel/Buttons/B", "Panel/Buttons/C", "Panel/Header"}) Show(p, false);
    // The row itself is still active, so the column holds 5 + 70 + 5.
    EXPECT_FLOAT_EQ(At("Panel").height, 80.0f) << "an empty row keeps its own height";
}

TEST_F(UiLayoutTest, AnUnknownAxisOrKeyIsNamedWithItsNode) {
    std::vector<std::string> problems;
    engine::ParseUiTemplate(
        "Bad", R"({"root": {"name": "R", "children": [{"name": "Row", "layout": {"axis": "diagonal", "gap": 4}}]}})",
        problems);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Row: unknown layout key 'gap'"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Row: layout.axis must be row or column"), std::string::npos) << problems[1];
}

}  // namespace
