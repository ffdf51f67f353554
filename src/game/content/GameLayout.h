#pragma once
// Where the game scene's pieces stand in world units. The board's cell (x, y) lies at
// kBoardOrigin + 0.65 * (x, y); the balls gather on the bottom line just below row 0.

#include "engine/core/Vec.h"

namespace GameLayout {

constexpr engine::Vec2 kBoardOrigin{-3.25f, -3.6f};
constexpr float kHalfCell = 0.325f;
constexpr float kLeftWall = -3.575f;
constexpr float kRightWall = 3.575f;
constexpr float kTopWall = kBoardOrigin.y + 12 * 0.65f + kHalfCell;  // 4.525
// The bottom line's collider, and the height the ball centres rest at when gathered (clear of
// the line by more than the largest ball radius, so a launch never starts in contact).
constexpr float kEndLine = -4.05f;
constexpr float kBallRootY = -3.9f;
// Dragging below this, in the middle third of the screen, cancels an aim; the bottom corners
// still aim, as a thumb holding the phone reaches them.
constexpr float kCancelY = -5.0f;
constexpr float kCancelHalfWidth = 1.2f;
constexpr bool InCancelZone(engine::Vec2 world) {
    return world.y < kCancelY && world.x > -kCancelHalfWidth && world.x < kCancelHalfWidth;
}
// The screen's background, also the band above the top wall.
constexpr engine::Color kBackground = engine::Color::Hex(0x141a2e);
// The camera's centre, for a 16:9 view of 7.2 x 12.8 units.
constexpr engine::Vec2 kCameraCentre{0.0f, 0.4f};

}  // namespace GameLayout
