#include "ui/shell/ScreenContext.h"

#include "data/Profile.h"
#include "engine/scene/Node.h"
#include "ui/shell/SceneBase.h"
#include "ui/shell/UIManager.h"

Profile& ScreenProfile(const engine::Behaviour& widget) {
    for (const engine::Node* node = widget.GetNode(); node != nullptr; node = node->Parent()) {
        for (const auto& behaviour : node->Behaviours()) {
            if (const auto* popup = dynamic_cast<const PopupBase*>(behaviour.get())) return popup->PlayerProfile();
            if (const auto* scene = dynamic_cast<const SceneBase*>(behaviour.get())) return scene->PlayerProfile();
        }
    }
    // Outside every screen (a widget built alone): the manager's, when there is one to ask.
    return UIManager::Exists() ? UIManager::Instance().PlayerProfile() : ProfileInPlay();
}
