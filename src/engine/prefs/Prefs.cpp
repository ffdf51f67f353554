#include "engine/prefs/Prefs.h"

namespace engine {
namespace {
std::unique_ptr<PrefsStore>& Instance() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefs>();
    return store;
}
}  // namespace

PrefsStore& Prefs::Get() { return *Instance(); }
void Prefs::Install(std::unique_ptr<PrefsStore> store) {
    if (store) Instance() = std::move(store);
}
void Prefs::Reset() { Instance() = std::make_unique<MemoryPrefs>(); }

}  // namespace engine
