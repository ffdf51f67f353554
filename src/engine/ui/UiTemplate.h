#pragma once
// A screen as data: a node tree (names, rectangles, widgets) and named animation clips, read from
// a JSON template ("Template/UIPopupNotice") and built into engine widgets. Code finds children by
// path and binds behaviour; nothing here knows which screen it builds.
//
//   {"root": {"name": "UIPopupNotice", "rect": {"stretch": true},
//             "children": [{"name": "Panel", "rect": {"size": [600, 420]},
//                           "image": {"sprite": "ui/panel", "slice": [32, 32, 32, 32]}}]},
//    "clips": {"PopupOpen": {"clock": "real", "tracks": [...], "events": [...]}}}

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiText.h"

namespace engine {

struct UiRectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100.0f, 100.0f};
    Vec2 scale{1.0f, 1.0f};
    float rotationDeg = 0.0f;
    bool clip = false;
    bool safe = false;
};

struct UiImageDef {
    std::string sprite;  // "" draws a plain colour
    Color color = Color::White();
    float slice[4] = {0, 0, 0, 0};  // nine-slice borders in sprite pixels: left, right, top, bottom
    bool preserveAspect = false;
    bool touchTarget = true;
    float cornerRadius = 0.0f;
};

struct UiTextDef {
    std::string key;      // a translation key, filled in by the game's localization
    std::string literal;  // shown as it is when there is no key
    std::string font = "default";
    float size = 32.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    UiText::VerticalAlign verticalAlign = UiText::VerticalAlign::Middle;
    bool wrap = false;
    TextFitRule fit;
};

struct UiToggleDef {
    std::string mark;  // path from the toggle's node to the node shown while on
    bool on = false;
};

struct UiGroupDef {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;
};

struct UiScrollDef {
    float rowHeight = 100.0f;
    float spacing = 0.0f;
};

struct UiLayoutDef {
    bool column = false;
    float spacing = 0.0f;
    float padding = 0.0f;
    bool fit = false;
};

struct UiNodeDef {
    std::string name = "Node";
    bool active = true;
    UiRectDef rect;
    std::optional<UiImageDef> image;
    std::optional<UiTextDef> text;
    bool button = false;
    std::optional<UiToggleDef> toggle;
    std::optional<UiGroupDef> group;
    std::optional<UiScrollDef> scroll;
    std::optional<UiLayoutDef> layout;
    std::optional<int> canvasSortOrder;   // a canvas root: drawn over the world, higher orders on top
    std::map<std::string, float> values;  // settings a screen reads by name ("fadeTime")
    std::vector<UiNodeDef> children;
};

struct UiTemplate {
    std::string name;
    UiNodeDef root;
    std::shared_ptr<const AnimClipSet> clips;  // shared by every instance
};

// Numbers a screen reads from its template ("values": {"fadeTime": 0.4}).
class UiValues : public Behaviour {
public:
    std::map<std::string, float> values;
    float Get(const std::string& name, float fallback) const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
};

// The translation key of a text, for the localization to fill in (and refill on a language change).
class UiTextKey : public Behaviour {
public:
    std::string key;
};

// The text of another template by name ("Prefab/PopupFrame"), for an "include" or a "prefab";
// none when there is no such template.
using UiTemplateSource = std::function<std::optional<std::string>(const std::string& name)>;

// Reads a template from JSON text, its include and prefabs taken from `source`. Every fault is one
// line in `problems` ("Panel/Title: text.size must be a number"); a template with problems is
// still returned when its tree could be read.
std::optional<UiTemplate> ParseUiTemplate(const std::string& name, const std::string& json,
                                          std::vector<std::string>& problems, const UiTemplateSource& source = {});

// Builds the tree, detached and inactive until its caller places it. The root gets an animator
// when the template has clips, and a UiValues when it has values.
std::unique_ptr<Node> BuildUiTemplate(const UiTemplate& tmpl);

// What the tree refers to that may not exist: each lookup says whether a name is there.
struct UiTemplateLookups {
    std::function<bool(const std::string&)> hasSprite;
    std::function<bool(const std::string&)> hasFont;
    std::function<bool(const std::string&)> hasKey;
};
// One line per missing sprite, font, key, toggle mark, clip path or easing, naming the node's path.
std::vector<std::string> CheckUiTemplate(const UiTemplate& tmpl, const UiTemplateLookups& lookups);

}  // namespace engine
