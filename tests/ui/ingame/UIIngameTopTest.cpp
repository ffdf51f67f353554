// The top bar over a real game: the level text, the score counting up onto each new score (and
// starting over when the score changes mid-count), the star gauge lighting its stars at the
// level's star points, the shop buttons and the gem and splash flights landing on the HUD.
#include <gtest/gtest.h>

#include <vector>

#include "data/Profile.h"
#include "game/effects/GameEffectManager.h"
#include "text/TranslateManager.h"
#include "ui/ingame/HudFixture.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/ingame/hud/IngameHud.h"
#include "ui/ingame/hud/UIPopupSpeedUp.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/UIManager.h"

namespace {

class UIIngameTopTest : public HudFixture {
protected:
    bool StarLit(int i) const { return top->m_arrayStars[i]->ActiveSelf(); }
    // The score as the text shows it, separators dropped.
    int ShownScore() const {
        std::string digits;
        for (char c : top->m_textScore->text) {
            if (c != ',') digits += c;
        }
        return digits.empty() ? -1 : std::stoi(digits);
    }
};

TEST(HudTextFormat, NumbersGetThousandsSeparators) {
    EXPECT_EQ(HudText::Thousands(0), "0");
    EXPECT_EQ(HudText::Thousands(999), "999");
    EXPECT_EQ(HudText::Thousands(1000), "1,000");
    EXPECT_EQ(HudText::Thousands(1234567), "1,234,567");
    EXPECT_EQ(HudText::Thousands(-4500), "-4,500");
    EXPECT_EQ(HudText::Fill("+{0} Balls", "50"), "+50 Balls");
}

TEST_F(UIIngameTopTest, TheGaugeGrowsToEachStarPointAndStopsAtTheThird) {
    OpenLevel(2);
    struct Case {
        int score;
        float width;
    };
    for (const Case c : {Case{0, 0.0f}, Case{500, 100.0f}, Case{1000, 200.0f}, Case{1500, 245.0f}, Case{2000, 290.0f},
                         Case{2500, 290.0f}}) {
        EXPECT_NEAR(top->GaugeWidth(c.score, 1000, 2000), c.width, 1e-3f) << c.score;
    }
    EXPECT_EQ(top->GaugeWidth(0, 0, 0), 0.0f) << "a level of unbreakable bricks has no star points";
    EXPECT_EQ(top->GaugeWidth(10, 0, 0), 290.0f);
}

TEST_F(UIIngameTopTest, StarsLightAsTheScorePassesTheLevelsStarPoints) {
    OpenLevel(2);
    Data::Play().secondStarScore = 1000;
    Data::Play().maxStarScore = 2000;
    Controller::Ingame::SetScore(Data::Play(), 0);
    Frames(12);
    EXPECT_FALSE(StarLit(0)) << "the game's start (100, then 0) lights nothing";
    const auto starSounds = [this] {
        return recorder->CountPlays(SoundManager::EffectPath(SoundManager::SOUND_EFFECT_TYPE::StarPoint));
    };
    const int before = starSounds();

    Controller::Ingame::SetScore(Data::Play(), 500);
    Frames(12);  // the stars light as the count passes their points
    EXPECT_TRUE(StarLit(0));
    EXPECT_FALSE(StarLit(1));
    EXPECT_NEAR(top->m_rectSlider->sizeDelta.x, 100.0f, 1e-3f);
    Controller::Ingame::SetScore(Data::Play(), 1500);
    Frames(12);  // the stars light as the count passes their points
    EXPECT_TRUE(StarLit(1));
    EXPECT_FALSE(StarLit(2));
    EXPECT_NEAR(top->m_rectSlider->sizeDelta.x, 245.0f, 1e-3f);
    EXPECT_NEAR(top->m_rectSlider->sizeDelta.y, 14.0f, 1e-3f) << "only the width changes";
    Controller::Ingame::SetScore(Data::Play(), 2500);
    Frames(12);  // the stars light as the count passes their points
    EXPECT_TRUE(StarLit(2));
    EXPECT_NEAR(top->m_rectSlider->sizeDelta.x, 290.0f, 1e-3f);
    Controller::Ingame::SetScore(Data::Play(), 2600);
    Frames(12);  // the stars light as the count passes their points
    EXPECT_EQ(starSounds() - before, 3) << "one sound per star, when it lights";
    // An undo takes the score back below the second point: its star goes out again.
    Controller::Ingame::SetScore(Data::Play(), 800);
    Frames(12);
    EXPECT_TRUE(StarLit(0));
    EXPECT_FALSE(StarLit(1));
    EXPECT_FALSE(StarLit(2));
}

TEST_F(UIIngameTopTest, TheScoreCountsUpOntoTheNewScore) {
    OpenLevel(2);
    Frames(20);
    ASSERT_EQ(ShownScore(), 0);
    Controller::Ingame::SetScore(Data::Play(), 1234);
    Frames(3);
    const int midway = ShownScore();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1234);
    Frames(12);  // 1/6 s and a little
    EXPECT_EQ(ShownScore(), 1234);
    EXPECT_EQ(top->m_textScore->text, "1,234");
}

TEST_F(UIIngameTopTest, ANewScoreMidCountStartsOverFromWhatIsShown) {
    OpenLevel(2);
    Frames(20);
    Controller::Ingame::SetScore(Data::Play(), 600);
    Frames(4);
    const int shownAtChange = ShownScore();
    ASSERT_GT(shownAtChange, 0);
    ASSERT_LT(shownAtChange, 600);
    Controller::Ingame::SetScore(Data::Play(), 3000);
    std::vector<int> seen;
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        seen.push_back(ShownScore());
    }
    EXPECT_GE(seen.front(), shownAtChange) << "counts from where it stood, not from 600";
    EXPECT_LT(seen.front(), 3000);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 3000);
}

