#pragma once
// The outside rewarded-video SDK as the game calls it. Its notices may arrive on any thread;
// RewardVideoSdk carries them to the main thread.

#include <functional>
#include <string>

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
    virtual void Initialize() = 0;
    virtual void Load(const std::string& id) = 0;
    virtual bool IsReady(const std::string& id) const = 0;
    virtual void Show(const std::string& id) = 0;
};

enum class REWARD_AD_TYPE { NORMAL = 0, MAX = 1 };
enum class REWARD_AD_STATE { NONE = 0, LOADING = 1, LOAD_SUCCESS = 2, LOAD_FAIL = 3, PLAYING = 4 };
