#pragma once
// Util::JsonText: records declare their fields once (a static Fields() listing name and member);
// reading keeps defaults for missing keys, ignores extra keys and reports a wrong type as an
// error string, never an exception; writing is compact, in declaration order.

#include <cstdint>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/DateTime.h"

namespace Util {

// An integer field also carries the range it may hold; reading refuses anything outside it.
template <class R, class T>
struct JsonField {
    const char* name;
    T R::*member;
    std::int64_t min = std::numeric_limits<int>::min();
    std::int64_t max = std::numeric_limits<int>::max();
};

// Declares one field of a record: Util::Field("level", &SaveLevel::level).
template <class R, class T>
constexpr JsonField<R, T> Field(const char* name, T R::*member) {
    return {name, member};
}

// An integer field with its allowed range: Util::Field("star", &SaveLevel::star, 0, 3).
template <class R>
constexpr JsonField<R, int> Field(const char* name, int R::*member, std::int64_t min, std::int64_t max) {
    return {name, member, min, max};
}

namespace JsonText {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires {
    T::Fields();
};

template <class T>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type {};
template <class T>
struct IsSequence<std::deque<T>> : std::true_type {};
template <class T>
concept Sequence = IsSequence<T>::value;

// Parses any JSON text; nullopt when it is not valid JSON.
inline std::optional<Json> Parse(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Reads the whole 64-bit value first, so 4294967299 is refused rather than cut to 3.
inline bool ReadInt(const Json& j, int& out, std::int64_t min, std::int64_t max, std::string& error) {
    if (!j.is_number_integer()) {
        error = "expected an integer";
        return false;
    }
    const bool tooBig = j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    const std::int64_t v = j.get<std::int64_t>();
    if (tooBig || v < min || v > max) {
        error = "integer out of range " + std::to_string(min) + " to " + std::to_string(max) + " (" + j.dump() + ")";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

inline bool Read(const Json& j, int& out, std::string& error) {
    return ReadInt(j, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), error);
}

inline bool Read(const Json& j, bool& out, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

inline bool Read(const Json& j, float& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    out = j.get<float>();
    return true;
}

inline bool Read(const Json& j, std::string& out, std::string& error) {
    if (!j.is_string()) {
        error = "expected a text";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// A malformed timestamp text reads as never set; only a non-text is a type error.
inline bool Read(const Json& j, DateTime& out, std::string& error) {
    if (!j.is_string()) {
        error = "expected a timestamp text";
        return false;
    }
    out = DateTime::Parse(j.get<std::string>()).value_or(DateTime{});
    return true;
}

template <Record R>
bool Read(const Json& j, R& out, std::string& error);
template <Sequence S>
bool Read(const Json& j, S& out, std::string& error);

template <Record R>
bool Read(const Json& j, R& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
            const auto one = [&](const auto& f) {
                if (!ok) return;
                const auto it = j.find(f.name);
                if (it == j.end()) return;
                std::string inner;
                bool read = false;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(out.*(f.member))>, int>) {
                    read = ReadInt(*it, out.*(f.member), f.min, f.max, inner);
                } else {
                    read = Read(*it, out.*(f.member), inner);
                }
                if (!read) {
                    error = std::string("key \"") + f.name + "\": " + inner;
                    ok = false;
                }
            };
            (one(field), ...);
        },
        R::Fields());
    return ok;
}

template <Sequence S>
bool Read(const Json& j, S& out, std::string& error) {
    if (!j.is_array()) {
        error = "expected an array";
        return false;
    }
    S result;
    for (std::size_t i = 0; i < j.size(); ++i) {
        typename S::value_type value{};
        std::string inner;
        if (!Read(j[i], value, inner)) {
            error = "record " + std::to_string(i) + ", " + inner;
            return false;
        }
        result.push_back(std::move(value));
    }
    out = std::move(result);
    return true;
}

inline Json Write(int v) { return v; }
inline Json Write(bool v) { return v; }
inline Json Write(float v) { return v; }
inline Json Write(const std::string& v) { return v; }
inline Json Write(const DateTime& v) { return v.ToText(); }

template <Record R>
Json Write(const R& r);
template <Sequence S>
Json Write(const S& s);

template <Record R>
Json Write(const R& r) {
    Json out = Json::object();
    std::apply([&](const auto&... f) { ((out[f.name] = Write(r.*(f.member))), ...); }, R::Fields());
    return out;
}

template <Sequence S>
Json Write(const S& s) {
    Json out = Json::array();
    for (const auto& v : s) out.push_back(Write(v));
    return out;
}

// A list whose records leave out every field still at its default, except the first (the
// record's identity). Reading fills the missing fields with the same defaults, so the records
// read back equal; most of a long list is untouched records, which shrink to their identity.
template <Sequence S>
Json WriteSparse(const S& s) {
    using R = typename S::value_type;
    static const R fresh{};
    Json out = Json::array();
    for (const auto& r : s) {
        Json o = Json::object();
        bool first = true;
        std::apply(
            [&](const auto&... f) {
                const auto one = [&](const auto& field) {
                    if (first || !(r.*(field.member) == fresh.*(field.member)))
                        o[field.name] = Write(r.*(field.member));
                    first = false;
                };
                (one(f), ...);
            },
            R::Fields());
        out.push_back(std::move(o));
    }
    return out;
}

// Parses `text` into `out`; on failure `out` is untouched and `error` says why.
template <class T>
bool FromText(const std::string& text, T& out, std::string* error) {
    const auto json = Parse(text);
    if (!json) {
        if (error) *error = "not valid JSON";
        return false;
    }
    T value{};
    std::string why;
    if (!Read(*json, value, why)) {
        if (error) *error = why;
        return false;
    }
    out = std::move(value);
    return true;
}

inline std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class T>
std::string ToText(const T& value) {
    return Dump(Write(value));
}

}  // namespace JsonText
}  // namespace Util
