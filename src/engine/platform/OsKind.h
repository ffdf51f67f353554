#pragma once
// Which operating system the build targets, for settings that differ per store.

namespace engine::platform {

#if defined(__ANDROID__)
inline constexpr bool kIsAndroid = true;
#else
inline constexpr bool kIsAndroid = false;
#endif

}  // namespace engine::platform
