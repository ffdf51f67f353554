#pragma once
// The cells a bomb brick or a laser buff strikes, as offsets from its own cell in the order they
// are struck (that order sets each break's combo, so it is part of play). Offsets that fall off
// the board strike nothing.

#include <span>

#include "game/content/GameTypes.h"

struct BlastOffset {
    int dx = 0;
    int dy = 0;
    bool operator==(const BlastOffset&) const = default;
};

// Empty for an event or buff that strikes nothing.
std::span<const BlastOffset> BlastOffsets(BRICK_EVENT_TYPE event);
std::span<const BlastOffset> BlastOffsets(BUFF_TYPE buff);
