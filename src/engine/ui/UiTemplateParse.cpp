// Reading a template's JSON into its definition; every fault names the template and the node path.

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplateExpand.h"

namespace engine {
namespace {

using nlohmann::json;

class Reader {
public:
    Reader(const std::string& templateName, std::vector<std::string>& problems)
        : m_name(templateName), m_problems(problems) {}

    void Problem(const std::string& where, const std::string& what) {
        m_problems.push_back("Template/" + m_name + ": " + (where.empty() ? "(root)" : where) + ": " + what);
    }

    // Names every key of `obj` that is not in `known`: a misspelt key would otherwise do nothing.
    void OnlyKnown(const json& obj, const std::string& where, const std::string& what,
                   std::initializer_list<const char*> known) {
        for (const auto& item : obj.items()) {
            const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return item.key() == k; });
            if (!ok) Problem(where, "unknown " + what + " '" + item.key() + "'");
        }
    }

    void Float(const json& obj, const char* key, float& out, const std::string& where, const std::string& what) {
        if (!obj.contains(key)) return;
        if (!obj[key].is_number()) return Problem(where, what + "." + key + " must be a number");
        out = obj[key].get<float>();
    }
    void Bool(const json& obj, const char* key, bool& out, const std::string& where, const std::string& what) {
        if (!obj.contains(key)) return;
        if (!obj[key].is_boolean()) return Problem(where, what + "." + key + " must be true or false");
        out = obj[key].get<bool>();
    }
    void String(const json& obj, const char* key, std::string& out, const std::string& where, const std::string& what) {
        if (!obj.contains(key)) return;
        if (!obj[key].is_string()) return Problem(where, what + "." + key + " must be a text");
        out = obj[key].get<std::string>();
    }
    bool Numbers(const json& v, float* out, std::size_t n) {
        if (!v.is_array() || v.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    void Pair(const json& obj, const char* key, Vec2& out, const std::string& where, const std::string& what) {
        if (!obj.contains(key)) return;
        float xy[2];
        if (!Numbers(obj[key], xy, 2)) return Problem(where, what + "." + key + " must be [x, y]");
        out = {xy[0], xy[1]};
    }
    void Colour(const json& obj, const char* key, Color& out, const std::string& where, const std::string& what) {
        if (!obj.contains(key)) return;
        const json& v = obj[key];
        std::string hex = v.is_string() ? v.get<std::string>() : std::string();
        const bool shaped = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                            hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shaped) return Problem(where, what + "." + key + " must be \"#rrggbb\" or \"#rrggbbaa\"");
        const unsigned long rgb = std::stoul(hex.substr(1, 6), nullptr, 16);
        const float a = hex.size() == 9 ? static_cast<float>(std::stoul(hex.substr(7, 2), nullptr, 16)) / 255.0f : 1.0f;
        out = Color::Hex(static_cast<unsigned>(rgb), a);
    }

    void ReadRect(const json& r, UiRectDef& out, const std::string& where) {
        if (!r.is_object()) return Problem(where, "rect must be an object");
        OnlyKnown(r, where, "rect key",
                  {"stretch", "anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "scale", "rotation", "clip",
                   "safe"});
        bool stretch = false;
        Bool(r, "stretch", stretch, where, "rect");
        if (stretch) {
            out.anchorMin = {0, 0};
            out.anchorMax = {1, 1};
            out.size = {0, 0};
        }
        // "anchor": [x, y] pins both anchors to one point of the parent.
        Vec2 anchor = out.anchorMin;
        if (r.contains("anchor")) {
            Pair(r, "anchor", anchor, where, "rect");
            out.anchorMin = out.anchorMax = anchor;
        }
        Pair(r, "anchorMin", out.anchorMin, where, "rect");
        Pair(r, "anchorMax", out.anchorMax, where, "rect");
        Pair(r, "pivot", out.pivot, where, "rect");
        Pair(r, "pos", out.position, where, "rect");
        Pair(r, "size", out.size, where, "rect");
        Pair(r, "scale", out.scale, where, "rect");
        Float(r, "rotation", out.rotationDeg, where, "rect");
        Bool(r, "clip", out.clip, where, "rect");
        Bool(r, "safe", out.safe, where, "rect");
    }

    void ReadImage(const json& j, UiImageDef& out, const std::string& where) {
        if (!j.is_object()) return Problem(where, "image must be an object");
        OnlyKnown(j, where, "image key", {"sprite", "color", "slice", "preserveAspect", "touch", "corner"});
        String(j, "sprite", out.sprite, where, "image");
        Colour(j, "color", out.color, where, "image");
        if (j.contains("slice") && !Numbers(j["slice"], out.slice, 4))
            Problem(where, "image.slice must be [left, right, top, bottom]");
        Bool(j, "preserveAspect", out.preserveAspect, where, "image");
        Bool(j, "touch", out.touchTarget, where, "image");
        Float(j, "corner", out.cornerRadius, where, "image");
    }

    void ReadFit(const json& j, TextFitRule& out, const std::string& where) {
        if (!j.is_object()) return Problem(where, "text.fit must be an object");
        OnlyKnown(j, where, "text.fit key", {"shrink", "min", "wrap", "ellipsis"});
        Bool(j, "shrink", out.shrink, where, "text.fit");
        Float(j, "min", out.minScale, where, "text.fit");
        Bool(j, "wrap", out.wrap, where, "text.fit");
        Bool(j, "ellipsis", out.ellipsis, where, "text.fit");
        if (out.minScale <= 0.0f || out.minScale > 1.0f) Problem(where, "text.fit.min must be above 0 and at most 1");
    }
    void ReadText(const json& j, UiTextDef& out, const std::string& where) {
        if (!j.is_object()) return Problem(where, "text must be an object");
        OnlyKnown(j, where, "text key", {"key", "literal", "font", "size", "color", "align", "valign", "wrap", "fit"});
        String(j, "key", out.key, where, "text");
        String(j, "literal", out.literal, where, "text");
        String(j, "font", out.font, where, "text");
        Float(j, "size", out.size, where, "text");
        Colour(j, "color", out.color, where, "text");
        Bool(j, "wrap", out.wrap, where, "text");
        if (j.contains("fit")) ReadFit(j["fit"], out.fit, where);
        std::string align = "center";
        String(j, "align", align, where, "text");
        if (align == "left")
            out.align = TextAlign::Left;
        else if (align == "center")
            out.align = TextAlign::Center;
        else if (align == "right")
            out.align = TextAlign::Right;
        else
            Problem(where, "text.align must be left, center or right");
        std::string valign = "middle";
        String(j, "valign", valign, where, "text");
        if (valign == "top")
            out.verticalAlign = UiText::VerticalAlign::Top;
        else if (valign == "middle")
            out.verticalAlign = UiText::VerticalAlign::Middle;
        else if (valign == "bottom")
            out.verticalAlign = UiText::VerticalAlign::Bottom;
        else
            Problem(where, "text.valign must be top, middle or bottom");
        if (out.size <= 0.0f) Problem(where, "text.size must be above 0");
    }

    void ReadLayout(const json& l, UiLayoutDef& out, const std::string& where) {
        OnlyKnown(l, where, "layout key", {"axis", "spacing", "padding", "fit"});
        std::string axis = "row";
        String(l, "axis", axis, where, "layout");
        if (axis != "row" && axis != "column") Problem(where, "layout.axis must be row or column");
        out.column = axis == "column";
        Float(l, "spacing", out.spacing, where, "layout");
        Float(l, "padding", out.padding, where, "layout");
        Bool(l, "fit", out.fit, where, "layout");
    }

    void ReadNode(const json& j, UiNodeDef& out, const std::string& parentPath, bool isRoot) {
        if (!j.is_object()) return Problem(parentPath, "a node must be an object");
        String(j, "name", out.name, parentPath, "node");
        const std::string where = isRoot ? "" : (parentPath.empty() ? out.name : parentPath + "/" + out.name);
        OnlyKnown(j, where, "node key",
                  {"name", "active", "rect", "image", "text", "button", "toggle", "group", "scroll", "layout", "canvas",
                   "values", "children"});
        if (out.name.empty() || out.name.find('/') != std::string::npos)
            Problem(where, "a node name must be a non-empty text without '/'");
        Bool(j, "active", out.active, where, "node");
        if (j.contains("rect")) ReadRect(j["rect"], out.rect, where);
        if (j.contains("image")) ReadImage(j["image"], out.image.emplace(), where);
        if (j.contains("text")) ReadText(j["text"], out.text.emplace(), where);
        if (out.image && out.text) Problem(where, "a node has an image or a text, not both");
        Bool(j, "button", out.button, where, "node");
        if (j.contains("toggle")) {
            const json& t = j["toggle"];
            auto& def = out.toggle.emplace();
            OnlyKnown(t, where, "toggle key", {"mark", "on"});
            String(t, "mark", def.mark, where, "toggle");
            Bool(t, "on", def.on, where, "toggle");
        }
        if (j.contains("group")) {
            const json& g = j["group"];
            auto& def = out.group.emplace();
            OnlyKnown(g, where, "group key", {"alpha", "interactable", "blocksTouches"});
            Float(g, "alpha", def.alpha, where, "group");
            Bool(g, "interactable", def.interactable, where, "group");
            Bool(g, "blocksTouches", def.blocksTouches, where, "group");
        }
        if (j.contains("scroll")) {
            const json& s = j["scroll"];
            auto& def = out.scroll.emplace();
            OnlyKnown(s, where, "scroll key", {"rowHeight", "spacing"});
            Float(s, "rowHeight", def.rowHeight, where, "scroll");
            Float(s, "spacing", def.spacing, where, "scroll");
        }
        if (j.contains("layout")) ReadLayout(j["layout"], out.layout.emplace(), where);
        if (j.contains("canvas")) {
            const json& c = j["canvas"];
            OnlyKnown(c, where, "canvas key", {"sortOrder"});
            float order = 0.0f;
            Float(c, "sortOrder", order, where, "canvas");
            out.canvasSortOrder = static_cast<int>(order);
        }
        if (j.contains("values")) {
            if (!j["values"].is_object()) Problem(where, "values must be an object of numbers");
            for (const auto& item : j["values"].items()) {
                if (item.value().is_number())
                    out.values[item.key()] = item.value().get<float>();
                else
                    Problem(where, "values." + item.key() + " must be a number");
            }
        }
        if (!j.contains("children")) return;
        if (!j["children"].is_array()) return Problem(where, "children must be a list");
        for (const auto& c : j["children"]) {
            UiNodeDef child;
            ReadNode(c, child, where, false);
            const bool twin = std::any_of(out.children.begin(), out.children.end(),
                                          [&](const UiNodeDef& d) { return d.name == child.name; });
            if (twin) Problem(where, "two children named '" + child.name + "' (paths must be unique)");
            out.children.push_back(std::move(child));
        }
    }

    void ReadTrack(const json& j, AnimTrack& out, const std::string& where) {
        OnlyKnown(j, where, "track key", {"path", "property", "keys"});
        String(j, "path", out.path, where, "track");
        std::string property;
        String(j, "property", property, where, "track");
        static const std::pair<const char*, AnimProperty> kProperties[] = {{"position", AnimProperty::Position},
                                                                           {"scale", AnimProperty::Scale},
                                                                           {"alpha", AnimProperty::Alpha},
                                                                           {"rotation", AnimProperty::Rotation}};
        const auto* found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                         [&](const auto& p) { return property == p.first; });
        if (found == std::end(kProperties))
            Problem(where, "track.property must be position, scale, alpha or rotation");
        else
            out.property = found->second;
        const bool pair = out.property == AnimProperty::Position || out.property == AnimProperty::Scale;
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            return Problem(where, "track.keys must be a list of keys");
        for (const auto& k : j["keys"]) {
            AnimKey key;
            if (!k.is_object()) return Problem(where, "a key must be an object");
            OnlyKnown(k, where, "key key", {"t", "v", "ease"});
            Float(k, "t", key.timeSec, where, "key");
            String(k, "ease", key.ease, where, "key");
            float v[2] = {0, 0};
            const bool ok = pair ? Numbers(k.value("v", json()), v, 2) : k.contains("v") && k["v"].is_number();
            if (!ok) Problem(where, pair ? "key.v must be [x, y]" : "key.v must be a number");
            if (!pair && ok) v[0] = k["v"].get<float>();
            key.value = {v[0], v[1]};
            if (!out.keys.empty() && key.timeSec < out.keys.back().timeSec)
                Problem(where, "keys must go forward in time");
            out.keys.push_back(key);
        }
    }

