#pragma once
// What can stand in a board cell: a brick (its lower left cell), a further cell of a large
// brick, or a buff. The Board owns every occupant of a game; feeds and cells hold pointers.

#include <array>
#include <vector>

#include "game/content/BrickRecords.h"
#include "game/content/GameTypes.h"

class GameBrickItem;
class GameBuffItem;
struct GameBrickData;
struct GameBuffData;
struct GameBigBrickData;

enum class TILE_KIND { Brick, BigBrick, Buff };

struct GameTileData {
    explicit GameTileData(TILE_KIND k) : kind(k) {}
    virtual ~GameTileData() = default;
    GameTileData(const GameTileData&) = delete;
    GameTileData& operator=(const GameTileData&) = delete;

    const TILE_KIND kind;
    int x = 0, y = 0;          // column and row in the level map
    int posiX = 0, posiY = 0;  // current board cell
    bool enableMoveDown = false;

    // Null unless the occupant is of that kind (no dynamic_cast on the hot paths).
    GameBrickData* AsBrick();
    GameBuffData* AsBuff();
    GameBigBrickData* AsBigBrick();
};

struct GameBrickData : GameTileData {
    GameBrickData() : GameTileData(TILE_KIND::Brick) {}
    int prevHp = 0;  // hit points when the current shot began; an undo restores them
    int hp = 0;
    int width = 1, height = 1;
    BRICK_SHAPE type = BRICK_SHAPE::square;
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    int color = 0;  // colour code from the map
    BRICK_EVENT_TYPE eventType = BRICK_EVENT_TYPE::NONE;
    bool enableBreak = true;  // false for unbreakable, flips every round for open_and_close
    std::array<int, 10> hpRateValue{};
    GameBrickItem* brickItem = nullptr;  // the object on screen, or none
    BrickColorData colorData;

    bool IsUnbreakableKind() const { return type == BRICK_SHAPE::unbreakable; }
    bool IsLarge() const { return width + height > 2; }
    // The ramp's colour at `points`: the first step whose threshold they reach.
    BRICK_COLOR_TYPE ColorAt(int points) const {
        std::size_t i = 0;
        while (i < 9 && hpRateValue[i] > points) ++i;
        return colorData.m_arrayColor[i];
    }
};

struct GameBuffData : GameTileData {
    GameBuffData() : GameTileData(TILE_KIND::Buff) {}
    BUFF_TYPE type = BUFF_TYPE::NONE;
    bool isCollision = false;  // a ball touched it during the current shot
    GameBuffItem* buffItem = nullptr;
};

struct GameBigBrickData : GameTileData {
    GameBigBrickData() : GameTileData(TILE_KIND::BigBrick) {}
    GameBrickData* originBrickData = nullptr;
};

// One column feed: the map column, handed out a row at a time.
struct GameLineTileData {
    int current = 0;                        // next map row to hand out
    std::vector<GameTileData*> arrayTiles;  // one slot per map row, null when empty
};

inline GameBrickData* GameTileData::AsBrick() {
    return kind == TILE_KIND::Brick ? static_cast<GameBrickData*>(this) : nullptr;
}
inline GameBuffData* GameTileData::AsBuff() {
    return kind == TILE_KIND::Buff ? static_cast<GameBuffData*>(this) : nullptr;
}
inline GameBigBrickData* GameTileData::AsBigBrick() {
    return kind == TILE_KIND::BigBrick ? static_cast<GameBigBrickData*>(this) : nullptr;
}
