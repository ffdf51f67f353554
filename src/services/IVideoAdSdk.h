#pragma once
// The outside rewarded-video SDK as the game calls it. Its notices may arrive on any thread;
// RewardVideoSdk carries them to the main thread.

#include <functional>
#include <string>
#include <vector>

struct VideoAdNotices {
    std::function<void(bool consentDetermined)> initialised;
    std::function<void(const std::string& id)> loaded;
    std::function<void(const std::string& id)> loadFailed;
    std::function<void(const std::string& id)> displayed;
    std::function<void(const std::string& id)> displayFailed;
    std::function<void(const std::string& id)> clicked;
    std::function<void(const std::string& id)> hidden;
    std::function<void(const std::string& id)> rewarded;
};

class IVideoAdSdk {
public:
    virtual ~IVideoAdSdk() = default;
    virtual void SetNotices(VideoAdNotices notices) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    // Devices that get test videos (the game sends an empty list) and the SDK's own screen of its
    // networks, for a development build's logging run; services without them ignore both.
    virtual void SetTestDevices(const std::vector<std::string>& /*deviceIds*/) {}
    virtual void ShowMediationDebugger() {}
    virtual void Initialize() = 0;
    virtual void Load(const std::string& id) = 0;
    virtual bool IsReady(const std::string& id) const = 0;
    virtual void Show(const std::string& id) = 0;
};

enum class REWARD_AD_TYPE { NORMAL = 0, MAX = 1 };
enum class REWARD_AD_STATE { NONE = 0, LOADING = 1, LOAD_SUCCESS = 2, LOAD_FAIL = 3, PLAYING = 4 };
