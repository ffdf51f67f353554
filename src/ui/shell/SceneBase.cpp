#include "ui/shell/SceneBase.h"

#include "ui/shell/UIManager.h"

Profile& SceneBase::PlayerProfile() const { return UIManager::Instance().PlayerProfile(); }

void SceneBase::OnEnable() {
    UIManager::Instance().SetActionOpenSceneComplete([this] { OnLoadedComplete(); }, [this] { AndroidBackKey(); },
                                                     [this] { OnFocus(); }, [this] { OnDefocus(); }, this);
}

void SceneBase::OnDisable() {
    if (UIManager::Exists()) UIManager::Instance().ForgetSceneActions(this);
}