    void ReadClip(const std::string& name, const json& j, AnimClip& out) {
        const std::string where = "clip " + name;
        out.name = name;
        if (!j.is_object()) return Problem(where, "a clip must be an object");
        OnlyKnown(j, where, "clip key", {"clock", "loop", "tracks", "events"});
        std::string clock = "scaled";
        String(j, "clock", clock, where, "clip");
        if (clock == "real")
            out.clock = TimeKind::Real;
        else if (clock != "scaled")
            Problem(where, "clip.clock must be scaled or real");
        Bool(j, "loop", out.loop, where, "clip");
        for (const auto& t : j.value("tracks", json::array())) {
            AnimTrack track;
            if (t.is_object())
                ReadTrack(t, track, where);
            else
                Problem(where, "a track must be an object");
            out.tracks.push_back(std::move(track));
        }
        for (const auto& e : j.value("events", json::array())) {
            AnimEvent event;
            if (!e.is_object()) {
                Problem(where, "an event must be an object");
                continue;
            }
            OnlyKnown(e, where, "event key", {"t", "name"});
            Float(e, "t", event.timeSec, where, "event");
            String(e, "name", event.name, where, "event");
            if (event.name.empty()) Problem(where, "an event needs a name");
            out.events.push_back(std::move(event));
        }
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.timeSec < b.timeSec; });
    }

