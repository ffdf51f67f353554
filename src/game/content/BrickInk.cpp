/*
 * Turns the face table into per-palette, per-colour faces and picks the digit colour for each by
 * contrast. Load fetches the text and hands it to Build, which checks every entry and stores the
 * ink with the face, so On only has to look it up. Two static tables share the same indices: one
 * holds the faces, the other marks which were read, and Face consults the marks before handing
 * anything out.
 */
#include "game/content/BrickInk.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"

namespace ink_parts {

constexpr std::array<const char*, 3> kPalettes = {"Cool", "Pastel", "Passion"};
// Must keep the order of BRICK_COLOR_TYPE, as kPalettes must keep that of BRICK_TYPE: Face uses
// the enum values as indices.
constexpr std::array<const char*, kBrickColorTypeCount> kColorNames = {
    "blue", "green", "lightgreen", "mint", "orange", "pink", "purple", "red", "yellow"};
constexpr const char* kTable = "Table/brickFace";

bool ParseHex(const nlohmann::json& v, engine::Color* out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s.size() != 7 || s[0] != '#') return false;
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(s.c_str() + 1, &end, 16);
    // strtoul stops at the first character it cannot read, so "#12G456" ends early and is refused.
    if (end != s.c_str() + 7) return false;
    *out = engine::Color::Hex(static_cast<unsigned>(rgb));
    return true;
}

double Linear(float channel) {
    // Undoes the sRGB curve, since luminance is a sum of linear light: a channel of 0.5 becomes
    // about 0.214.
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

void Note(std::vector<std::string>* problems, const std::string& line) {
    if (problems != nullptr) problems->push_back(line);
}

}  // namespace ink_parts

bool BrickInk::Build(const std::string& text, std::vector<std::string>* problems) {
    using namespace ink_parts;
    Clear();
    s_faces.resize(kPalettes.size());
    s_known.assign(kPalettes.size(), {});
    // With exceptions off, malformed text yields a discarded value, which the object test below
    // also catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Note(problems, std::string(kTable) + ": not a JSON object");
        return false;
    }
    bool ok = true;
    for (std::size_t p = 0; p < kPalettes.size(); ++p) {
        const auto it = doc.find(kPalettes[p]);
        const bool listed = it != doc.end() && it->is_array();
        for (std::size_t c = 0; c < kColorNames.size(); ++c) {
            const std::string where = std::string(kTable) + " " + kPalettes[p] + " " + kColorNames[c];
            const nlohmann::json* row = listed && c < it->size() ? &(*it)[c] : nullptr;
            BrickFace face;
            // The object test must come before value(), which throws on other types. The name must
            // match the slot, so a reordered row is refused rather than stored under the wrong
            // colour.
            if (row == nullptr || !row->is_object() || row->value("name", "") != kColorNames[c] ||
                !ParseHex(row->value("light", nlohmann::json()), &face.light) ||
                !ParseHex(row->value("base", nlohmann::json()), &face.base)) {
                Note(problems, where + ": missing or unreadable");
                ok = false;
                // One bad entry does not stop the rest; a missing palette reports all nine of its
                // colours.
                continue;
            }
            face.ink = InkFor(face);
            s_faces[p][c] = face;
            s_known[p][c] = true;
        }
    }
    return ok;
}

bool BrickInk::Load(std::vector<std::string>* problems) {
    using namespace ink_parts;
    const auto text = engine::Resources::LoadText(kTable);
    if (!text) {
        // Faces from an earlier load are dropped too.
        Clear();
        Note(problems, std::string(kTable) + ": missing");
        return false;
    }
    return Build(*text, problems);
}

void BrickInk::Clear() {
    s_faces.clear();
    s_known.clear();
}

const BrickFace* BrickInk::Face(BRICK_TYPE palette, BRICK_COLOR_TYPE color) {
    using namespace ink_parts;
    const auto p = static_cast<std::size_t>(palette), c = static_cast<std::size_t>(color);
    // A negative value casts to a huge index and fails the bound, as does MAX. The returned
    // pointer lasts until the next Build or Clear.
    if (p >= s_faces.size() || c >= kColorNames.size() || !s_known[p][c]) return nullptr;
    return &s_faces[p][c];
}

engine::Color BrickInk::InkFor(const BrickFace& face) {
    // If dark ink contrasts 9 and 4 with the two ends and white 2.1 and 4.6, 4 beats 2.1 and dark
    // wins; a tie goes to white.
    auto worst = [&face](engine::Color ink) { return std::min(Contrast(ink, face.light), Contrast(ink, face.base)); };
    return worst(kDark) > worst(kLight) ? kDark : kLight;
}

DigitInk BrickInk::On(BRICK_TYPE palette, BRICK_COLOR_TYPE color, bool plate) {
    const BrickFace* face = Face(palette, color);
    const engine::Color digits = plate || face == nullptr ? kLight : face->ink;
    // The shadow falls on the side away from the digits' colour, so it reads as depth, not blur.
    const engine::Color shadow = digits == kDark ? engine::Color{1, 1, 1, 0.35f} : engine::Color{0, 0, 0, 0.5f};
    return {digits, shadow};
}

double BrickInk::Luminance(engine::Color c) {
    using namespace ink_parts;
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double BrickInk::Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Equal colours give 1, black and white 1.05 / 0.05 = 21, in either order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color BrickInk::Over(engine::Color top, engine::Color under) {
    const float k = top.a;
    // `under` is taken as opaque, so the result is too.
    return {top.r * k + under.r * (1 - k), top.g * k + under.g * (1 - k), top.b * k + under.b * (1 - k), 1};
}
