#pragma once
// Sprite paths of the board (bricks, splash highlights, event marks, buffs). Paths are logical:
// the renderer draws "Sprites/<path>.png". Every path is listed in docs/sprites-gameplay.md.

#include <string>
#include <vector>

#include "game/content/GameTypes.h"

class SpriteManager {
public:
    // "block/Cool/brick_3_1": palette, colour + 1, kind + 1 (open_and_close drawn as square);
    // "block/Unbreakable" for the unbreakable kind.
    static std::string GetBrick(BRICK_TYPE palette, BRICK_SHAPE shape, BRICK_COLOR_TYPE color);
    // "block/SkillEffect01".."05"; empty for unbreakable.
    static std::string GetSplash(BRICK_SHAPE shape);
    // "eventbrick/event_01" (every bomb), _05 missile, _06 lightning, _08 gems, _09 fix, _10 laser;
    // empty for NONE and gift.
    static std::string GetEvent(BRICK_EVENT_TYPE event);
    // "buffbrick/buff_01".."buff_14": the kind + 1.
    static std::string GetBuff(BUFF_TYPE type);
    // "cue/cue_01".."cue_09": the colour + 1; the glyph the colour-safe look draws on a brick of
    // that colour, each shape unlike the others so no colour relies on its hue alone.
    static std::string GetColorCue(BRICK_COLOR_TYPE color);

    // "item/item_icon_01".."04": the item's number + 1, two digits.
    static std::string GetItem(ITEM_TYPE type);
    // "Gemstones/Gemstone{index}"; kRewardGem is the gem of rewards and offers.
    static std::string GetGemIcon(int index);
    static constexpr int kRewardGem = 1;
    // "balls/ball_{index}": the ball record's index.
    static std::string GetBallIcon(int index);

    // The fixed parts of brick and buff objects.
    static constexpr const char* kBrickClosed = "block/open_close_closed";
    static constexpr const char* kBrickOpen = "block/open_close_open";
    static constexpr const char* kArrowHorizontal = "eventbrick/arrow_horizontal";
    static constexpr const char* kArrowVertical = "eventbrick/arrow_vertical";
    static constexpr const char* kLaserGlow = "eventbrick/laser_glow";
    static constexpr const char* kBuffAddBallMark = "buffbrick/addball_ring";
    static constexpr const char* kBuffSplashEnergy = "buffbrick/splash_energy";
    static constexpr const char* kBuffAim90 = "buffbrick/aim90_pointer";
    static constexpr const char* kBuffCannon = "buffbrick/cannon_barrel";
    static constexpr const char* kBuffTornado = "buffbrick/tornado";
    static constexpr const char* kBuffTornadoBurst = "buffbrick/tornado_burst";
    static constexpr const char* kBuffLaserVertical = "buffbrick/laser_vertical";
    static constexpr const char* kBuffLaserHorizontal = "buffbrick/laser_horizontal";
    static constexpr const char* kBuffBar = "buffbrick/moving_bar";

    // Every path the board can ask for, for the art check.
    static std::vector<std::string> AllPaths();
};
