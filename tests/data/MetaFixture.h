#pragma once
// A fresh meta game per test: memory preferences, the packaged tables, an injected local clock
// and a device locale, with every static holder reset before and after.

#include <gtest/gtest.h>

#include <string>

#include "data/Data.h"
#include "data/DateTime.h"
#include "data/DeviceLocale.h"
#include "data/Save.h"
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
        engine::Clock::ResetSource();
        DeviceLocale::Reset();
        engine::Prefs::Reset();
    }

    static void ResetHolders() {
        SaveLifecycle::Uninstall();
        Controller::Reset();
        Data::Reset();
        Save::Reset();
        Table::Reset();
    }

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
        ASSERT_TRUE(Controller::StartUp(&error)) << error;
    }
    // The process ends (documents saved) and starts again: live figures are gone.
    void Restart() {
        Save::SaveData();
        Controller::Reset();
        Data::Reset();
        Save::Reset();
        Save::LoadData();
        Data::LoadData();
        Controller::Init();
    }

    static engine::MemoryPrefs& Prefs() { return static_cast<engine::MemoryPrefs&>(engine::Prefs::Get()); }
    static SaveUserData& User() { return *Data::User::userData.saveData; }
    static SaveLocalUserData& Local() { return *Data::User::userData.saveLocalData; }

    engine::LocalTime m_now;
};

// Counts how often an event fires while the counter lives.
struct EventCounter {
    template <typename... Args>
    explicit EventCounter(engine::BasicEvent<Args...>& e) : sub(e, [this] { ++count; }) {}
    int count = 0;
    engine::Subscription sub;
};
