#include "services/SocialSdkManager.h"

#include "engine/core/Log.h"

namespace {
bool g_initialised = false;
int g_activations = 0;
}  // namespace

void SocialSdkManager::Init() {
    if (g_initialised) {
        ++g_activations;
        BF_LOG("social stand-in: app activated");
        return;
    }
    g_initialised = true;
    BF_LOG("social stand-in: initialised");
}

bool SocialSdkManager::IsInitialised() { return g_initialised; }
int SocialSdkManager::Activations() { return g_activations; }
