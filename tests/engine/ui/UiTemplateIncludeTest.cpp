// Templates built from shared parts: a frame included whole, a prefab node, what a screen changes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/res/Resources.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplateLibrary.h"

namespace {

using engine::Node;

// A popup frame with its clips, a button prefab built on a smaller one, as they would be packaged.
const std::map<std::string, std::string> kParts = {
    {"Prefab/Frame", R"({
      "root": {"name": "Frame", "rect": {"stretch": true}, "children": [
        {"name": "Panel", "image": {"sprite": "ui/panel", "slice": [40, 40, 40, 40]}, "children": [
          {"name": "Header", "image": {"sprite": "ui/panel_header"}},
          {"name": "Title", "rect": {"anchor": [0.5, 1], "size": [440, 72]},
           "text": {"font": "bold", "size": 40, "literal": "Frame"}}]}]},
      "clips": {
        "PopupOpen": {"clock": "real", "tracks": [{"path": "Panel", "property": "scale",
                      "keys": [{"t": 0, "v": [0.7, 0.7]}, {"t": 0.28, "v": [1, 1]}]}],
                      "events": [{"t": 0.28, "name": "OnCompleteOpenAnimation"}]},
        "PopupClose": {"clock": "real", "tracks": [{"path": "", "property": "alpha",
                       "keys": [{"t": 0, "v": 1}, {"t": 0.2, "v": 0}]}],
                       "events": [{"t": 0.2, "name": "OnCompleteCloseAnimation"}]}}})"},
    {"Prefab/Label", R"({"root": {"name": "Text", "rect": {"stretch": true},
                         "text": {"font": "bold", "size": 38, "color": "#ffffff", "literal": ""}}})"},
    {"Prefab/Button", R"({"root": {"name": "Button", "rect": {"size": [300, 104]},
      "image": {"sprite": "ui/button_primary"}, "button": true,
      "children": [{"name": "Text", "prefab": "Prefab/Label"}]}})"},
    {"Prefab/Loop", R"({"root": {"name": "Loop", "children": [{"name": "Again", "prefab": "Prefab/Loop"}]}})"},
    {"Prefab/CycleA", R"({"include": "Prefab/CycleB", "root": {"name": "A"}})"},
    {"Prefab/CycleB", R"({"include": "Prefab/CycleA", "root": {"name": "B"}})"},
};

// The template source handed to the parser: it is asked for a part by name and answers with the
// JSON text. An unknown name gives nullopt, which the parser turns into a "no template" problem
// instead of a failure here.
std::optional<std::string> Part(const std::string& name) {
    const auto it = kParts.find(name);
    return it == kParts.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// What one parse gave. The tree is null when no template came back, so tests assert on tmpl or
// tree before they dereference it.
struct Parsed {
    std::optional<engine::UiTemplate> tmpl;
    std::vector<std::string> problems;
    std::unique_ptr<Node> tree;
};

// Every template is parsed under the name UIPopupTest, which is why the expected problems and
// cycle chains start with it. The tree is built even when problems were reported, as long as there
// is a template.
Parsed Read(const char* json) {
    Parsed p;
    p.tmpl = engine::ParseUiTemplate("UIPopupTest", json, p.problems, Part);
    if (p.tmpl) p.tree = engine::BuildUiTemplate(*p.tmpl);
    return p;
}

// Lists direct children only, in tree order, so a comparison checks the order as well as the
// names.
std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) names.push_back(node.Child(i)->Name());
    return names;
}

