// The settings over the lobby: the language list choosing any of the sixteen languages with
// every open screen relabelled, the effects switch heard only when switched on, the music switch
// and its icon, and the cloud buttons, which on this build say they failed and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "rules/Controller.h"
#include "services/GameServiceDesktop.h"
#include "services/GameServiceManager.h"
#include "text/TranslateManager.h"
#include "ui/lobby/BuildInfo.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/UILanguageItem.h"
#include "ui/lobby/UIPopupLanguage.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

namespace {

namespace fs = std::filesystem;

class UIPopupSettingTest : public LobbyFixture {
protected:
    void TearDown() override {
        GameServiceManager::Instance().Shutdown();
        LobbyFixture::TearDown();
        if (!cloudDir.empty()) fs::remove_all(cloudDir);
    }
    // The desktop game service with its cloud in a folder of its own, not yet signed in.
    void StartCloud(bool failLogin = false) {
        cloudDir = fs::temp_directory_path() / ("brickfall-setting-cloud-" + std::to_string(::getpid()));
        fs::remove_all(cloudDir);
        auto service = std::make_unique<GameServiceDesktop>(cloudDir.string() + "/");
        service->SetFailLogin(failLogin);
        GameServiceManager::Instance().Init(std::move(service));
    }
    // The preferences deleted and the game started again without them, signed out; the cloud
    // folder is left as it is.
    void DeletePreferences() {
        UIManager::Instance().CloseAllPopup();
        engine::Prefs::Reset();
        ResetHolders();
        StartUp();
        BindWindowHooks();
        GameServiceManager::Instance().Init(std::make_unique<GameServiceDesktop>(cloudDir.string() + "/"));
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(SceneLobby::kSceneName));
        Frames(3);
    }
    static UIPopupNotice* Notice() { return UIManager::Instance().GetOpenPopup<UIPopupNotice>(); }
    // The lobby as the window starts it, then (when asked) the cloud this test looks at, then the settings.
    void OpenSetting(bool withCloud = false, bool failLogin = false) {
        OpenLobby([] {});
        if (withCloud) StartCloud(failLogin);
        setting = UIManager::Instance().OpenPopup<UIPopupSetting>();
        ASSERT_NE(setting, nullptr);
        Frames(30);
    }
    static const SaveSetting& Saved() { return *ProfileInPlay().data.setting.settingData.saveData; }
    int Plays() const {
        const auto& calls = recorder->Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.what == "play"; }));
    }
    static std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

    UIPopupSetting* setting = nullptr;
    fs::path cloudDir;
};

// The language button opens the list; each row names its language in that language's words and
// font whatever the list is read in, only the one in use is marked, and a tap on any row, in any
// order, switches to it at once and relabels every open screen.
TEST_F(UIPopupSettingTest, TheLanguageListChoosesAnyOfTheSixteenRelabellingEveryOpenScreen) {
    OpenSetting();
    auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>();  // a second screen open under the first
    ASSERT_NE(shop, nullptr);
    UIManager::Instance().ClosePopup(shop);
    Frames(30);
    const auto& tm = TranslateManager::Instance();
    std::set<std::string> names;
    // Jumps the stepping order never made: far ahead, back, to the ends and to Arabic.
    const int order[] = {13, 0, 15, 8, 2, 1, 11, 12, 4, 6, 3, 5, 7, 9, 10, 14};
    for (const int chosen : order) {
        SCOPED_TRACE(kLanguageNames[chosen]);
        const auto language = static_cast<LANGUAGE_TYPE>(chosen);
        const int before = Saved().language;
        setting->m_btnLanguage->Click();
        Frames(30);
        Layout();
        auto* list = UIManager::Instance().GetOpenPopup<UIPopupLanguage>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->Row(static_cast<LANGUAGE_TYPE>(before)), nullptr) << "opens with the one in use in view";
        list->m_scrollList->ScrollToRow(chosen);
        Layout();
        for (int l = 0; l < kLanguageCount; ++l) {
            const UILanguageItem* row = list->Row(static_cast<LANGUAGE_TYPE>(l));
            if (row == nullptr) continue;
            const auto rowLanguage = static_cast<LANGUAGE_TYPE>(l);
            EXPECT_EQ(row->m_textName->text, tm.GetTextIn("Lobby_Language_Name", rowLanguage)) << l;
            EXPECT_EQ(row->m_textName->font, TranslateManager::LanguageFont(rowLanguage, true)) << l;
            EXPECT_EQ(row->m_objMark->ActiveSelf(), l == before) << l;
            names.insert(row->m_textName->text);
        }
        UILanguageItem* row = list->Row(language);
        ASSERT_NE(row, nullptr);
        row->m_btnLanguage->Click();
        Frames(30);
        EXPECT_EQ(Saved().language, chosen);
        EXPECT_EQ(tm.Current(), language);
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupLanguage>(), nullptr) << "a choice closes the list";
        EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), setting);
        EXPECT_EQ(setting->m_textTitle->text, Text("Normal85"));
        EXPECT_EQ(setting->m_textSFX->text, Text("Normal04"));
        EXPECT_NE(setting->m_textLanguage->text.find(Text("Lobby_Language_Name")), std::string::npos);
        EXPECT_EQ(lobby->m_textShop->text, Text("Normal39")) << "the lobby under the popup too";
        EXPECT_EQ(lobby->m_textBall->text, Text("Normal75"));
        EXPECT_EQ(setting->m_textTitle->font, lobby->m_textShop->font) << "both in the language's bold font";
        EXPECT_EQ(setting->m_textTitle->font, TranslateManager::LanguageFont(language, true));
    }
    EXPECT_EQ(names.size(), 16u) << "every language named in its own words";
}