private:
    const std::string& m_name;
    std::vector<std::string>& m_problems;
};

}  // namespace

std::optional<UiTemplate> ParseUiTemplate(const std::string& name, const std::string& text,
                                          std::vector<std::string>& problems, const UiTemplateSource& source) {
    Reader reader(name, problems);
    const json written = json::parse(text, nullptr, false);
    if (written.is_discarded() || !written.is_object()) {
        problems.push_back("Template/" + name + ": not a JSON object");
        return std::nullopt;
    }
    const json doc = ExpandUiTemplate(name, written, source, problems);
    if (!doc.contains("root") || !doc["root"].is_object()) {
        problems.push_back("Template/" + name + ": no root node");
        return std::nullopt;
    }
    reader.OnlyKnown(doc, "", "template key", {"root", "clips"});
    UiTemplate out;
    out.name = name;
    reader.ReadNode(doc["root"], out.root, "", true);
    auto clips = std::make_shared<AnimClipSet>();
    if (doc.contains("clips")) {
        if (!doc["clips"].is_object()) {
            reader.Problem("", "clips must be an object of named clips");
        } else {
            for (const auto& item : doc["clips"].items()) {
                reader.ReadClip(item.key(), item.value(), (*clips)[item.key()]);
            }
        }
    }
    out.clips = std::move(clips);
    return out;
}

}  // namespace engine
