#include "data/Save.h"

#include <deque>
#include <memory>
#include <type_traits>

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
    std::function<Json()> write;
    // Parses a value over a fresh document; returns the commit that installs it, or null. The
    // commit returns false when it replaced a list instead of its records.
    std::function<std::function<bool()>(const Json&, std::string*)> stage;
    std::function<void()> fresh;
};

template <class T>
struct IsDeque : std::false_type {};
template <class R>
struct IsDeque<std::deque<R>> : std::true_type {};

// Record by record when the lengths agree: Data points at the records of the lists.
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

template <class T>
SaveLoad SaveLoadObject(
    std::string key, bool cloud, T& field, std::function<T()> makeFresh = [] { return T{}; }) {
    SaveLoad b;
    b.name = std::move(key);
    b.cloud = cloud;
    b.write = [&field] { return Util::JsonText::Write(field); };
    b.stage = [&field, makeFresh](const Json& j, std::string* error) -> std::function<bool()> {
        auto value = std::make_shared<T>(makeFresh());
        std::string why;
        if (!j.is_null() && !Util::JsonText::Read(j, *value, why)) {
            if (error) *error = why;
            return nullptr;
        }
        return [&field, value] { return Install(field, std::move(*value)); };
    };
    b.fresh = [&field, makeFresh] { field = makeFresh(); };
    return b;
}

// One record per level, almost all untouched: written sparse, 57 KB become 14 KB for 1000 levels.
SaveLoad SaveLevels() {
    SaveLoad b = SaveLoadObject("level", true, Level::levels);
    b.write = [] { return Util::JsonText::WriteSparse(Level::levels); };
    return b;
}