// Closing the list, by its button or the back key, keeps the language; in Arabic the mark of the
// language in use sits at the row's left, where an Arabic reader ends the row.
TEST_F(UIPopupSettingTest, TheLanguageListClosesWithoutAChoiceAndMirrorsInArabic) {
    OpenSetting();
    const int before = Saved().language;
    for (const bool byBackKey : {false, true}) {
        setting->m_btnLanguage->Click();
        Frames(30);
        auto* list = UIManager::Instance().GetOpenPopup<UIPopupLanguage>();
        ASSERT_NE(list, nullptr);
        if (byBackKey) {
            EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
        } else {
            list->m_btnClose->Click();
        }
        Frames(30);
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupLanguage>(), nullptr);
        EXPECT_EQ(Saved().language, before);
    }
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::EN, LANGUAGE_TYPE::AR}) {
        Controller::Setting::ChooseLanguage(ProfileInPlay(), static_cast<int>(language));
        setting->m_btnLanguage->Click();
        Frames(30);
        Layout();
        auto* list = UIManager::Instance().GetOpenPopup<UIPopupLanguage>();
        ASSERT_NE(list, nullptr);
        const UILanguageItem* row = list->Row(language);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->m_objMark->ActiveSelf());
        const float mark = row->m_objMark->GetBehaviour<engine::UiRect>()->Computed().Center().x;
        const float name = row->m_textName->GetNode()->GetBehaviour<engine::UiRect>()->Computed().Center().x;
        EXPECT_EQ(mark < name, language == LANGUAGE_TYPE::AR) << kLanguageNames[static_cast<int>(language)];
        list->m_btnClose->Click();
        Frames(30);
    }
}

TEST_F(UIPopupSettingTest, EffectsAreHeardOnlyWhenSwitchedOnAndMusicFlipsItsIcon) {
    OpenSetting();
    ASSERT_TRUE(Saved().EnableSFX);
    const int before = Plays();
    setting->m_btnSFX->Click();
    EXPECT_FALSE(Saved().EnableSFX);
    // The press has to be judged by the new state. Judged by the old one, switching off would
    // sound and switching on would be silent, the reverse of both checks.
    EXPECT_EQ(Plays(), before) << "switched off: no click";
    EXPECT_EQ(setting->m_imgSFXIcon->sprite, setting->m_spriteDisableSFX);
    Frames(10);  // one click a moment later, not swallowed as a double sound
    setting->m_btnSFX->Click();
    EXPECT_TRUE(Saved().EnableSFX);
    EXPECT_EQ(Plays(), before + 1);
    EXPECT_EQ(setting->m_imgSFXIcon->sprite, setting->m_spriteEnableSFX);

    // Read instead of assumed, so the checks hold from either starting state: if music was on, it
    // is now off and muted, and IsMuteBGM() equals the old value.
    const bool music = Saved().EnableBGM;
    setting->m_btnBGM->Click();
    EXPECT_NE(Saved().EnableBGM, music);
    EXPECT_EQ(sound->IsMuteBGM(), music) << "music muted exactly when it is now off";
    EXPECT_EQ(setting->m_imgBGMIcon->sprite, music ? setting->m_spriteDisableBGM : setting->m_spriteEnableBGM);
}

