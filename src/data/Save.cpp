#include "data/Save.h"

#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

#include "data/DeviceLocale.h"
#include "data/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace Save {
namespace {

using Util::JsonText::Json;

// A bound document: its key, whether the cloud snapshot carries it, and type-erased access.
struct SaveLoad {
    std::string name;
    bool cloud = false;
    std::function<Json(const ProfileDocuments&)> write;
    // Parses a value over a fresh document; returns the commit that installs it, or null. The
    // commit returns false when it replaced a list instead of its records.
    std::function<std::function<bool()>(ProfileDocuments&, const Json&, std::string*)> stage;
    std::function<void(ProfileDocuments&)> fresh;
};

template <class T>
struct IsDeque : std::false_type {};
template <class R>
struct IsDeque<std::deque<R>> : std::true_type {};

// Record by record when the lengths agree: the runtime records point at the records of the lists.
template <class T>
bool Install(T& field, T value) {
    if constexpr (IsDeque<T>::value) {
        if (field.size() == value.size()) {
            std::move(value.begin(), value.end(), field.begin());
            return true;
        }
        field = std::move(value);
        return false;
    } else {
        field = std::move(value);
        return true;
    }
}

// The document at `(documents.*Area).*Field`.
template <auto Area, auto Field>
struct Document {
    static auto& Of(ProfileDocuments& d) { return (d.*Area).*Field; }
    static const auto& Of(const ProfileDocuments& d) { return (d.*Area).*Field; }
    using Type = std::remove_reference_t<decltype(Of(std::declval<ProfileDocuments&>()))>;
};

template <auto Area, auto Field, class T = typename Document<Area, Field>::Type>
SaveLoad SaveLoadObject(
    std::string key, bool cloud, std::type_identity_t<std::function<T()>> makeFresh = [] { return T{}; }) {
    using Doc = Document<Area, Field>;
    SaveLoad b;
    b.name = std::move(key);
    b.cloud = cloud;
    b.write = [](const ProfileDocuments& d) { return Util::JsonText::Write(Doc::Of(d)); };
    b.stage = [makeFresh](ProfileDocuments& d, const Json& j, std::string* error) -> std::function<bool()> {
        auto value = std::make_shared<T>(makeFresh());
        std::string why;
        if (!j.is_null() && !Util::JsonText::Read(j, *value, why)) {
            if (error) *error = why;
            return nullptr;
        }
        return [&field = Doc::Of(d), value] { return Install(field, std::move(*value)); };
    };
    b.fresh = [makeFresh](ProfileDocuments& d) { Doc::Of(d) = makeFresh(); };
    return b;
}

using Docs = ProfileDocuments;

// One record per level, almost all untouched: written sparse, 57 KB become 14 KB for 1000 levels.
SaveLoad SaveLevels() {
    SaveLoad b = SaveLoadObject<&Docs::level, &Docs::Level::levels>("level", true);
    b.write = [](const ProfileDocuments& d) { return Util::JsonText::WriteSparse(d.level.levels); };
    return b;
}

const std::vector<SaveLoad>& Bindings() {
    static const std::vector<SaveLoad> bindings = {
        SaveLoadObject<&Docs::achievement, &Docs::Achievement::saveAchievements>("achievement", true),
        SaveLoadObject<&Docs::ball, &Docs::Ball::saveBalls>("ball", true),
        SaveLoadObject<&Docs::dailyBonus, &Docs::DailyBonus::saveDailyBonus>("dailyBonus", false),
        SaveLoadObject<&Docs::dailyFree, &Docs::DailyFree::saveDailyFree>("dailyFree", false),
        SaveLoadObject<&Docs::item, &Docs::Item::itemSaves>("item", true),
        SaveLevels(),
        SaveLoadObject<&Docs::playTime, &Docs::PlayTime::savePlayTimes>("playTime", false),
        SaveLoadObject<&Docs::setting, &Docs::Setting::saveSetting>("setting", false,
                                                                    [] {
                                                                        SaveSetting s;
                                                                        s.language = DefaultLanguage();
                                                                        return s;
                                                                    }),
        SaveLoadObject<&Docs::userData, &Docs::UserData::userSave>("userData", true),
        SaveLoadObject<&Docs::userData, &Docs::UserData::localUserData>("localUserData", false),
    };
    return bindings;
}

constexpr int kMaxKeptAside = 50;

// "<key>.corrupt", then "<key>.corrupt-2", ...: an earlier damaged text is never overwritten, and
// the same text is kept only once. Empty when every name is taken.
std::string KeepAside(engine::PrefsStore& prefs, const std::string& key, const std::string& text) {
    for (int n = 1; n <= kMaxKeptAside; ++n) {
        std::string name = key + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        if (!prefs.HasKey(name)) {
            prefs.SetString(name, text);
            return name;
        }
        if (prefs.GetStoredText(name) == text) return name;
    }
    return {};
}

void LoadOne(ProfileDocuments& documents, const SaveLoad& binding) {
    auto& prefs = engine::Prefs::Get();
    if (!prefs.HasKey(binding.name)) {
        binding.fresh(documents);
        return;
    }
    // A value that is not a text (a number, an array) is damage too, not an absent document.
    const bool isText = prefs.GetString(binding.name, "\x01") != "\x01";
    const std::string text = prefs.GetStoredText(binding.name);
    if (isText && text.empty()) {
        binding.fresh(documents);
        return;
    }
    std::string why = isText ? "not valid JSON" : "stored as " + text.substr(0, 20) + ", not as a text";
    const auto json = isText ? Util::JsonText::Parse(text) : std::nullopt;
    const auto commit = json ? binding.stage(documents, *json, &why) : nullptr;
    if (commit) {
        commit();
        return;
    }
    // Keep the damaged text where support can find it; the player goes on with a fresh document.
    const std::string aside = KeepAside(prefs, binding.name, text);
    BF_LOG_ERROR("save \"%s\": %s; started fresh, old text kept under \"%s\"", binding.name.c_str(), why.c_str(),
                 aside.empty() ? "(no free name)" : aside.c_str());
    binding.fresh(documents);
}

template <class List>
auto& GetOrCreate(List& list, int index) {
    for (auto& r : list) {
        if (r.index == index) return r;
    }
    list.emplace_back();
    list.back().index = index;
    return list.back();
}

}  // namespace