const std::vector<SaveLoad>& Bindings() {
    static const std::vector<SaveLoad> bindings = {
        SaveLoadObject("achievement", true, Achievement::saveAchievements),
        SaveLoadObject("ball", true, Ball::saveBalls),
        SaveLoadObject("dailyBonus", false, DailyBonus::saveDailyBonus),
        SaveLoadObject("dailyFree", false, DailyFree::saveDailyFree),
        SaveLoadObject("item", true, Item::itemSaves),
        SaveLevels(),
        SaveLoadObject("playTime", false, PlayTime::savePlayTimes),
        SaveLoadObject<SaveSetting>("setting", false, Setting::saveSetting,
                                    [] {
                                        SaveSetting s;
                                        s.language = DefaultLanguage();
                                        return s;
                                    }),
        SaveLoadObject("userData", true, UserData::userSave),
        SaveLoadObject("localUserData", false, UserData::localUserData),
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

void LoadOne(const SaveLoad& binding) {
    auto& prefs = engine::Prefs::Get();
    if (!prefs.HasKey(binding.name)) {
        binding.fresh();
        return;
    }
    // A value that is not a text (a number, an array) is damage too, not an absent document.
    const bool isText = prefs.GetString(binding.name, "\x01") != "\x01";
    const std::string text = prefs.GetStoredText(binding.name);
    if (isText && text.empty()) {
        binding.fresh();
        return;
    }
    std::string why = isText ? "not valid JSON" : "stored as " + text.substr(0, 20) + ", not as a text";
    const auto json = isText ? Util::JsonText::Parse(text) : std::nullopt;
    const auto commit = json ? binding.stage(*json, &why) : nullptr;
    if (commit) {
        commit();
        return;
    }
    // Keep the damaged text where support can find it; the player goes on with a fresh document.
    const std::string aside = KeepAside(prefs, binding.name, text);
    BF_LOG_ERROR("save \"%s\": %s; started fresh, old text kept under \"%s\"", binding.name.c_str(), why.c_str(),
                 aside.empty() ? "(no free name)" : aside.c_str());
    binding.fresh();
}

bool g_saveFailing = false;
engine::FlushFailure g_saveFailure = engine::FlushFailure::None;
bool g_savingHeld = false;
bool g_changed = false;
bool g_changedBeforeHold = false;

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

SaveAchievement& Achievement::GetSaveAchievement(int index) { return GetOrCreate(saveAchievements, index); }
SaveBall& Ball::GetSaveBall(int index) { return GetOrCreate(saveBalls, index); }
SavePlayTime& PlayTime::GetSavePlayTime(int index) { return GetOrCreate(savePlayTimes, index); }

int DefaultLanguage() {
    const std::string code = DeviceLocale::LanguageCode();
    for (int i = 0; i < kLanguageCount; ++i) {
        if (code == kLanguageNames[i]) return i;
    }
    return ToInt(LANGUAGE_TYPE::KO);
}

void LoadData() {
    for (const auto& binding : Bindings()) LoadOne(binding);
}

engine::Event& SaveFailedEvent() {
    static engine::Event event;
    return event;
}

bool IsSaveFailing() { return g_saveFailing; }

engine::FlushFailure SaveFailure() { return g_saveFailure; }

bool SaveData() {
    g_changed = false;
    if (g_savingHeld) return true;
    auto& prefs = engine::Prefs::Get();
    for (const auto& binding : Bindings()) prefs.SetString(binding.name, Util::JsonText::Dump(binding.write()));
    if (!prefs.Flush()) {
        g_saveFailure = prefs.LastFlushFailure();
        // The documents stay in memory and in the store, so the next save point writes them all.
        if (!g_saveFailing) {
            BF_LOG_ERROR(
                "save: the preferences could not be written to storage; progress is kept and saving is "
                "tried again at the next save point");
            g_saveFailing = true;
            SaveFailedEvent().Invoke();
        }
        return false;
    }
    if (g_saveFailing) BF_LOG_ERROR("save: writing to storage works again; nothing was lost");
    g_saveFailing = false;
    g_saveFailure = engine::FlushFailure::None;
    return true;
}

void MarkChanged() { g_changed = true; }
bool HasUnsavedChanges() { return g_changed; }
bool SaveIfChanged() { return !g_changed || SaveData(); }

std::vector<std::uint8_t> GetCloudSaveData() {
    Json documents = Json::object();
    for (const auto& binding : Bindings()) {
        if (binding.cloud) documents[binding.name] = binding.write();
    }
    Json snapshot = Json::object();
    snapshot["format"] = "brickfall-cloud";
    snapshot["version"] = kCloudVersion;
    snapshot["documents"] = std::move(documents);
    const std::string text = Util::JsonText::Dump(snapshot);
    return {text.begin(), text.end()};
}

bool LoadCloud(const std::vector<std::uint8_t>& bytes, std::string* error) {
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
        auto commit = binding.stage(*doc, &why);
        if (!commit) return fail("document \"" + binding.name + "\": " + why);
        commits.push_back(std::move(commit));
    }
    for (auto& commit : commits) commit();
    return true;
}

Snapshot TakeSnapshot() {
    Json documents = Json::object();
    for (const auto& binding : Bindings()) documents[binding.name] = binding.write();
    return {Util::JsonText::Dump(documents)};
}

bool RestoreSnapshot(const Snapshot& snapshot, bool* rebuilt) {
    if (rebuilt) *rebuilt = false;
    const auto documents = Util::JsonText::Parse(snapshot.text);
    if (!documents || !documents->is_object()) return false;
    std::vector<std::function<bool()>> commits;
    for (const auto& binding : Bindings()) {
        const auto doc = documents->find(binding.name);
        std::string why;
        auto commit = binding.stage(doc != documents->end() ? *doc : Json(), &why);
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

void HoldSaving(bool hold) {
    if (hold == g_savingHeld) return;
    // What changes while held is not the player's; what was waiting before still is.
    if (hold) g_changedBeforeHold = g_changed;
    if (!hold) g_changed = g_changedBeforeHold;
    g_savingHeld = hold;
}
bool IsSavingHeld() { return g_savingHeld; }

void Reset() {
    for (const auto& binding : Bindings()) binding.fresh();
    g_saveFailing = false;
    g_saveFailure = engine::FlushFailure::None;
    g_savingHeld = false;
    g_changed = false;
    g_changedBeforeHold = false;
    SaveFailedEvent().Clear();
}

}  // namespace Save
