#include "data/SaveLifecycle.h"

#include "data/Save.h"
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

void Install() {
    if (Installed()) return;
    Listening() = engine::Subscription(engine::AppEvents::SaveNeeded(), [] { Save::SaveData(); });
    engine::Engine::Get().SetFrameEndStage([] { Save::SaveIfChanged(); });
    Installed() = true;
}

void Uninstall() {
    Listening().Reset();
    engine::Engine::Get().SetFrameEndStage(nullptr);
    Installed() = false;
}

}  // namespace SaveLifecycle
