#include "game/replay/Replay.h"

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/prefs/AtomicFile.h"
#include "game/content/GameTypes.h"

namespace {

using nlohmann::json;

constexpr float kMaxCoordinate = 100.0f;  // far outside the board: a bad file, not a play

struct Kind {
    ReplayInputKind kind;
    const char* code;
};
constexpr Kind kKinds[] = {{ReplayInputKind::Aim, "a"},
                           {ReplayInputKind::Item, "i"},
                           {ReplayInputKind::Recall, "r"},
                           {ReplayInputKind::Undo, "u"},
                           {ReplayInputKind::Splash, "s"}};

const char* CodeOf(ReplayInputKind k) {
    for (const Kind& e : kKinds) {
        if (e.kind == k) return e.code;
    }
    return "?";
}

bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
}

bool ReadInt(const json& v, long long lo, long long hi, long long& out) {
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return out >= lo && out <= hi;
}

bool ReadCoordinate(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) return false;
    out = static_cast<float>(d);
    return true;
}

// One input: [frames since the previous one, kind, ...its values].
bool ReadInput(const json& e, int& frame, int lastFrame, ReplayInput& in) {
    long long delta = 0;
    if (!e.is_array() || e.size() < 2 || !ReadInt(e[0], 0, Replay::kMaxFrames, delta) || !e[1].is_string()) {
        return false;
    }
    frame += static_cast<int>(delta);
    if (frame > lastFrame) return false;
    in.frame = frame;
    const std::string code = e[1].get<std::string>();
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (code == k.code) kind = &k;
    }
    if (kind == nullptr) return false;
    in.kind = kind->kind;
    long long n = 0;
    switch (in.kind) {
        case ReplayInputKind::Aim:
            if (e.size() != 5 || !ReadCoordinate(e[2], in.x) || !ReadCoordinate(e[3], in.y) ||
                !ReadInt(e[4], 0, Replay::kMaxDraws, n)) {
                return false;
            }
            in.draws = static_cast<int>(n);
            return true;
        case ReplayInputKind::Item:
            if (e.size() != 3 || !ReadInt(e[2], 0, static_cast<int>(ITEM_TYPE::GOLDEN_AIM), n)) return false;
            in.item = static_cast<int>(n);
            return true;
        case ReplayInputKind::Splash:
            if (e.size() != 3 || !ReadInt(e[2], 0, 1, n)) return false;
            in.item = static_cast<int>(n);
            return true;
        case ReplayInputKind::Recall:
        case ReplayInputKind::Undo:
            return e.size() == 2;
    }
    return false;
}

}  // namespace

std::string Replay::ToJson() const {
    json list = json::array();
    int last = 0;
    for (const ReplayInput& in : inputs) {
        json e = json::array({in.frame - last, CodeOf(in.kind)});
        last = in.frame;
        if (in.kind == ReplayInputKind::Aim) {
            e.push_back(in.x);
            e.push_back(in.y);
            e.push_back(in.draws);
        } else if (in.kind == ReplayInputKind::Item || in.kind == ReplayInputKind::Splash) {
            e.push_back(in.item);
        }
        list.push_back(std::move(e));
    }
    const json doc = {
        {"format", kFormatVersion}, {"level", level}, {"seed", seed}, {"frames", frames}, {"inputs", list}};
    return doc.dump();
}

std::optional<Replay> Replay::FromJson(const std::string& text, std::string* error) {
    if (text.size() > kMaxFileBytes) {
        Fail(error, "is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, "is not a JSON object");
        return std::nullopt;
    }
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer()) {
        Fail(error, "has no format version");
        return std::nullopt;
    }
    if (format->get<long long>() != kFormatVersion) {
        Fail(error, "is of replay format " + format->dump() + "; this version plays format " +
                        std::to_string(kFormatVersion) + " only");
        return std::nullopt;
    }
    Replay r;
    long long n = 0;
    const auto field = [&](const char* key) -> const json& {
        static const json none;
        const auto it = doc.find(key);
        return it != doc.end() ? *it : none;
    };
    if (!ReadInt(field("level"), 1, ConstData::levelCount, n)) {
        Fail(error, "has no level number from 1 to " + std::to_string(ConstData::levelCount));
        return std::nullopt;
    }
    r.level = static_cast<int>(n);
    if (!field("seed").is_number_unsigned() &&
        !(field("seed").is_number_integer() && field("seed").get<long long>() >= 0)) {
        Fail(error, "has no seed");
        return std::nullopt;
    }
    r.seed = field("seed").get<std::uint64_t>();
    if (!ReadInt(field("frames"), 1, kMaxFrames, n)) {
        Fail(error, "has no frame count from 1 to " + std::to_string(kMaxFrames));
        return std::nullopt;
    }
    r.frames = static_cast<int>(n);
    const json& list = field("inputs");
    if (!list.is_array() || list.size() > kMaxInputs) {
        Fail(error, "has no list of at most " + std::to_string(kMaxInputs) + " inputs");
        return std::nullopt;
    }
    int frame = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReplayInput in;
        if (!ReadInput(list[i], frame, r.frames, in)) {
            Fail(error, "has a bad input at position " + std::to_string(i + 1));
            return std::nullopt;
        }
        r.inputs.push_back(in);
    }
    return r;
}

std::optional<Replay> Replay::Load(const std::string& path, std::string* error) {
    std::string text;
    if (engine::AtomicFile::ReadAll(path, text, kMaxFileBytes) != engine::AtomicFile::ReadResult::Ok) {
        Fail(error, "cannot be read: " + engine::AtomicFile::LastError());
        return std::nullopt;
    }
    return FromJson(text, error);
}

bool Replay::Save(const std::string& path) const { return engine::AtomicFile::Replace(path, ToJson() + "\n"); }
