#pragma once
// Immediate transform helpers: re-parenting with a clean local transform, and angles in degrees.

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"

namespace Util::Transform {

// Re-parents (null root: the scene root); local position and angles zero, unit scale.
void SetParent(engine::Node* target, engine::Node* root);
// As above with `position` taken as world or local as `isWorld` says.
void SetParent(engine::Node* target, engine::Node* root, bool isWorld, engine::Vec3 position);
void SetParent(engine::Node* target, engine::Node* root, bool isWorld, engine::Vec3 position,
               engine::Vec3 localEulerAngles);
void SetParent(engine::Node* target, engine::Node* root, bool isWorld, engine::Vec3 position,
               engine::Vec3 localEulerAngles, engine::Vec3 localScale);
// Local z becomes 0; x and y kept.
void SetZeroLocalPosZ(engine::Node* target);

// atan2(end.y - start.y, end.x - start.x) in degrees.
float GetAngle(float startX, float startY, float endX, float endY);
float GetAngle(engine::Vec3 start, engine::Vec3 end);
float GetAngleFromDirection(engine::Vec2 direction);
float GetAngleFromDirection(engine::Vec3 direction);
// (cos, sin) of an angle in degrees.
engine::Vec2 GetPosFromAngle(float angle);
float GetRadianFromAngle(float angle);

}  // namespace Util::Transform