// The screen under test covers each way of changing a part: GemRoot is new, Panel and Title are
// laid over the frame's nodes of the same name, and BtnOK is a prefab whose inner Text is changed
// in turn. Of the clips, PopupClose exists in the frame too and Shine does not.
const char* kPopup = R"({
  "include": "Prefab/Frame",
  "root": {"name": "UIPopupTest", "children": [
    {"name": "GemRoot", "rect": {"anchor": [0.5, 1], "size": [680, 90]}},
    {"name": "Panel", "rect": {"pos": [0, -20], "size": [624, 500]}, "children": [
      {"name": "Title", "text": {"key": "Normal87", "literal": null}},
      {"name": "BtnOK", "prefab": "Prefab/Button", "rect": {"anchor": [0.5, 0], "pos": [0, 96]},
       "children": [{"name": "Text", "text": {"key": "Normal11", "literal": null}}]}]}]},
  "clips": {
    "PopupClose": {"clock": "real", "tracks": [{"path": "Panel", "property": "scale",
                   "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.18, "v": [0.8, 0.8]}]}],
                   "events": [{"t": 0.18, "name": "OnCompleteCloseAnimation"}]},
    "Shine": {"tracks": [{"path": "Panel/Header", "property": "alpha", "keys": [{"t": 0, "v": 1}]}]}}
})";

