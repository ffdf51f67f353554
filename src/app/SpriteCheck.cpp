#include "app/SpriteCheck.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "game/board/SpriteManager.h"

namespace brickfall {
namespace {

// Numbered families: the path is the prefix, the number (zero-padded to `width` digits), the suffix.
struct NumberedFamily {
    const char* prefix;
    int first;
    int last;
    int width;
};

// The board's sprites come from SpriteManager itself; these are the rest of the game's.
constexpr NumberedFamily kFamilies[] = {
    {"buffbrick/buff_", 1, 14, 2},  // per BUFF_TYPE + 1
    {"item/item_icon_", 1, 4, 2},   // per ITEM_TYPE + 1
    {"balls/ball_", 0, 39, 1},      // per ball record index
};

constexpr const char* kSingles[] = {
    "ball/start_ball",
    "ball/splash_ball",
    "guide/dot",
    "guide/dot_golden",
    "guide/dot_contrast",
    "guide/arrow",
    "guide/bounce_marker",
    "effect/board_floor",
    "effect/explosion_square",
    "effect/explosion_triangle",
    "effect/force_explosion",
    "effect/boom",
    "effect/boom_line",
    "effect/boom_cross",
    "effect/missile",
    "effect/missile_target",
    "effect/missile_explosion",
    "effect/gem_particle",
    "effect/splash_point",
    "effect/laser_beam",
    "effect/lightning_spark",
    "effect/addball_particle",
    "effect/end_alert",
    "effect/change_origin",
    "effect/arrive_light",
    "effect/splash_on",
    "Gemstones/Gemstone1",
    "ui/panel",
    "ui/panel_header",
    "ui/button_primary",
    "ui/button_secondary",
    "ui/button_close",
    "ui/toggle_on",
    "ui/toggle_off",
    "ui/checkbox_on",
    "ui/checkbox_off",
    "ui/gem_counter",
    "ui/gem_icon",
    "ui/logo",
    "ui/fade",
    "ui/icon_back",
    // the in-game display
    "ui/hud_alert",
    "ui/hud_ballshop",
    "ui/hud_bubble",
    "ui/hud_check",
    "ui/hud_free_tag",
    "ui/hud_speedup_banner",
    "ui/hud_speedup_arrows",
    "ui/hud_infinity",
    "ui/hud_item_frame",
    "ui/hud_pause",
    "ui/hud_plus",
    "ui/hud_recall",
    "ui/hud_shine",
    "ui/hud_splash_back",
    "ui/hud_splash_gauge",
    "ui/hud_splash_glow",
    "ui/hud_splash_icon",
    "ui/hud_splash_icon_dim",
    "ui/hud_star_off",
    "ui/hud_undo",
    "ui/hud_hint",
    "ui/hud_video",
    // in-game notices and tutorials
    "ui/notice_hand",
    "ui/notice_cheer_1",
    "ui/notice_cheer_2",
    "ui/notice_cheer_3",
    "ui/notice_cheer_4",
    "ui/notice_video",
    "ui/notice_select",
    "ui/notice_check",
    // reward popups
    "ui/gift_box_base",
    "ui/gift_box_lid",
    "ui/reward_video_mark",
    // lobby and shops
    "ui/lobby_star",
    "ui/lobby_gift",
    "ui/lobby_gear",
    "ui/lobby_card_select",
    "ui/lobby_disc",
    "ui/lobby_node_locked",
    "ui/lobby_node_open",
    "ui/lobby_node_clear",
    "ui/lobby_node_glow",
    "ui/lobby_padlock",
    "ui/lobby_road_h",
    "ui/lobby_road_v",
    "ui/lobby_cloud",
    "ui/lobby_spark",
    "ui/lobby_bar_shade",
    "ui/lobby_ground",
    "ui/lobby_summit",
    "ui/video_icon",
};

std::string Numbered(const char* prefix, int n, int width) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*d", width, n);
    return prefix + std::string(digits);
}

std::vector<std::string> BuildPaths() {
    std::vector<std::string> paths = SpriteManager::AllPaths();
    for (const auto& f : kFamilies) {
        for (int n = f.first; n <= f.last; ++n) paths.push_back(Numbered(f.prefix, n, f.width));
    }
    for (const char* single : kSingles) paths.emplace_back(single);
    // Families overlap with the board's list (the plain buffs); each path is checked once.
    std::set<std::string> seen;
    std::erase_if(paths, [&seen](const std::string& p) { return !seen.insert(p).second; });
    return paths;
}

bool HasPngSignature(const std::filesystem::path& file) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) return false;
    unsigned char head[8] = {};
    const bool ok = std::fread(head, 1, sizeof head, f) == sizeof head && std::memcmp(head, kSignature, 8) == 0;
    std::fclose(f);
    return ok;
}

}  // namespace

const std::vector<std::string>& SpritePaths() {
    static const std::vector<std::string> paths = BuildPaths();
    return paths;
}

void CheckSprites(const std::string& resDir, ContentReport& report) {
    const std::filesystem::path folder = std::filesystem::path(resDir) / "Sprites";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        report.Problem("sprites folder not found: " + folder.string());
        report.Count("sprites", 0);
        return;
    }
    long found = 0;
    for (const std::string& path : SpritePaths()) {
        const std::filesystem::path file = folder / (path + ".png");
        if (!std::filesystem::is_regular_file(file, ec)) {
            report.Problem("sprite missing: Sprites/" + path + ".png");
        } else if (!HasPngSignature(file)) {
            report.Problem("sprite is not a PNG: Sprites/" + path + ".png");
        } else {
            ++found;
        }
    }
    report.Count("sprites", found);
}

}  // namespace brickfall
