// The play-time cards in the lobby, lit by the play time counted while the game runs.

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/rewards/UIPlayTimeReward.h"
#include "ui/shell/ShellFixture.h"

namespace {

class UIPlayTimeRewardTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");
        engine::Node& parent = *engine::SceneManager::Get().Current()->Roots().front();
        for (const auto& record : ProfileInPlay().data.playTime.playTimeDatas) {
            UIPlayTimeReward* card = UIPlayTimeReward::Create(parent);
            ASSERT_NE(card, nullptr);
            card->SetData(record, [this](const PlayTimeData& pressed) { m_pressed.push_back(pressed.index); });
            m_cards.push_back(card);
        }
    }
    // What a card shows: its pad, the alert, the check and the gem.
    struct Look {
        const engine::UiImage* pad;
        bool alert;
        bool check;
        bool gem;
    };
    static void ExpectLook(const UIPlayTimeReward* card, const Look& look, const char* when) {
        EXPECT_EQ(card->m_imgPad->sprite, look.pad->sprite) << when;
        EXPECT_EQ(card->m_imgPad->color, look.pad->color) << when;
        EXPECT_EQ(card->m_objAlert->ActiveSelf(), look.alert) << when;
        EXPECT_EQ(card->m_objCheck->ActiveSelf(), look.check) << when;
        EXPECT_EQ(card->m_objGem->ActiveSelf(), look.gem) << when;
    }
    std::vector<UIPlayTimeReward*> m_cards;
    std::vector<int> m_pressed;
};

TEST_F(UIPlayTimeRewardTest, CardsUnlockAsPlayTimeRunsAndShowTheClaim) {
    ASSERT_EQ(m_cards.size(), 4u);
    const UIPlayTimeReward* first = m_cards[0];
    const Look waiting{first->m_spriteDisablePad, false, false, true};
    const Look claimable{first->m_spriteEnablePad, true, false, true};
    const Look done{first->m_spriteCompletePad, false, true, false};
    EXPECT_EQ(first->m_textTime->text, "5 min");
    EXPECT_EQ(m_cards[3]->m_textReward->text, "80");
    for (const auto* card : m_cards) ExpectLook(card, waiting, "at start");

    // Ten minutes of frames, as the application counts them while the game runs.
    for (int i = 0; i < 600; ++i) Controller::PlayTime::AddPlayTime(ProfileInPlay(), 1.0f);
    ExpectLook(m_cards[0], claimable, "5 min after 10");
    ExpectLook(m_cards[1], claimable, "10 min after 10");
    ExpectLook(m_cards[2], waiting, "20 min after 10");

    m_cards[2]->m_btnPlayTime->Click();
    m_cards[0]->m_btnPlayTime->Click();
    EXPECT_EQ(m_pressed, (std::vector<int>{2, 0})) << "a card hands its record over, the lister decides";
    Controller::PlayTime::GetPlayTimeReward(ProfileInPlay(), 0);
    ExpectLook(m_cards[0], done, "claimed");
    ExpectLook(m_cards[1], claimable, "not claimed");
}

// The minutes are counted as the language counts them: Arabic says دقائق for 3 to 10 and دقيقة
// from 11 on; Russian's short "мин" and the others' forms do not change.
TEST_F(UIPlayTimeRewardTest, TheMinutesTakeTheirLanguagesPluralForm) {
    const struct {
        LANGUAGE_TYPE language;
        std::vector<std::string> shown;  // the four cards: 5, 10, 20 and 30 minutes
    } cases[] = {
        {LANGUAGE_TYPE::AR, {"5 دقائق", "10 دقائق", "20 دقيقة", "30 دقيقة"}},
        {LANGUAGE_TYPE::RU, {"5 мин", "10 мин", "20 мин", "30 мин"}},
        {LANGUAGE_TYPE::EN, {"5 min", "10 min", "20 min", "30 min"}},
    };
    ASSERT_EQ(m_cards.size(), 4u);
    for (const auto& c : cases) {
        TranslateManager::Instance().SetLanguageData(c.language);
        Controller::Setting::m_eventChangeLanguage.Invoke();
        std::vector<std::string> shown;
        for (const UIPlayTimeReward* card : m_cards) shown.push_back(card->m_textTime->text);
        EXPECT_EQ(shown, c.shown) << LanguageColumn(c.language);
    }
}

}  // namespace
