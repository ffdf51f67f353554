#include "util/Transform.h"

#include <cmath>

#include "engine/core/PortableMath.h"

namespace Util::Transform {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

void SetParent(Node* target, Node* root) { SetParent(target, root, false, Vec3{}, Vec3{}, Vec3{1, 1, 1}); }

void SetParent(Node* target, Node* root, bool isWorld, Vec3 position) {
    SetParent(target, root, isWorld, position, Vec3{}, Vec3{1, 1, 1});
}

void SetParent(Node* target, Node* root, bool isWorld, Vec3 position, Vec3 localEulerAngles) {
    SetParent(target, root, isWorld, position, localEulerAngles, Vec3{1, 1, 1});
}

void SetParent(Node* target, Node* root, bool isWorld, Vec3 position, Vec3 localEulerAngles, Vec3 localScale) {
    if (target == nullptr) return;
    target->SetParent(root, false);
    target->SetLocalEulerAngles(localEulerAngles);
    target->SetLocalScale(localScale);
    // Last, so a world position accounts for the new parent and our own fresh transform.
    if (isWorld) {
        target->SetPosition(position);
    } else {
        target->SetLocalPosition(position);
    }
}

void SetZeroLocalPosZ(Node* target) {
    if (target == nullptr) return;
    const Vec3 p = target->LocalPosition();
    target->SetLocalPosition({p.x, p.y, 0.0f});
}

float GetAngle(float startX, float startY, float endX, float endY) {
    return engine::PortableAtan2(endY - startY, endX - startX) * engine::kRadToDeg;
}

float GetAngle(Vec3 start, Vec3 end) { return GetAngle(start.x, start.y, end.x, end.y); }

float GetAngleFromDirection(Vec2 direction) {
    return engine::PortableAtan2(direction.y, direction.x) * engine::kRadToDeg;
}

float GetAngleFromDirection(Vec3 direction) { return GetAngleFromDirection(direction.XY()); }

Vec2 GetPosFromAngle(float angle) {
    const float r = GetRadianFromAngle(angle);
    return {engine::PortableCos(r), engine::PortableSin(r)};
}

float GetRadianFromAngle(float angle) { return angle * engine::kDegToRad; }

}  // namespace Util::Transform