int DefaultLanguage() {
    const std::string code = DeviceLocale::LanguageCode();
    for (int i = 0; i < kLanguageCount; ++i) {
        if (code == kLanguageNames[i]) return i;
    }
    return ToInt(LANGUAGE_TYPE::KO);
}

void Load(ProfileDocuments& documents) {
    for (const auto& binding : Bindings()) LoadOne(documents, binding);
}

void Fresh(ProfileDocuments& documents) {
    for (const auto& binding : Bindings()) binding.fresh(documents);
}

engine::Event& SaveFailedEvent() {
    static engine::Event event;
    return event;
}

bool Write(const ProfileDocuments& documents) {
    auto& prefs = engine::Prefs::Get();
    for (const auto& binding : Bindings())
        prefs.SetString(binding.name, Util::JsonText::Dump(binding.write(documents)));
    return prefs.Flush();
}

std::vector<std::uint8_t> GetCloudSaveData(const ProfileDocuments& from) {
    Json documents = Json::object();
    for (const auto& binding : Bindings()) {
        if (binding.cloud) documents[binding.name] = binding.write(from);
    }
    Json snapshot = Json::object();
    snapshot["format"] = "brickfall-cloud";
    snapshot["version"] = kCloudVersion;
    snapshot["documents"] = std::move(documents);
    const std::string text = Util::JsonText::Dump(snapshot);
    return {text.begin(), text.end()};
}

bool LoadCloud(ProfileDocuments& into, const std::vector<std::uint8_t>& bytes, std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        BF_LOG_ERROR("cloud snapshot: %s; nothing replaced", why.c_str());
        return false;
    };
    const auto snapshot = Util::JsonText::Parse(std::string(bytes.begin(), bytes.end()));
    if (!snapshot || !snapshot->is_object()) return fail("not a snapshot");
    const auto version = snapshot->find("version");
    const auto documents = snapshot->find("documents");
    if (version == snapshot->end() || !version->is_number_integer() || documents == snapshot->end() ||
        !documents->is_object()) {
        return fail("not a snapshot");
    }
    if (version->get<std::int64_t>() > kCloudVersion) return fail("made by a newer version of the game");
    // Decode every document before replacing any, so a bad one leaves all local progress alone.
    std::vector<std::function<bool()>> commits;
    for (const auto& binding : Bindings()) {
        const auto doc = documents->find(binding.name);
        if (!binding.cloud || doc == documents->end()) continue;
        std::string why;
        auto commit = binding.stage(into, *doc, &why);
        if (!commit) return fail("document \"" + binding.name + "\": " + why);
        commits.push_back(std::move(commit));
    }
    for (auto& commit : commits) commit();
    return true;
}

Snapshot TakeSnapshot(const ProfileDocuments& from) {
    Json documents = Json::object();
    for (const auto& binding : Bindings()) documents[binding.name] = binding.write(from);
    return {Util::JsonText::Dump(documents)};
}

bool RestoreSnapshot(ProfileDocuments& into, const Snapshot& snapshot, bool* rebuilt) {
    if (rebuilt) *rebuilt = false;
    const auto documents = Util::JsonText::Parse(snapshot.text);
    if (!documents || !documents->is_object()) return false;
    std::vector<std::function<bool()>> commits;
    for (const auto& binding : Bindings()) {
        const auto doc = documents->find(binding.name);
        std::string why;
        auto commit = binding.stage(into, doc != documents->end() ? *doc : Json(), &why);
        if (!commit) {
            BF_LOG_ERROR("save snapshot: document \"%s\": %s; nothing replaced", binding.name.c_str(), why.c_str());
            return false;
        }
        commits.push_back(std::move(commit));
    }
    for (auto& commit : commits) {
        if (!commit() && rebuilt) *rebuilt = true;
    }
    return true;
}

}  // namespace Save

SaveAchievement& ProfileDocuments::Achievement::GetSaveAchievement(int index) {
    return Save::GetOrCreate(saveAchievements, index);
}
SaveBall& ProfileDocuments::Ball::GetSaveBall(int index) { return Save::GetOrCreate(saveBalls, index); }
SavePlayTime& ProfileDocuments::PlayTime::GetSavePlayTime(int index) { return Save::GetOrCreate(savePlayTimes, index); }
