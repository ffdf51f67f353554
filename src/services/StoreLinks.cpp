#include "services/StoreLinks.h"

#include "engine/platform/Device.h"

namespace StoreLinks {

bool OpenPrivacyPolicy() { return engine::platform::OpenUrl(kPrivacyPolicy); }
bool OpenStorePage() { return engine::platform::OpenUrl(kStorePage); }

}  // namespace StoreLinks
