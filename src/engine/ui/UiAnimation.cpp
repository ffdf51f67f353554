#include "engine/ui/UiAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodePath.h"

namespace engine {
namespace {

float LinearEase(float start, float end, float progress) {
    return start + (end - start) * std::clamp(progress, 0.0f, 1.0f);
}

std::map<std::string, EaseFunction>& Easings() {
    static std::map<std::string, EaseFunction> easings{{"linear", LinearEase}};
    return easings;
}

void SetProperty(Node& node, AnimProperty property, Vec2 v) {
    switch (property) {
        case AnimProperty::Position: {
            const Vec3 p = node.LocalPosition();
            node.SetLocalPosition({v.x, v.y, p.z});
            break;
        }
        case AnimProperty::Scale:
            node.SetLocalScale({v.x, v.y, node.LocalScale().z});
            break;
        case AnimProperty::Alpha: {
            auto* group = node.GetBehaviour<CanvasGroup>();
            if (group == nullptr) group = node.AddBehaviour<CanvasGroup>();
            group->alpha = std::clamp(v.x, 0.0f, 1.0f);
            break;
        }
        case AnimProperty::Rotation: {
            const Vec3 e = node.LocalEulerAngles();
            node.SetLocalEulerAngles({e.x, e.y, v.x});
            break;
        }
    }
}

}  // namespace

void RegisterEasing(const std::string& name, EaseFunction fn) {
    if (fn != nullptr) Easings()[name] = fn;
}

EaseFunction FindEasing(const std::string& name) {
    const auto it = Easings().find(name);
    return it == Easings().end() ? nullptr : it->second;
}

float AnimClip::LengthSec() const {
    float length = 0.0f;
    for (const auto& t : tracks) {
        if (!t.keys.empty()) length = std::max(length, t.keys.back().timeSec);
    }
    for (const auto& e : events) length = std::max(length, e.timeSec);
    return length;
}

Vec2 AnimClip::Sample(const AnimTrack& track, float timeSec) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (timeSec <= keys.front().timeSec) return keys.front().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const AnimKey& a = keys[i];
        const AnimKey& b = keys[i + 1];
        if (timeSec > b.timeSec) continue;
        const float span = b.timeSec - a.timeSec;
        const float progress = span > 0.0f ? (timeSec - a.timeSec) / span : 1.0f;
        EaseFunction ease = FindEasing(a.ease);
        if (ease == nullptr) ease = LinearEase;
        return {ease(a.value.x, b.value.x, progress), ease(a.value.y, b.value.y, progress)};
    }
    return keys.back().value;
}

bool UiAnimator::HasClip(const std::string& name) const { return m_clips != nullptr && m_clips->count(name) != 0; }

bool UiAnimator::Play(const std::string& name) {
    if (m_clips == nullptr) return false;
    const auto it = m_clips->find(name);
    if (it == m_clips->end()) return false;
    m_clip = &it->second;
    m_timeSec = 0.0f;
    m_finished = false;
    m_startPending = true;
    ++m_playCount;
    Apply(0.0f);
    return true;
}

const std::string& UiAnimator::CurrentClip() const {
    static const std::string none;
    return m_clip != nullptr ? m_clip->name : none;
}

float UiAnimator::NormalizedTime() const {
    if (m_clip == nullptr) return 0.0f;
    const float length = m_clip->LengthSec();
    if (m_finished || length <= 0.0f) return m_finished ? 1.0f : 0.0f;
    return m_timeSec / length;
}

void UiAnimator::Update(float dtSec) {
    if (m_clip == nullptr || m_finished) return;
    const Time& time = Time::Get();
    const float step = m_clip->clock == TimeKind::Real ? time.unscaledDeltaTime : time.deltaTime;
    const float length = m_clip->LengthSec();
    const float from = m_timeSec;
    float to = from + step;
    const bool wraps = m_clip->loop && length > 0.0f && to > length;
    if (!m_clip->loop && to >= length) {
        to = length;
        m_finished = true;
    }
    const float shown = wraps ? std::fmod(to, length) : to;
    Apply(shown);
    const std::uint64_t play = m_playCount;
    const bool includeFrom = std::exchange(m_startPending, false);
    FireEvents(from, std::min(to, length), includeFrom);
    if (play != m_playCount || m_clip == nullptr) return;  // a listener changed the clip
    if (wraps) FireEvents(0.0f, shown, true);
    if (play == m_playCount && m_clip != nullptr) m_timeSec = shown;
}

void UiAnimator::Apply(float timeSec) {
    if (GetNode() == nullptr || m_clip == nullptr) return;
    for (const auto& track : m_clip->tracks) {
        if (Node* target = FindByPath(*GetNode(), track.path)) {
            SetProperty(*target, track.property, AnimClip::Sample(track, timeSec));
        }
    }
}

void UiAnimator::FireEvents(float fromSec, float toSec, bool includeFrom) {
    if (!m_listener) return;
    const AnimClip* clip = m_clip;
    const std::uint64_t play = m_playCount;
    for (const auto& e : clip->events) {
        const bool after = includeFrom ? e.timeSec >= fromSec : e.timeSec > fromSec;
        if (!after || e.timeSec > toSec) continue;
        const EventListener listener = m_listener;  // it may replace itself
        listener(e.name);
        if (play != m_playCount || m_clip != clip) return;
    }
}

}  // namespace engine
