// Templates: read, built into widgets, checked against what exists, animated by their clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/app/Time.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiTemplate.h"
#include "support/EngineFixture.h"
#include "util/EasingNames.h"

namespace {

using engine::Node;

const char* kDialog = R"({
  "root": {"name": "Dialog", "rect": {"stretch": true}, "values": {"fadeTime": 0.25},
    "children": [
      {"name": "Panel", "rect": {"anchor": [0.5, 0.6], "pivot": [0.5, 0], "pos": [0, -20], "size": [600, 400]},
       "image": {"sprite": "ui/panel", "color": "#ff000080", "slice": [32, 30, 28, 26]},
       "children": [
         {"name": "Title", "rect": {"size": [500, 60]},
          "text": {"key": "Normal87", "font": "bold", "size": 44, "align": "left", "valign": "top", "wrap": true}},
         {"name": "Count", "text": {"literal": "1,250"}},
         {"name": "Agree", "button": true, "toggle": {"mark": "Check", "on": true},
          "children": [{"name": "Check", "active": false, "image": {"sprite": "ui/checkbox_on"}}]},
         {"name": "List", "rect": {"clip": true}, "scroll": {"rowHeight": 80, "spacing": 4}, "group": {"alpha": 0.5}}
       ]}
    ]},
  "clips": {
    "PopupOpen": {"clock": "real",
      "tracks": [{"path": "Panel", "property": "scale",
                  "keys": [{"t": 0, "v": [0.5, 0.5], "ease": "easeOutQuad"}, {"t": 0.2, "v": [1, 1]}]},
                 {"path": "Panel", "property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.1, "v": 1}]}],
      "events": [{"t": 0.2, "name": "OpenDone"}]},
    "Idle": {"loop": true, "tracks": [{"path": "Panel", "property": "rotation",
                                      "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 10}]}],
             "events": [{"t": 0.5, "name": "Half"}]}
  }
})";

engine::UiTemplate Parse(const char* json, std::vector<std::string>* problemsOut = nullptr) {
    std::vector<std::string> problems;
    auto t = engine::ParseUiTemplate("Dialog", json, problems);
    if (problemsOut != nullptr)
        *problemsOut = problems;
    else
        EXPECT_TRUE(problems.empty()) << problems.front();
    return t.value_or(engine::UiTemplate{});
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
}

class UiTemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Util::RegisterEasingNames();
    }
    // Places a built tree in the test scene so its behaviours run.
    Node* Place(const engine::UiTemplate& t) {
        Node* holder = TestScene().CreateNode("Holder");
        Node* root = holder->AddChild(engine::BuildUiTemplate(t));
        root->SetActive(true);
        return root;
    }
};

TEST_F(UiTemplateTest, BuildsTheTreeWithEveryWidgetAsWritten) {
    const auto t = Parse(kDialog);
    auto root = engine::BuildUiTemplate(t);
    engine::UiBinder bind(*root, "Dialog");
    auto* panelRect = bind.Get<engine::UiRect>("Panel");
    auto* panel = bind.Get<engine::UiImage>("Panel");
    auto* title = bind.Get<engine::UiText>("Panel/Title");
    auto* toggle = bind.Get<engine::UiToggle>("Panel/Agree");
    auto* list = bind.Get<engine::UiScrollView>("Panel/List");
    ASSERT_TRUE(bind.Ok()) << bind.Missing().front();

    EXPECT_EQ(panelRect->anchorMin.y, 0.6f);
    EXPECT_EQ(panelRect->anchorMax.x, 0.5f);
    EXPECT_EQ(panelRect->pivot.y, 0.0f);
    EXPECT_EQ(panelRect->sizeDelta.x, 600.0f);
    EXPECT_EQ(bind.Child("Panel")->LocalPosition().y, -20.0f);
    EXPECT_EQ(panel->sprite, "ui/panel");
    EXPECT_NEAR(panel->color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(panel->slice[1], 30.0f);
    EXPECT_EQ(panel->slice[3], 26.0f);
    // A keyed text starts empty: the localization fills it from its key.
    EXPECT_EQ(title->text, "");
    EXPECT_EQ(bind.Child("Panel/Title")->GetBehaviour<engine::UiTextKey>()->key, "Normal87");
    EXPECT_EQ(title->font, "bold");
    EXPECT_EQ(title->align, engine::TextAlign::Left);
    EXPECT_EQ(title->verticalAlign, engine::UiText::VerticalAlign::Top);
    EXPECT_TRUE(title->wrap);
    EXPECT_EQ(bind.Get<engine::UiText>("Panel/Count")->text, "1,250");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(bind.Child("Panel/Agree/Check")->ActiveSelf()) << "the mark follows the toggle, not its own flag";
    EXPECT_EQ(list->rowHeight, 80.0f);
    EXPECT_EQ(bind.Child("Panel/List")->GetBehaviour<engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_EQ(root->GetBehaviour<engine::UiValues>()->Get("fadeTime", 0.4f), 0.25f);
    EXPECT_NE(root->GetBehaviour<engine::UiAnimator>(), nullptr);
    EXPECT_FALSE(root->ActiveInHierarchy()) << "a built tree waits, detached, for its caller";
}

TEST_F(UiTemplateTest, BinderNamesTheTemplateAndPathOfWhatIsMissing) {
    auto root = engine::BuildUiTemplate(Parse(kDialog));
    engine::UiBinder bind(*root, "Dialog");
    EXPECT_EQ(bind.Get<engine::UiButton>("Panel/Close"), nullptr);
    EXPECT_EQ(bind.Get<engine::UiButton>("Panel/Title"), nullptr);
    ASSERT_EQ(bind.Missing().size(), 2u);
    EXPECT_EQ(bind.Missing()[0], "Template/Dialog: Panel/Close: no child at this path (the code binds it)");
    EXPECT_EQ(bind.Missing()[1], "Template/Dialog: Panel/Title: no button on this child (the code binds it)");
}

TEST_F(UiTemplateTest, FaultsInTheFileAreNamedWithTheirPath) {
    struct Case {
        const char* json;
        const char* problem;
    };
    const Case cases[] = {
        {"[1, 2]", "Template/Dialog: not a JSON object"},
        {"{\"clips\": {}}", "Template/Dialog: no root node"},
        {R"({"root": {"name": "R", "children": [{"name": "A", "imge": {}}]}})", "A: unknown node key 'imge'"},
        {R"({"root": {"name": "R", "children": [{"name": "A", "rect": {"size": [1]}}]}})",
         "A: rect.size must be [x, y]"},
        {R"({"root": {"name": "R", "children": [{"name": "A", "children": [{"name": "B", "text": {"size": "big"}}]}]}})",
         "A/B: text.size must be a number"},
        {R"({"root": {"name": "R", "children": [{"name": "A", "image": {"color": "red"}}]}})",
         "A: image.color must be \"#rrggbb\""},
        {R"({"root": {"name": "R", "children": [{"name": "A"}, {"name": "A"}]}})", "two children named 'A'"},
        {R"({"root": {"name": "R", "children": [{"name": "A/B"}]}})", "a node name must be a non-empty text"},
        {R"({"root": {"name": "R", "text": {"align": "justify"}}})", "(root): text.align must be left"},
        {R"({"root": {"name": "R"}, "clips": {"C": {"tracks": [{"path": "", "property": "colour", "keys": [{"t": 0, "v": 1}]}]}}})",
         "clip C: track.property must be position"},
        {R"({"root": {"name": "R"}, "clips": {"C": {"tracks": [{"path": "", "property": "scale", "keys": [{"t": 0, "v": 1}]}]}}})",
         "clip C: key.v must be [x, y]"},
        {R"({"root": {"name": "R"}, "clips": {"C": {"tracks": [{"path": "", "property": "alpha", "keys": [{"t": 1, "v": 1}, {"t": 0, "v": 0}]}]}}})",
         "keys must go forward in time"},
        {R"({"root": {"name": "R"}, "clips": {"C": {"clock": "game"}}})", "clip.clock must be scaled or real"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        Parse(c.json, &problems);
        EXPECT_TRUE(AnyContains(problems, c.problem))
            << c.json << "\nwanted: " << c.problem << "\ngot: " << (problems.empty() ? "" : problems.front());
    }
}

TEST_F(UiTemplateTest, CheckNamesMissingSpritesFontsKeysAndPaths) {
    const char* json = R"({
      "root": {"name": "R", "children": [
        {"name": "Panel", "image": {"sprite": "ui/nowhere"}, "children": [
          {"name": "Title", "text": {"key": "NoSuchKey", "font": "fancy"}},
          {"name": "Agree", "toggle": {"mark": "Tick"}}]}]},
      "clips": {"Open": {"tracks": [{"path": "Panel/Gone", "property": "alpha",
                                     "keys": [{"t": 0, "v": 0, "ease": "wobble"}]}]}}
    })";
    const std::set<std::string> sprites{"ui/panel"};
    const std::set<std::string> fonts{"default", "bold"};
    const std::set<std::string> keys{"Normal87"};
    engine::UiTemplateLookups lookups{[&](const std::string& s) { return sprites.count(s) != 0; },
                                      [&](const std::string& f) { return fonts.count(f) != 0; },
                                      [&](const std::string& k) { return keys.count(k) != 0; }};
    const auto problems = engine::CheckUiTemplate(Parse(json), lookups);
    const std::vector<std::string> expected{
        "Template/Dialog: Panel: no sprite 'ui/nowhere'",
        "Template/Dialog: Panel/Title: no font 'fancy'",
        "Template/Dialog: Panel/Title: no translation key 'NoSuchKey'",
        "Template/Dialog: Panel/Agree: toggle mark 'Tick' is not a child path",
        "Template/Dialog: clip Open: no child path 'Panel/Gone'",
        "Template/Dialog: clip Open: no easing 'wobble'",
    };
    EXPECT_EQ(problems, expected);
    EXPECT_TRUE(engine::CheckUiTemplate(Parse(kDialog), {}).empty()) << "without lookups only the tree is checked";
}

TEST_F(UiTemplateTest, ClipOnRealTimeRunsWhilePausedAndEndsWithItsEvent) {
    Node* root = Place(Parse(kDialog));
    auto* anim = root->GetBehaviour<engine::UiAnimator>();
    std::vector<std::string> heard;
    anim->SetEventListener([&](const std::string& e) { heard.push_back(e); });
    engine::Time::Get().timeScale = 0.0f;
    ASSERT_TRUE(anim->Play("PopupOpen"));
    Node* panel = engine::FindByPath(*root, "Panel");
    EXPECT_EQ(panel->LocalScale().x, 0.5f) << "the first frame shows at once";
    Frames(6);  // 0.1 s
    EXPECT_GT(panel->LocalScale().x, 0.75f) << "ease out: past the linear midpoint";
    EXPECT_LT(panel->LocalScale().x, 1.0f);
    EXPECT_TRUE(heard.empty());
    Frames(7);
    EXPECT_EQ(panel->LocalScale().x, 1.0f);
    EXPECT_EQ(panel->GetBehaviour<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"OpenDone"});
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);
    Frames(30);
    EXPECT_EQ(heard.size(), 1u) << "an ended clip stays on its last frame, silent";
}

