#pragma once
// A fresh meta game per test: its own profile (bound in play), memory preferences, the packaged
// tables, an injected local clock and a device locale, with every static holder reset before and
// after.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DateTime.h"
#include "data/DeviceLocale.h"
#include "data/Profile.h"
#include "data/SaveLifecycle.h"
#include "data/Table.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "rules/Controller.h"
#include "rules/StartUp.h"

class MetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEnabled(false);
        engine::Prefs::Reset();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
        engine::Random::Game().Seed(77);
        ResetHolders();
        DeviceLocale::SetOverride("EN", "US");
        SetNow(2026, 3, 10, 12, 0, 0);
        engine::Clock::SetSource([this] { return m_now; });
    }
    void TearDown() override {
        ResetHolders();
        BindProfileInPlay(nullptr);
        engine::Clock::ResetSource();
        DeviceLocale::Reset();
        engine::Prefs::Reset();
    }

    void ResetHolders() {
        SaveLifecycle::Uninstall();
        Controller::Reset();
        Save::SaveFailedEvent().Clear();
        m_profile = std::make_unique<Profile>();
        BindProfileInPlay(m_profile.get());
        ProfileReplaced();
        Table::Reset();
    }
    // After the fixture made a new profile (what else holds the old one lets go of it here).
    virtual void ProfileReplaced() {}

    // The local clock reads this wall-clock time at the given UTC offset from now on.
    void SetNow(int y, int mo, int d, int h, int mi, int s, int offsetSeconds = 3600) {
        const DateTime t = DateTime::FromCivil(y, mo, d, h, mi, s, 0, offsetSeconds);
        m_now.unixMicros = (t.UtcTicks() - 621'355'968'000'000'000) / 10;
        m_now.utcOffsetSeconds = offsetSeconds;
    }
    void AdvanceSeconds(long long s) { m_now.unixMicros += s * 1'000'000; }

    // Start-up as the app runs it: tables, documents, runtime data, rules.
    void StartUp() {
        std::string error;
        ASSERT_TRUE(Controller::StartUp(profile(), &error)) << error;
    }
    // The process ends (documents saved) and starts again: live figures are gone.
    void Restart() {
        profile().SaveData();
        const bool saving = SaveLifecycle::IsInstalled();
        SaveLifecycle::Uninstall();
        Controller::Reset();
        m_profile = std::make_unique<Profile>();
        BindProfileInPlay(m_profile.get());
        ProfileReplaced();
        profile().Load();
        Controller::Init(ProfileInPlay());
        if (saving) SaveLifecycle::Install(profile());
    }

    static engine::MemoryPrefs& Prefs() { return static_cast<engine::MemoryPrefs&>(engine::Prefs::Get()); }
    Profile& profile() { return *m_profile; }
    // The documents of the profile in play: the fixture's own, unless a test bound another.
    static SaveUserData& User() { return *ProfileInPlay().data.user.userData.saveData; }
    static SaveLocalUserData& Local() { return *ProfileInPlay().data.user.userData.saveLocalData; }

    engine::LocalTime m_now;
    std::unique_ptr<Profile> m_profile;
};

// Counts how often an event fires while the counter lives.
struct EventCounter {
    template <typename... Args>
    explicit EventCounter(engine::BasicEvent<Args...>& e) : sub(e, [this] { ++count; }) {}
    int count = 0;
    engine::Subscription sub;
};