// The two look switches: a press flips the saved setting and the icon; a change made elsewhere
// (another screen, a cloud load) moves the icon too; the caption is the setting's own key.
TEST_F(UIPopupSettingTest, TheLookSwitchesFlipTheirSettingsAndFollowOutsideChanges) {
    OpenSetting();
    struct Row {
        const char* name;
        engine::UiButton* button;
        engine::UiImage* icon;
        const char* key;
        bool (*isOn)(Profile&);
        void (*change)(Profile&);
    };
    const Row rows[] = {
        {"colour-safe", setting->m_btnColorSafe, setting->m_imgColorSafeIcon, "Setting_ColorSafe",
         &Controller::Setting::IsColorSafe, &Controller::Setting::ChangeColorSafe},
        {"large numbers", setting->m_btnLargeNumbers, setting->m_imgLargeNumbersIcon, "Setting_LargeNumbers",
         &Controller::Setting::IsLargeNumbers, &Controller::Setting::ChangeLargeNumbers},
    };
    const std::string on = setting->m_spriteEnablePush;
    const std::string off = setting->m_spriteDisablePush;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.button, nullptr);
        ASSERT_NE(row.icon, nullptr);
        const auto* caption = row.button->GetNode()->Find("Text")->GetBehaviour<engine::UiText>();
        EXPECT_EQ(caption->text, Text(row.key));
        ASSERT_FALSE(row.isOn(ProfileInPlay())) << "off on a fresh install";
        EXPECT_EQ(row.icon->sprite, off);

        ASSERT_TRUE(row.button->Click());
        EXPECT_TRUE(row.isOn(ProfileInPlay()));
        EXPECT_EQ(row.icon->sprite, on);
        row.change(ProfileInPlay());  // from outside the popup
        EXPECT_FALSE(row.isOn(ProfileInPlay()));
        EXPECT_EQ(row.icon->sprite, off) << "the icon follows a change it did not make";
        row.change(ProfileInPlay());
        EXPECT_EQ(row.icon->sprite, on);
    }
    EXPECT_TRUE(Controller::Setting::IsColorSafe(ProfileInPlay()) &&
                Controller::Setting::IsLargeNumbers(ProfileInPlay()))
        << "independent";
}

TEST_F(UIPopupSettingTest, InArabicTheLookSwitchRowsMirrorLikeTheOthers) {
    OpenSetting();
    const auto centreX = [](engine::UiButton* row, const char* child) {
        return row->GetNode()->Find(child)->GetBehaviour<engine::UiRect>()->Computed().Center().x;
    };
    for (LANGUAGE_TYPE language : {LANGUAGE_TYPE::EN, LANGUAGE_TYPE::AR}) {
        // Goes straight to the language and raises the change event by hand, where ChangeLanguage
        // would only step to the next one in the table.
        TranslateManager::Instance().SetLanguageData(language);
        Controller::Setting::m_eventChangeLanguage.Invoke();
        // Computed() gives the rectangles of the last layout pass, so without this the Arabic
        // round would measure the English positions.
        Layout();
        const bool rtl = language == LANGUAGE_TYPE::AR;
        for (engine::UiButton* row : {setting->m_btnPush, setting->m_btnColorSafe, setting->m_btnLargeNumbers}) {
            SCOPED_TRACE(row->GetNode()->Name());
            // In English the caption lies left of the icon and the comparison is false; in Arabic
            // it must turn true. The push row is measured along with the two look switches as the
            // pattern they have to match.
            EXPECT_EQ(centreX(row, "Text") > centreX(row, "Icon"), rtl) << "the caption on the reading side";
        }
    }
}

TEST_F(UIPopupSettingTest, ASignInThatFailsEndsSaveAndLoadSilentlyAndChangesNothing) {
    OpenSetting(/*withCloud=*/true, /*failLogin=*/true);
    ProfileInPlay().data.user.userData.saveData->gem = 321;
    for (engine::UiButton* button : {setting->m_btnSave, setting->m_btnLoad}) {
        button->Click();
        Frames(30);
        EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), setting) << "no notice, no question";
        EXPECT_FALSE(setting->m_textLastSaveTime->GetNode()->ActiveSelf());
    }
    EXPECT_FALSE(fs::exists(cloudDir / "saveFile"));
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->gem, 321);
}