TEST(UiTemplateInclude, APopupTakesTheFrameAndStatesOnlyWhatDiffers) {
    const Parsed p = Read(kPopup);
    ASSERT_TRUE(p.problems.empty()) << p.problems.front();
    ASSERT_TRUE(p.tree);
    const Node& root = *p.tree;
    EXPECT_EQ(root.Name(), "UIPopupTest") << "the screen's own name wins over the frame's";
    // The frame's children keep their place unless the screen names them, so GemRoot can draw first.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"GemRoot", "Panel"}));
    // The binder finds nodes by their path below the root and remembers the lookups that failed.
    // The check of bind.Ok() at the end therefore covers every path asked for before it.
    engine::UiBinder bind(*p.tree, "UIPopupTest");
    const Node* panel = bind.Child("Panel");
    ASSERT_NE(panel, nullptr);
    // Header is not named by the screen and stays first, Title is merged where it stood, and
    // BtnOK, unknown to the frame, comes after them.
    EXPECT_EQ(ChildNames(*panel), (std::vector<std::string>{"Header", "Title", "BtnOK"}));
    // The panel merges key by key: the frame's picture stays, the screen's rectangle is added.
    EXPECT_EQ(bind.Get<engine::UiImage>("Panel")->sprite, "ui/panel");
    EXPECT_EQ(bind.Get<engine::UiImage>("Panel")->slice[0], 40.0f);
    EXPECT_EQ(bind.Get<engine::UiRect>("Panel")->sizeDelta.x, 624.0f);
    // The screen's pos of [0, -20] arrives as the node's local position; no canvas or layout pass
    // is involved in this test.
    EXPECT_EQ(panel->LocalPosition().y, -20.0f);
    // The title keeps the frame's font and size and takes its key; null removed the literal.
    const auto* title = bind.Get<engine::UiText>("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, "bold");
    EXPECT_EQ(title->fontSize, 40.0f);
    EXPECT_EQ(bind.Child("Panel/Title")->GetBehaviour<engine::UiTextKey>()->key, "Normal87");
    // The screen gives Title no rect at all, so the frame's 440 must come through untouched.
    EXPECT_EQ(bind.Get<engine::UiRect>("Panel/Title")->sizeDelta.x, 440.0f);
    EXPECT_TRUE(bind.Ok()) << bind.Missing().front();
    // Index 1 twice: Panel comes after GemRoot, and Title after Header. The name check that
    // follows proves the right node was picked before its text is read.
    const engine::UiNodeDef& titleDef = p.tmpl->root.children.at(1).children.at(1);
    ASSERT_EQ(titleDef.name, "Title");
    EXPECT_EQ(titleDef.text->literal, "") << "null takes the frame's literal away";
}

TEST(UiTemplateInclude, APrefabNodeIsItsPartWithTheNodesOverridesAndNestedPrefabs) {
    const Parsed p = Read(kPopup);
    ASSERT_TRUE(p.tree);
    engine::UiBinder bind(*p.tree, "UIPopupTest");
    // The node in kPopup never says "button"; the behaviour can only come from Prefab/Button.
    EXPECT_NE(bind.Get<engine::UiButton>("Panel/BtnOK"), nullptr);
    EXPECT_EQ(bind.Get<engine::UiImage>("Panel/BtnOK")->sprite, "ui/button_primary");
    const auto* rect = bind.Get<engine::UiRect>("Panel/BtnOK");
    ASSERT_NE(rect, nullptr);
    // Size and anchor sit in the same rect object, so this pair shows that the merge goes down to
    // single keys: a rect replaced whole would have lost the 300.
    EXPECT_EQ(rect->sizeDelta.x, 300.0f) << "the prefab's size is kept";
    EXPECT_EQ(rect->anchorMin.y, 0.0f) << "the node's anchor is laid over it";
    EXPECT_EQ(bind.Child("Panel/BtnOK")->LocalPosition().y, 96.0f);
    // The label comes from a prefab inside the prefab, and the screen still reaches into it.
    const auto* label = bind.Get<engine::UiText>("Panel/BtnOK/Text");
    ASSERT_NE(label, nullptr);
    // 38 is set in Prefab/Label, two levels down: BtnOK uses Prefab/Button, whose Text child uses
    // Prefab/Label. The key checked next is set by the screen on that same node.
    EXPECT_EQ(label->fontSize, 38.0f);
    EXPECT_EQ(bind.Child("Panel/BtnOK/Text")->GetBehaviour<engine::UiTextKey>()->key, "Normal11");
    EXPECT_TRUE(bind.Ok()) << bind.Missing().front();
}

TEST(UiTemplateInclude, ATemplatesOwnPrefabBuildsTheRowsItRepeats) {
    // "Reward" is not among kParts, so the name can only be resolved from the template's own
    // prefabs. The prefab has no name of its own; each row is named by the node that uses it.
    const Parsed p = Read(R"({
      "prefabs": {"Reward": {"rect": {"size": [120, 120]}, "children": [
        {"name": "Gem", "image": {"sprite": "Gemstones/Gemstone1"}},
        {"name": "Count", "rect": {"pos": [0, -50]}, "text": {"size": 32, "literal": "x1"}}]}},
      "root": {"name": "UIPopupTest", "children": [{"name": "Gauge", "children": [
        {"name": "Reward0", "prefab": "Reward", "rect": {"pos": [-100, 0]}},
        {"name": "Reward1", "prefab": "Reward", "rect": {"pos": [80, 0]}},
        {"name": "Reward2", "prefab": "Reward", "rect": {"pos": [280, 0]},
         "children": [{"name": "Gem", "image": null}, {"name": "Count", "text": {"literal": "x5"}}]}]}]}})");
    ASSERT_TRUE(p.problems.empty()) << p.problems.front();
    ASSERT_TRUE(p.tree);
    engine::UiBinder bind(*p.tree, "UIPopupTest");
    // What each row should end up with. The first two differ only in position; the third also
    // changes both children, which must not leak into the other rows or the prefab.
    const struct {
        const char* row;
        float x;
        const char* count;
        bool gemPicture;  // the last row took the picture away with null
    } rows[] = {
        {"Gauge/Reward0", -100, "x1", true}, {"Gauge/Reward1", 80, "x1", true}, {"Gauge/Reward2", 280, "x5", false}};
    for (const auto& r : rows) {
        const Node* row = bind.Child(r.row);
        ASSERT_NE(row, nullptr) << r.row;
        EXPECT_EQ(row->LocalPosition().x, r.x) << r.row;
        EXPECT_EQ(bind.Get<engine::UiRect>(r.row)->sizeDelta.x, 120.0f) << r.row;
        EXPECT_EQ(ChildNames(*row), (std::vector<std::string>{"Gem", "Count"})) << r.row;
        // The path is built from a std::string because two plain character pointers cannot be
        // joined with +.
        const auto* count = bind.Get<engine::UiText>(std::string(r.row) + "/Count");
        ASSERT_NE(count, nullptr) << r.row;
        EXPECT_EQ(count->text, r.count) << r.row;
        EXPECT_EQ(count->fontSize, 32.0f) << r.row;
        const Node* gem = bind.Child(std::string(r.row) + "/Gem");
        ASSERT_NE(gem, nullptr) << r.row;
        // A null image takes away the picture but not the node, so Gem must exist in every row.
        // The behaviour is asked of the node itself, not of the binder, because in the last row
        // its absence is the expected result.
        EXPECT_EQ(gem->GetBehaviour<engine::UiImage>() != nullptr, r.gemPicture) << r.row;
    }
    EXPECT_TRUE(bind.Ok()) << bind.Missing().front();
}

