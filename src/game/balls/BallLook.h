#pragma once
// The look of the selected ball skin as the balls, the markers and the guide use it. Until the
// ball collection is wired in, the starting skin: index 0, radius 11 (0.11 world units).

#include <string>

#include "engine/core/Event.h"

namespace BallLook {

// The selected skin's index and radius in hundredths of a world unit (11, 12 or 13).
int SelectedIndex();
int SelectedRadius();
// Lets the integrator bind the ball collection's selected skin.
void SetSelected(int index, int radius);

// Extra balls of the selected skin and balls won for good (clear rewards).
int AddBallCount();
int AdditiveBall();
void SetExtraBalls(int skinAddBallCount, int additiveBall);
// Raised by whoever changes the selected skin; balls and the manager follow it.
engine::Event& ChangedEvent();

inline float Radius() { return static_cast<float>(SelectedRadius()) / 100.0f; }
// "balls/ball_{index}", the skin's sprite.
std::string IconPath();

}  // namespace BallLook