TEST_F(UIPopupSettingTest, ACloudSaveThenDeletingThePreferencesThenACloudLoadRestoresTheProgress) {
    OpenSetting(/*withCloud=*/true);
    ProfileInPlay().data.user.userData.saveData->gem = 777;
    ProfileInPlay().data.level.GetLevelData(1)->saveData->state = ToInt(LEVEL_STATE::COMPLETE);
    ProfileInPlay().data.level.GetLevelData(1)->saveData->star = 3;
    ProfileInPlay().data.level.GetLevelData(2)->saveData->state = ToInt(LEVEL_STATE::OPEN);
    setting->m_btnSave->Click();  // signs in, then saves without asking
    Frames(30);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->m_textContents->text, Text("Normal90"));
    Notice()->m_btnOK->Click();
    Frames(30);
    EXPECT_TRUE(fs::exists(cloudDir / "saveFile"));
    ASSERT_TRUE(setting->m_textLastSaveTime->GetNode()->ActiveSelf()) << "the line learns of the snapshot";
    EXPECT_EQ(setting->m_textLastSaveTime->text, "Last saved: 3/10/2026, 12:00\u202fPM");

    // Saving again over a snapshot asks first; "no" writes nothing.
    const auto written = fs::last_write_time(cloudDir / "saveFile.json");
    ProfileInPlay().data.user.userData.saveData->gem = 1;
    setting->m_btnSave->Click();
    Frames(30);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->m_textContents->text, Text("Normal95"));
    Notice()->m_btnNo->Click();
    Frames(30);
    EXPECT_EQ(fs::last_write_time(cloudDir / "saveFile.json"), written);

    // A new device: the preferences are gone and the progress starts fresh.
    DeletePreferences();
    ASSERT_EQ(ProfileInPlay().data.user.userData.saveData->gem, 0);
    ASSERT_EQ(ProfileInPlay().data.level.GetLevelData(1)->saveData->state, ToInt(LEVEL_STATE::OPEN));
    setting = UIManager::Instance().OpenPopup<UIPopupSetting>();
    Frames(30);
    setting->m_btnLoad->Click();
    Frames(30);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->m_textContents->text, Text("Normal92") + "\n" + Text("Normal93"));
    Notice()->m_btnYes->Click();
    Frames(30);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->m_textContents->text, Text("Normal94"));
    Notice()->m_btnOK->Click();
    Frames(90);
    // The reopened lobby may offer the restored progress's waiting bonus; the load's own popups are gone.
    PopupBase* top = UIManager::Instance().GetCurrentOpenPopup();
    EXPECT_TRUE(top == nullptr || dynamic_cast<UIPopupDailyBonus*>(top) != nullptr) << "every popup closed";
    EXPECT_EQ(SceneName(), SceneLobby::kSceneName);
    lobby = Find(SceneLobby::kSceneName)->GetBehaviour<SceneLobby>();
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->gem, 777) << "the saved gems: the overwrite was declined";
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(1)->saveData->star, 3);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(2)->saveData->state, ToInt(LEVEL_STATE::OPEN));
    EXPECT_EQ(SceneLobby::LevelToPlay(), 2) << "the lobby opens at the restored level";
}

TEST_F(UIPopupSettingTest, ADamagedCloudSnapshotIsAFailedLoadThatKeepsTheProgressOnTheDevice) {
    OpenSetting(/*withCloud=*/true);
    ProfileInPlay().data.user.userData.saveData->gem = 50;
    setting->m_btnSave->Click();
    Frames(30);
    Notice()->m_btnOK->Click();
    Frames(30);
    std::ofstream(cloudDir / "saveFile", std::ios::binary | std::ios::trunc) << "{\"version\":99,\"documents\":{}}";
    ProfileInPlay().data.user.userData.saveData->gem = 60;
    setting->m_btnLoad->Click();
    Frames(30);
    Notice()->m_btnYes->Click();
    Frames(30);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->m_textContents->text, Text("Normal97")) << "never reported as loaded";
    Notice()->m_btnOK->Click();
    Frames(30);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), setting);
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->gem, 60);
}

TEST_F(UIPopupSettingTest, ChangingTheLanguageRetranslatesTheLastSaveLine) {
    OpenSetting(/*withCloud=*/true);
    setting->m_btnSave->Click();
    Frames(30);
    Notice()->m_btnOK->Click();
    Frames(30);
    // The label, its joining and the date's own form all follow the language.
    const struct {
        LANGUAGE_TYPE language;
        const char* line;
    } cases[] = {
        {LANGUAGE_TYPE::EN, "Last saved: 3/10/2026, 12:00\u202fPM"},
        {LANGUAGE_TYPE::DE, "Zuletzt gespeichert: 10.3.2026, 12:00"},
        {LANGUAGE_TYPE::JA, "最終セーブ：2026/3/10 12:00"},
        {LANGUAGE_TYPE::FR, "Dernière sauvegarde\u00a0: 10/03/2026 12:00"},
        {LANGUAGE_TYPE::TH, "บันทึกล่าสุด: 10/3/2569 12:00"},
        {LANGUAGE_TYPE::AR, "آخر حفظ: 10\u200f/3\u200f/2026\u060c 12:00 \u0645"},
    };
    for (const auto& c : cases) {
        Controller::Setting::ChooseLanguage(ProfileInPlay(), static_cast<int>(c.language));
        EXPECT_EQ(setting->m_textLastSaveTime->text, c.line);
    }
}

TEST(BuildInfoLine, ATestBuildShowsItsVersionAndTimeAndAReleaseItsPlatform) {
    // The test line ignores the platform and the release line ignores the time. The brackets round
    // BuildInfo{...} are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((BuildInfo{"7", false, "0101"}).VersionLine("Android"), "Test(7) 0101");
    EXPECT_EQ((BuildInfo{"1.2.0", true, "0101"}).VersionLine("Android"), "Android 1.2.0");
}

}  // namespace