TEST(UiTemplateInclude, TheScreensClipReplacesTheFramesOfTheSameNameWhole) {
    const Parsed p = Read(kPopup);
    ASSERT_TRUE(p.tmpl);
    const auto& clips = *p.tmpl->clips;
    // The frame brings PopupOpen and PopupClose, the screen PopupClose and Shine; the shared name
    // counts once, which leaves three.
    ASSERT_EQ(clips.size(), 3u);
    const auto& open = clips.at("PopupOpen");
    ASSERT_EQ(open.tracks.size(), 1u);
    EXPECT_EQ(open.tracks[0].keys[0].value.x, 0.7f) << "the frame's opening is inherited";
    const auto& close = clips.at("PopupClose");
    // The frame's PopupClose fades the root's alpha and the screen's scales Panel. Merged track by
    // track there would be two tracks, and merged events would include the frame's one at 0.2
    // beside the screen's at 0.18.
    ASSERT_EQ(close.tracks.size(), 1u) << "a replaced clip keeps none of the frame's tracks";
    EXPECT_EQ(close.tracks[0].path, "Panel");
    ASSERT_EQ(close.events.size(), 1u);
    EXPECT_EQ(close.events[0].timeSec, 0.18f);
    EXPECT_EQ(clips.count("Shine"), 1u);
}

TEST(UiTemplateInclude, MissingAndCyclicPartsAreNamedAndLeftOut) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // A problem starts with the template whose text holds the bad reference, then the node's path
    // within that text, with (root) for the top node. In the include cycle CycleB is the one that
    // asks for CycleA a second time, so CycleB is named and not the screen. A template's own
    // prefab appears in a chain as the template's name, # and the prefab's name, while the problem
    // still starts with the template.
    const Case cases[] = {
        {R"({"include": "Prefab/Nothing", "root": {"name": "R"}})",
         "Template/UIPopupTest: (root): no template 'Prefab/Nothing' to include"},
        {R"({"root": {"name": "R", "children": [{"name": "Panel", "children": [{"name": "Btn", "prefab": "Prefab/No"}]}]}})",
         "Template/UIPopupTest: Panel/Btn: no template 'Prefab/No' to prefab"},
        {R"({"root": {"name": "R", "children": [{"name": "Btn", "prefab": 3}]}})",
         "Template/UIPopupTest: Btn: prefab must be a template name"},
        {R"({"include": "Prefab/CycleA", "root": {"name": "R"}})",
         "Template/Prefab/CycleB: (root): include cycle: UIPopupTest -> Prefab/CycleA -> Prefab/CycleB -> "
         "Prefab/CycleA"},
        {R"({"root": {"name": "R", "children": [{"name": "L", "prefab": "Prefab/Loop"}]}})",
         "Template/Prefab/Loop: Again: prefab cycle: UIPopupTest -> Prefab/Loop -> Prefab/Loop"},
        {R"({"root": {"name": "R", "children": [{"name": "F", "prefab": "Prefab/Frame"}]}})",
         "Template/UIPopupTest: F: prefab 'Prefab/Frame' has clips; only an include brings clips"},
        {R"({"prefabs": [], "root": {"name": "R"}})",
         "Template/UIPopupTest: (root): prefabs must be an object of named nodes"},
        {R"({"prefabs": {"Row": {"children": [{"name": "Again", "prefab": "Row"}]}}, "root": {"name": "R", "children": [{"name": "A", "prefab": "Row"}]}})",
         "Template/UIPopupTest: Again: prefab cycle: UIPopupTest -> UIPopupTest#Row -> UIPopupTest#Row"},
    };
    for (const auto& c : cases) {
        const Parsed p = Read(c.json);
        // The whole text must match one entry exactly, but other problems may stand beside it and
        // their order does not matter.
        const bool named = std::find(p.problems.begin(), p.problems.end(), c.problem) != p.problems.end();
        EXPECT_TRUE(named) << c.json << "\n  wanted: " << c.problem
                           << "\n  got: " << (p.problems.empty() ? "(nothing)" : p.problems.front());
        // The tree still stands without the part, so the other faults of the screen are found too.
        EXPECT_TRUE(p.tmpl.has_value()) << c.json;
    }
}