TEST_F(UiTemplateTest, ScaledClipStopsWithTimeAndLoopsFireEveryRound) {
    Node* root = Place(Parse(kDialog));
    auto* anim = root->GetBehaviour<engine::UiAnimator>();
    int halves = 0;
    anim->SetEventListener([&](const std::string& e) { halves += e == "Half" ? 1 : 0; });
    ASSERT_TRUE(anim->Play("Idle"));
    engine::Time::Get().timeScale = 0.0f;
    Frames(60);
    EXPECT_EQ(halves, 0);
    EXPECT_EQ(engine::FindByPath(*root, "Panel")->LocalEulerAngles().z, 0.0f);
    engine::Time::Get().timeScale = 1.0f;
    Frames(160);  // 2.67 s of a 1 s loop
    EXPECT_EQ(halves, 3);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_FALSE(anim->Play("NoSuchClip"));
    EXPECT_EQ(anim->CurrentClip(), "Idle");
}

TEST_F(UiTemplateTest, ListenerMayPlayTheNextClipFromAnEvent) {
    Node* root = Place(Parse(kDialog));
    auto* anim = root->GetBehaviour<engine::UiAnimator>();
    anim->SetEventListener([&](const std::string& e) {
        if (e == "OpenDone") anim->Play("Idle");
    });
    anim->Play("PopupOpen");
    for (int i = 0; i < 30 && anim->CurrentClip() != "Idle"; ++i) Frames(1);
    EXPECT_EQ(anim->CurrentClip(), "Idle");
    EXPECT_EQ(engine::FindByPath(*root, "Panel")->LocalEulerAngles().z, 0.0f) << "the new clip starts at its start";
    EXPECT_EQ(engine::FindByPath(*root, "Panel")->LocalScale().x, 1.0f) << "the old clip ended on its last frame";
}

TEST_F(UiTemplateTest, DeactivatingTheTreeStopsTheClip) {
    Node* root = Place(Parse(kDialog));
    auto* anim = root->GetBehaviour<engine::UiAnimator>();
    int heard = 0;
    anim->SetEventListener([&](const std::string&) { ++heard; });
    anim->Play("PopupOpen");
    Frames(2);
    root->SetActive(false);
    root->SetActive(true);
    Frames(30);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(anim->IsPlaying());
}

}  // namespace
