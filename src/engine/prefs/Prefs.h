#pragma once
// Key-value preferences of the device: text and integer by key with a default, and an explicit
// flush. The store behind it is one JSON file written atomically (FilePrefs); tests use MemoryPrefs.

#include <cerrno>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Why a flush failed, as far as the player can do something about it.
enum class FlushFailure { None, NoSpace, NotWritable, Other };

inline FlushFailure FlushFailureOf(int err) {
    switch (err) {
        case 0:
            return FlushFailure::Other;
        case ENOSPC:
        case EDQUOT:
            return FlushFailure::NoSpace;
        case EROFS:
        case EACCES:
        case EPERM:
            return FlushFailure::NotWritable;
        default:
            return FlushFailure::Other;
    }
}

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // The value under `key` as stored, whatever its type (a text as it is, anything else as JSON
    // text); empty when absent. Lets a damaged value be kept aside byte for byte.
    virtual std::string GetStoredText(const std::string& key) const { return GetString(key, ""); }
    // Makes everything set so far durable; false when the write failed (the values stay in memory).
    virtual bool Flush() = 0;
    // Why the last Flush failed; None after one that worked.
    virtual FlushFailure LastFlushFailure() const { return FlushFailure::None; }
};

// An in-memory store for tests and headless runs that must not touch the disk.
class MemoryPrefs : public PrefsStore {
public:
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        auto it = m_strings.find(key);
        return it != m_strings.end() ? it->second : fallback;
    }
    void SetString(const std::string& key, const std::string& value) override { m_strings[key] = value; }
    int GetInt(const std::string& key, int fallback) const override {
        auto it = m_ints.find(key);
        return it != m_ints.end() ? it->second : fallback;
    }
    void SetInt(const std::string& key, int value) override { m_ints[key] = value; }
    bool HasKey(const std::string& key) const override { return m_strings.count(key) || m_ints.count(key); }
    std::string GetStoredText(const std::string& key) const override {
        auto it = m_ints.find(key);
        return it != m_ints.end() ? std::to_string(it->second) : GetString(key, "");
    }
    void DeleteKey(const std::string& key) override {
        m_strings.erase(key);
        m_ints.erase(key);
    }
    bool Flush() override {
        ++flushCount;
        return !failFlush;
    }
    FlushFailure LastFlushFailure() const override {
        return failFlush ? FlushFailureOf(failFlushErrno) : FlushFailure::None;
    }
    int flushCount = 0;
    bool failFlush = false;       // a full or read-only disk, for tests
    int failFlushErrno = ENOSPC;  // which of them

private:
    std::map<std::string, std::string> m_strings;
    std::map<std::string, int> m_ints;
};

// The store the game uses; a MemoryPrefs until start-up installs the file store.
class Prefs {
public:
    static PrefsStore& Get();
    static void Install(std::unique_ptr<PrefsStore> store);
    static void Reset();  // back to a fresh MemoryPrefs (tests)
};

}  // namespace engine
