#include "data/SaveLifecycle.h"

#include "data/Profile.h"
#include "engine/app/AppEvents.h"
#include "engine/app/Engine.h"
#include "engine/core/Event.h"

namespace SaveLifecycle {
namespace {

engine::Subscription& Listening() {
    static engine::Subscription subscription;
    return subscription;
}

bool& Installed() {
    static bool installed = false;
    return installed;
}

}  // namespace

void Install(Profile& profile) {
    if (Installed()) return;
    Listening() = engine::Subscription(engine::AppEvents::SaveNeeded(), [&profile] { profile.SaveData(); });
    engine::Engine::Get().SetFrameEndStage([&profile] { profile.SaveIfChanged(); });
    Installed() = true;
}

bool IsInstalled() { return Installed(); }

void Uninstall() {
    Listening().Reset();
    engine::Engine::Get().SetFrameEndStage(nullptr);
    Installed() = false;
}

}  // namespace SaveLifecycle
