// The settings over the lobby: the language button stepping through all sixteen languages with
// every open screen relabelled, the effects switch heard only when switched on, the music switch
// and its icon, and the cloud buttons, which on this build say they failed and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/Data.h"
#include "data/GameTypes.h"
#include "data/SaveRecords.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

namespace {

class UIPopupSettingTest : public LobbyFixture {
protected:
    void OpenSetting() {
        OpenLobby([] {});
        setting = UIManager::Instance().OpenPopup<UIPopupSetting>();
        ASSERT_NE(setting, nullptr);
        Frames(30);
    }
    static const SaveSetting& Saved() { return *Data::Setting::settingData.saveData; }
    int Plays() const {
        const auto& calls = recorder->Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.what == "play"; }));
    }
    static std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

    UIPopupSetting* setting = nullptr;
};

TEST_F(UIPopupSettingTest, TheLanguageStepsThroughAllSixteenRelabellingEveryOpenScreen) {
    OpenSetting();
    auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>();  // a second screen open under the first
    ASSERT_NE(shop, nullptr);
    UIManager::Instance().ClosePopup(shop);
    Frames(30);
    const int first = Saved().language;
    std::vector<int> seen;
    std::set<std::string> names;
    for (int i = 0; i < kLanguageCount; ++i) {
        setting->m_btnLanguage->Click();
        const int now = Saved().language;
        seen.push_back(now);
        SCOPED_TRACE(kLanguageNames[now]);
        EXPECT_EQ(now, (first + i + 1) % kLanguageCount) << "the table's order";
        EXPECT_EQ(setting->m_textTitle->text, Text("Normal85"));
        EXPECT_EQ(setting->m_textSFX->text, Text("Normal04"));
        EXPECT_NE(setting->m_textLanguage->text.find(Text("Lobby_Language_Name")), std::string::npos);
        names.insert(setting->m_textLanguage->text);
        EXPECT_EQ(lobby->m_textShop->text, Text("Normal39")) << "the lobby under the popup too";
        EXPECT_EQ(lobby->m_textBall->text, Text("Normal75"));
        EXPECT_EQ(setting->m_textTitle->font, lobby->m_textShop->font) << "both in the language's bold font";
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "sixteen different languages";
    EXPECT_EQ(Saved().language, first) << "the sixteenth step comes back";
    EXPECT_EQ(names.size(), 16u) << "the button named each language in its own words";
}

TEST_F(UIPopupSettingTest, EffectsAreHeardOnlyWhenSwitchedOnAndMusicFlipsItsIcon) {
    OpenSetting();
    ASSERT_TRUE(Saved().EnableSFX);
    const int before = Plays();
    setting->m_btnSFX->Click();
    EXPECT_FALSE(Saved().EnableSFX);
    EXPECT_EQ(Plays(), before) << "switched off: no click";
    EXPECT_EQ(setting->m_imgSFXIcon->sprite, setting->m_spriteDisableSFX);
    Frames(10);  // one click a moment later, not swallowed as a double sound
    setting->m_btnSFX->Click();
    EXPECT_TRUE(Saved().EnableSFX);
    EXPECT_EQ(Plays(), before + 1);
    EXPECT_EQ(setting->m_imgSFXIcon->sprite, setting->m_spriteEnableSFX);

    const bool music = Saved().EnableBGM;
    setting->m_btnBGM->Click();
    EXPECT_NE(Saved().EnableBGM, music);
    EXPECT_EQ(sound->IsMuteBGM(), music) << "music muted exactly when it is now off";
    EXPECT_EQ(setting->m_imgBGMIcon->sprite, music ? setting->m_spriteDisableBGM : setting->m_spriteEnableBGM);
}

TEST_F(UIPopupSettingTest, CloudButtonsWithoutAGameServiceSayTheyFailedAndChangeNothing) {
    OpenSetting();
    Data::User::userData.saveData->gem = 321;
    struct Case {
        engine::UiButton* UIPopupSetting::*button;
        const char* key;
    };
    for (const Case& c : {Case{&UIPopupSetting::m_btnSave, "Normal96"}, Case{&UIPopupSetting::m_btnLoad, "Normal97"}}) {
        SCOPED_TRACE(c.key);
        (setting->*c.button)->Click();
        Frames(30);
        auto* notice = UIManager::Instance().GetOpenPopup<UIPopupNotice>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->m_textContents->text, Text(c.key));
        notice->m_btnOK->Click();
        Frames(30);
        EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), setting) << "back to the settings";
        EXPECT_EQ(Data::User::userData.saveData->gem, 321);
    }
}

}  // namespace
