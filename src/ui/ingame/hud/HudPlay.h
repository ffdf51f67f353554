#pragma once
// The level in play the game scene hands a part of the HUD; a HUD placed alone (tools, tests)
// reads the stand-in until it is handed one.

#include "game/level/IngameData.h"

class HudPlay {
public:
    void SetPlay(Data::LevelInPlay* play) { m_play = play; }
    Data::LevelInPlay& InPlay() const { return m_play != nullptr ? *m_play : Data::Play(); }

private:
    Data::LevelInPlay* m_play = nullptr;
};
