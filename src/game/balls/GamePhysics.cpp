#include "game/balls/GamePhysics.h"

void GamePhysics::RegisterBall(engine::physics::BallId id, ContactReceiver* receiver) { s_balls[id] = receiver; }
void GamePhysics::UnregisterBall(engine::physics::BallId id) { s_balls.erase(id); }
void GamePhysics::RegisterCollider(engine::physics::ColliderId id, ContactReceiver* receiver) {
    s_colliders[id] = receiver;
}
void GamePhysics::UnregisterCollider(engine::physics::ColliderId id) { s_colliders.erase(id); }

ContactReceiver* GamePhysics::ColliderReceiver(engine::physics::ColliderId id) {
    auto it = s_colliders.find(id);
    return it == s_colliders.end() ? nullptr : it->second;
}

void GamePhysics::Route(const engine::physics::Contact& contact) {
    // Look up again after each call: a receiver may unregister others while handling.
    if (auto it = s_balls.find(contact.ball); it != s_balls.end() && it->second != nullptr) {
        it->second->OnBallContact(contact);
    }
    if (auto* receiver = ColliderReceiver(contact.collider)) receiver->OnBallContact(contact);
}
