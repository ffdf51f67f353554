#include "data/MetaFixture.h"
#include "data/Profile.h"

class SettingRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
    }
    static SaveSetting& S() { return *ProfileInPlay().data.setting.settingData.saveData; }
};

TEST_F(SettingRules, LanguageStepsAndWraps) {
    std::vector<int> told;
    std::vector<bool> fontFlag;
    Controller::Hooks().setLanguage = [&](int l) { told.push_back(l); };
    Controller::Hooks().setChangeFont = [&](bool f) { fontFlag.push_back(f); };
    bool flagDuringEvent = false;
    engine::Subscription sub(Controller::Setting::m_eventChangeLanguage,
                             [&] { flagDuringEvent = !fontFlag.empty() && fontFlag.back(); });
    S().language = 15;
    Controller::Setting::ChangeLanguage(ProfileInPlay());
    EXPECT_EQ(S().language, 0);
    EXPECT_EQ(told, std::vector<int>{0});
    EXPECT_TRUE(flagDuringEvent) << "screens re-translate while the font flag is set";
    EXPECT_EQ(fontFlag, (std::vector<bool>{true, false}));
    S().language = 99;  // damaged save
    Controller::Setting::ChangeLanguage(ProfileInPlay());
    EXPECT_EQ(S().language, 0);
}

// The list jumps straight to a language: any one of the sixteen, from any other, with the font
// flag set while screens re-translate; the one in use or a value off the list changes nothing.
TEST_F(SettingRules, ChoosingALanguageJumpsToItAndIgnoresTheCurrentOneAndStrangers) {
    std::vector<int> told;
    std::vector<bool> fontFlag;
    Controller::Hooks().setLanguage = [&](int l) { told.push_back(l); };
    Controller::Hooks().setChangeFont = [&](bool f) { fontFlag.push_back(f); };
    EventCounter changed(Controller::Setting::m_eventChangeLanguage);
    S().language = 1;
    Controller::Setting::ChooseLanguage(ProfileInPlay(), 13);
    EXPECT_EQ(S().language, 13);
    Controller::Setting::ChooseLanguage(ProfileInPlay(), 0);
    EXPECT_EQ(S().language, 0);
    EXPECT_EQ(told, (std::vector<int>{13, 0}));
    EXPECT_EQ(fontFlag, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(changed.count, 2);
    for (int stranger : {0, -1, kLanguageCount, 99}) {
        Controller::Setting::ChooseLanguage(ProfileInPlay(), stranger);
        EXPECT_EQ(S().language, 0) << stranger;
    }
    EXPECT_EQ(changed.count, 2) << "nothing to re-translate";
}

TEST_F(SettingRules, MusicTogglesTwiceBackWithTwoEvents) {
    std::vector<bool> muted;
    Controller::Hooks().muteBgm = [&](bool m) { muted.push_back(m); };
    EventCounter changed(Controller::Setting::m_eventChangeBGM);
    const bool first = S().EnableBGM;
    Controller::Setting::ChangeBGM(ProfileInPlay());
    Controller::Setting::ChangeBGM(ProfileInPlay());
    EXPECT_EQ(S().EnableBGM, first);
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(muted, (std::vector<bool>{first, !first}));
}

TEST_F(SettingRules, EffectsAndPush) {
    bool sfxMuted = false;
    Controller::Hooks().muteSfx = [&](bool m) { sfxMuted = m; };
    EventCounter sfx(Controller::Setting::m_eventChangeSFX);
    EventCounter push(Controller::Setting::m_eventChangePush);
    Controller::Setting::ChangeSFX(ProfileInPlay());
    EXPECT_FALSE(S().EnableSFX);
    EXPECT_TRUE(sfxMuted);
    Controller::Setting::ChangePush(ProfileInPlay());
    EXPECT_FALSE(S().EnablePush);
    EXPECT_EQ(sfx.count, 1);
    EXPECT_EQ(push.count, 1);
}

TEST_F(SettingRules, SaveCloudDataIsTheSnapshot) {
    EXPECT_EQ(Controller::Setting::SaveCloudData(ProfileInPlay()), ProfileInPlay().GetCloudSaveData());
}

TEST_F(SettingRules, TheColourSafeLookAndLargeNumbersSurviveARestartAndEachChangeIsAnnounced) {
    EventCounter safe(Controller::Setting::m_eventChangeColorSafe);
    EventCounter large(Controller::Setting::m_eventChangeLargeNumbers);
    EXPECT_FALSE(Controller::Setting::IsColorSafe(ProfileInPlay())) << "off on a first run";
    EXPECT_FALSE(Controller::Setting::IsLargeNumbers(ProfileInPlay()));
    Controller::Setting::ChangeColorSafe(ProfileInPlay());
    Controller::Setting::ChangeLargeNumbers(ProfileInPlay());
    EXPECT_EQ(safe.count, 1);
    EXPECT_EQ(large.count, 1);
    Restart();
    EXPECT_TRUE(Controller::Setting::IsColorSafe(ProfileInPlay()));
    EXPECT_TRUE(Controller::Setting::IsLargeNumbers(ProfileInPlay()));
    Controller::Setting::ChangeLargeNumbers(ProfileInPlay());
    Restart();
    EXPECT_TRUE(Controller::Setting::IsColorSafe(ProfileInPlay()));
    EXPECT_FALSE(Controller::Setting::IsLargeNumbers(ProfileInPlay()));
    // Kept with the device's settings, not copied to another device by the cloud snapshot.
    const auto snapshot = ProfileInPlay().GetCloudSaveData();
    EXPECT_EQ(std::string(snapshot.begin(), snapshot.end()).find("EnableColorSafe"), std::string::npos);
}