TEST_F(UIIngameTopTest, TheLevelTextAndTheShopButtons) {
    OpenLevel(7, [] { TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN); });
    EXPECT_EQ(top->m_textStage->text, "Level 7");
    ProfileInPlay().data.setting.settingData.saveData->language = static_cast<int>(LANGUAGE_TYPE::EN);
    Controller::Setting::ChangeLanguage(ProfileInPlay());  // English steps to Japanese
    EXPECT_EQ(top->m_textStage->text, "レベル7") << "the language's own \"Level {0}\"";
    EXPECT_EQ(bottom->m_textAdsBall->text, "ボール+50個");
    ASSERT_TRUE(top->m_btnBallShop->Click());
    Frames(30);
    auto* shop = UIManager::Instance().GetOpenPopup<UIPopupShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_type, SHOP_TYPE::BALL);
    UIManager::Instance().CloseAllPopup();
    Frames(30);
    ASSERT_TRUE(top->m_btnShop->Click());
    Frames(30);
    shop = UIManager::Instance().GetOpenPopup<UIPopupShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
}

TEST_F(UIIngameTopTest, TheGemCounterAndTheNewBallMarkerFollowTheRules) {
    OpenLevel(2);
    Controller::User::AddGem(ProfileInPlay(), 1500 - Gems());
    EXPECT_EQ(top->m_textGemCount->text, "1,500");
    ProfileInPlay().data.ball.isNewOpenBall = true;
    Controller::Shop::m_eventChangeNewBallAlert.Invoke();
    EXPECT_TRUE(top->m_objNewOpenAlert->ActiveSelf());
    ProfileInPlay().data.ball.isNewOpenBall = false;
    Controller::Shop::m_eventChangeNewBallAlert.Invoke();
    EXPECT_FALSE(top->m_objNewOpenAlert->ActiveSelf());
}

TEST_F(UIIngameTopTest, ALevelThatCannotBePlayedIsSaidSo) {
    OpenLevel(2, [] { TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN); });
    EXPECT_FALSE(top->m_objRefused->ActiveSelf());
    root->ShowRefused(31);
    EXPECT_TRUE(top->m_objRefused->ActiveSelf());
    EXPECT_EQ(top->m_textRefused->text, "Level 31 can't be played. Tap to play level 1.");
}

// Where a flight ended, read when it hands over its result.
engine::Vec2 LandingOf(GameSceneRoot& root, EffectFlight::Kind kind) {
    engine::Vec2 landed{1e9f, 1e9f};
    bool done = false;
    const char* name = kind == EffectFlight::Kind::Gem ? "EffectGetGem" : "EffectGetSplashPoint";
    auto onLand = [&] {
        if (engine::Node* fx = root.effects->Root()->Find(name)) landed = fx->Position().XY();
        done = true;
    };
    if (kind == EffectFlight::Kind::Gem) {
        root.effects->ShowEffectGetGem(5, 3, onLand);
    } else {
        root.effects->ShowEffectGetSplashPoint(5, 3, onLand);
    }
    engine::HeadlessRunner::RunUntil([&done] { return done; }, 300);
    return landed;
}

TEST_F(UIIngameTopTest, GemsAndSplashPointsLandOnTheHudWhereverItSits) {
    OpenLevel(2);
    struct Case {
        EffectFlight::Kind kind;
        engine::Node* target;
    };
    for (const Case c : {Case{EffectFlight::Kind::Gem, top->m_transGemIcon},
                         Case{EffectFlight::Kind::SplashPoint, bottom->m_btnSplash->GetNode()}}) {
        const engine::Vec2 there = HudWorldPoint(*c.target);
        const engine::Vec2 first = LandingOf(*root, c.kind);
        EXPECT_NEAR(first.x, there.x, 0.02f);
        EXPECT_NEAR(first.y, there.y, 0.02f);
        // The layout moves the target: the next flight follows it.
        auto* rect = c.target->GetBehaviour<engine::UiRect>();
        rect->anchoredPosition += engine::Vec2{-150.0f, -100.0f};
        const engine::Vec2 moved = HudWorldPoint(*c.target);
        ASSERT_GT(std::abs(moved.x - there.x), 1.0f);
        const engine::Vec2 second = LandingOf(*root, c.kind);
        EXPECT_NEAR(second.x, moved.x, 0.02f);
        EXPECT_NEAR(second.y, moved.y, 0.02f);
    }
}

TEST_F(UIIngameTopTest, TheSpeedUpNoticeTakesItselfAwayAfterOneAndAHalfSeconds) {
    OpenLevel(2);
    ASSERT_NE(root->speedUp, nullptr);
    auto* notice = root->speedUp->GetBehaviour<UIPopupSpeedUp>();
    ASSERT_NE(notice, nullptr) << "the state machine shows the HUD's notice";
    root->speedUp->SetActive(true);
    Frames(80);
    EXPECT_TRUE(root->speedUp->ActiveSelf());
    Frames(15);
    EXPECT_FALSE(root->speedUp->ActiveSelf());
    root->speedUp->SetActive(true);
    Frames(30);
    root->speedUp->SetActive(false);
    EXPECT_FALSE(notice->IsHideRunning()) << "hidden early, the wait is dropped";
    root->speedUp->SetActive(true);
    Frames(80);
    EXPECT_TRUE(root->speedUp->ActiveSelf()) << "a fresh 1.5 s";
}

}  // namespace
