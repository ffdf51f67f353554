/*
 * Turns the board's enum values into logical sprite paths. Most getters add 1 to the enum's
 * number, so reordering an enum changes which picture is drawn. AllPaths runs the same getters
 * over hand-kept lists of numbers, so a new kind must be added there as well.
 */
#include "game/board/SpriteManager.h"

#include <cstdio>

namespace {

std::string Printf2(const char* fmt, int n) {
    // snprintf cuts the text to fit, so a path longer than 63 characters would be shortened
    // without an error.
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

}  // namespace

std::string SpriteManager::GetBrick(BRICK_TYPE palette, BRICK_SHAPE shape, BRICK_COLOR_TYPE color) {
    if (shape == BRICK_SHAPE::unbreakable) return "block/Unbreakable";
    // open_and_close shares the art of kind 1, and other shapes use their number + 1. GetSplash
    // repeats this rule, and the two must agree for the highlight to fit the brick.
    const int kind = shape == BRICK_SHAPE::open_and_close ? 1 : static_cast<int>(shape) + 1;
    return std::string("block/") + BrickPaletteName(palette) + "/brick_" + std::to_string(static_cast<int>(color) + 1) +
           "_" + std::to_string(kind);
}

std::string SpriteManager::GetSplash(BRICK_SHAPE shape) {
    if (shape == BRICK_SHAPE::unbreakable) return {};
    const int kind = shape == BRICK_SHAPE::open_and_close ? 1 : static_cast<int>(shape) + 1;
    return Printf2("block/SkillEffect%02d", kind);
}

std::string SpriteManager::GetEvent(BRICK_EVENT_TYPE event) {
    switch (event) {
        case BRICK_EVENT_TYPE::NONE:
        // An empty path means there is no mark to draw, so callers must handle it before loading a
        // sprite.
        case BRICK_EVENT_TYPE::gift:
            return {};
        case BRICK_EVENT_TYPE::bomb:
        case BRICK_EVENT_TYPE::bomb_left_right:
        case BRICK_EVENT_TYPE::bomb_up_down:
        case BRICK_EVENT_TYPE::bomb_4direction:
            return "eventbrick/event_01";
        default:
            // The number is the enum value + 1 in two digits: value 4 gives "eventbrick/event_05".
            return Printf2("eventbrick/event_%02d", static_cast<int>(event) + 1);
    }
}

std::string SpriteManager::GetBuff(BUFF_TYPE type) {
    return Printf2("buffbrick/buff_%02d", static_cast<int>(type) + 1);
}

std::string SpriteManager::GetColorCue(BRICK_COLOR_TYPE color) {
    return Printf2("cue/cue_%02d", static_cast<int>(color) + 1);
}

std::string SpriteManager::GetItem(ITEM_TYPE type) {
    return Printf2("item/item_icon_%02d", static_cast<int>(type) + 1);
}

// No zero padding here, unlike the item icons: index 3 gives "Gemstones/Gemstone3".
std::string SpriteManager::GetGemIcon(int index) { return "Gemstones/Gemstone" + std::to_string(index); }

std::string SpriteManager::GetBallIcon(int index) { return "balls/ball_" + std::to_string(index); }

std::vector<std::string> SpriteManager::AllPaths() {
    std::vector<std::string> out;
    for (int p = 0; p < static_cast<int>(BRICK_TYPE::MAX); ++p) {
        // Kinds 0 to 4 cover the shapes with art of their own; open_and_close would only repeat
        // the paths of kind 0.
        for (int kind : {0, 1, 2, 3, 4}) {
            for (int c = 0; c < kBrickColorTypeCount; ++c) {
                out.push_back(GetBrick(static_cast<BRICK_TYPE>(p), static_cast<BRICK_SHAPE>(kind),
                                       static_cast<BRICK_COLOR_TYPE>(c)));
            }
        }
    }
    // Palette and colour are ignored for the unbreakable brick, so one call covers it and the
    // values passed do not matter.
    out.push_back(GetBrick(BRICK_TYPE::Cool, BRICK_SHAPE::unbreakable, BRICK_COLOR_TYPE::blue));
    for (int kind = 0; kind <= 4; ++kind) out.push_back(GetSplash(static_cast<BRICK_SHAPE>(kind)));
    // One number stands for each event picture, as the bombs share theirs; 9, for example, lists
    // event_10.
    for (int e : {0, 4, 5, 7, 8, 9}) out.push_back(GetEvent(static_cast<BRICK_EVENT_TYPE>(e)));
    for (int b : {0, 1, 6, 9, 11, 12, 13}) out.push_back(GetBuff(static_cast<BUFF_TYPE>(b)));
    for (int c = 0; c < kBrickColorTypeCount; ++c) out.push_back(GetColorCue(static_cast<BRICK_COLOR_TYPE>(c)));
    // Fixed parts have no getter, so a new constant in the header has to be added here by hand.
    for (const char* s : {kBrickClosed, kBrickOpen, kArrowHorizontal, kArrowVertical, kLaserGlow, kBuffAddBallMark,
                          kBuffSplashEnergy, kBuffAim90, kBuffCannon, kBuffTornado, kBuffTornadoBurst,
                          kBuffLaserVertical, kBuffLaserHorizontal, kBuffBar}) {
        out.push_back(s);
    }
    return out;
}