TEST(UiTemplateInclude, WithoutASourceAnIncludeIsAProblemNotASilentlyEmptyScreen) {
    std::vector<std::string> problems;
    // The fourth argument, the source of parts, is left out here. The outcome must be the same
    // problem text as for a part the source does not know, with the template still returned.
    const auto t =
        engine::ParseUiTemplate("UIPopupTest", R"({"include": "Prefab/Frame", "root": {"name": "R"}})", problems);
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Template/UIPopupTest: (root): no template 'Prefab/Frame' to include");
    EXPECT_TRUE(t->root.children.empty());
}

// A development build reads changed templates again: a screen follows a change of its frame.
TEST(UiTemplateInclude, AChangedFrameReloadsTheScreensBuiltOnIt) {
    // The process id keeps test processes running at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("bf_include_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Template/Prefab");
    // Replaces the file if it exists. The stream is a temporary that is flushed and closed at the
    // end of the statement, so the library reads complete JSON right after the call.
    const auto write = [&dir](const std::string& name, const std::string& json) {
        std::ofstream(dir / "Template" / (name + ".json")) << json;
    };
    write("Prefab/Frame", R"({"root": {"name": "F", "children": [{"name": "Panel", "rect": {"size": [600, 400]}}]}})");
    write("Screen", R"({"include": "Prefab/Frame", "root": {"name": "Screen"}})");
    write("Other", R"({"root": {"name": "Other"}})");
    engine::Resources::SetRoot(dir.string());
    auto& library = engine::UiTemplateLibrary::Get();
    // The library is one shared object, so templates left by earlier tests are dropped before this
    // directory is read.
    library.Clear();
    // Both screens must be loaded before the frame changes, as there has to be something to
    // reload. Other does not use the frame and serves as the control.
    ASSERT_NE(library.Find("Screen"), nullptr);
    ASSERT_NE(library.Find("Other"), nullptr);
    EXPECT_EQ(library.Find("Screen")->root.children.at(0).rect.size.x, 600.0f);

    // Only 600 becomes 640, so the file keeps its length and the change cannot be noticed by size
    // alone.
    write("Prefab/Frame", R"({"root": {"name": "F", "children": [{"name": "Panel", "rect": {"size": [640, 400]}}]}})");
    // Exactly one name is expected: the screen is listed though its own file did not change, Other
    // is left alone, and the frame, which was never asked for by itself, is not listed.
    EXPECT_EQ(library.ReloadChanged(), std::vector<std::string>{"Screen"});
    // The template is looked up again by name, not read through a pointer obtained before the
    // reload.
    EXPECT_EQ(library.Find("Screen")->root.children.at(0).rect.size.x, 640.0f);
    // Empties the shared library so that later tests do not find screens from the directory
    // removed next.
    library.Clear();
    std::filesystem::remove_all(dir);
}

}  // namespace
