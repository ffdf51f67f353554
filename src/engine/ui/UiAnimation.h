#pragma once
// Named animation clips of an interface tree: keyframed position, scale, alpha and rotation of
// nodes found by path, eased between keys, on scaled or real time, with events at given times.
// Easings are looked up by name; the engine knows "linear", the motion library registers the rest.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"

namespace engine {

using EaseFunction = float (*)(float start, float end, float progress);

void RegisterEasing(const std::string& name, EaseFunction fn);
// Null for a name nobody registered.
EaseFunction FindEasing(const std::string& name);

enum class AnimProperty { Position, Scale, Alpha, Rotation };

struct AnimKey {
    float timeSec = 0.0f;
    Vec2 value;                   // alpha and rotation use x only
    std::string ease = "linear";  // from this key to the next
};

struct AnimTrack {
    std::string path;  // "" is the animated tree's root
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // by time
};

struct AnimEvent {
    float timeSec = 0.0f;
    std::string name;
};

struct AnimClip {
    std::string name;
    TimeKind clock = TimeKind::Scaled;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // by time
    float LengthSec() const;
    // The track's value at `timeSec` (held before the first key and after the last).
    static Vec2 Sample(const AnimTrack& track, float timeSec);
};

using AnimClipSet = std::map<std::string, AnimClip>;

// Plays one clip at a time on the node it is attached to. Events are heard by one listener (the
// behaviour that owns the screen); a listener may play another clip or deactivate the tree.
class UiAnimator : public Behaviour {
public:
    using EventListener = std::function<void(const std::string& eventName)>;

    void SetClips(std::shared_ptr<const AnimClipSet> clips) { m_clips = std::move(clips); }
    bool HasClip(const std::string& name) const;
    void SetEventListener(EventListener listener) { m_listener = std::move(listener); }

    // Starts `name` from its beginning and applies its first frame; false for an unknown clip.
    bool Play(const std::string& name);
    void Stop() { m_clip = nullptr; }
    const std::string& CurrentClip() const;
    bool IsPlaying() const { return m_clip != nullptr && !m_finished; }
    // Time over length; 1 once a clip that does not loop has played through.
    float NormalizedTime() const;

    void Update(float dtSec) override;
    void OnDisable() override { m_clip = nullptr; }

private:
    void Apply(float timeSec);
    void FireEvents(float fromSec, float toSec, bool includeFrom);

    std::shared_ptr<const AnimClipSet> m_clips;
    const AnimClip* m_clip = nullptr;
    EventListener m_listener;
    float m_timeSec = 0.0f;
    bool m_finished = false;
    bool m_startPending = false;  // events at time 0 fire on the first update
    std::uint64_t m_playCount = 0;
};

}  // namespace engine
