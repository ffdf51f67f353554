// The hint button over a real game: it costs its gems once per aim, sends a player without them
// to the gem shop, is dead while the balls fly, and draws the expert's path as dots that go when
// the shot starts or the player aims; the board, score and generator stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/Data.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/bot/AimHint.h"
#include "text/TranslateManager.h"
#include "ui/ingame/HudFixture.h"
#include "ui/ingame/hud/HintGuide.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr int kPrice = UIIngameBottom::kHintPrice;

// What a hint must leave alone: the cells and their points, the next shot's start, the score,
// the state and the game's generator.
struct GameFigures {
    std::vector<int> cells;
    engine::Vec3 start;
    int score = 0;
    GAME_STATE state = GAME_STATE::NONE;
    std::uint64_t nextDraw = 0;
    bool operator==(const GameFigures&) const = default;

    static GameFigures Of(const GameSceneRoot& root) {
        GameFigures f;
        for (int x = 0; x < ConstData::mapX; ++x) {
            for (int y = 0; y < ConstData::mapY; ++y) {
                GameTileData* t = root.play->board.Tile(x, y);
                f.cells.push_back(t == nullptr ? -1 : static_cast<int>(t->kind));
                if (t != nullptr && t->AsBrick() != nullptr) f.cells.push_back(t->AsBrick()->hp);
            }
        }
        f.start = root.balls->StartPosition();
        f.score = root.play->score;
        f.state = root.play->m_state;
        engine::Random copy = engine::Random::Game();
        f.nextDraw = copy.NextU64();
        return f;
    }
};

float DistanceToPath(engine::Vec2 p, const std::vector<engine::Vec2>& path) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vec2 ab = path[i + 1] - path[i];
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        const float t =
            len2 > 0 ? std::clamp(((p.x - path[i].x) * ab.x + (p.y - path[i].y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (p - (path[i] + ab * t)).Length());
    }
    return best;
}

class UIIngameHintTest : public HudFixture {
protected:
    // Level 2 at its first aim with the extra-ball offer closed: the ready panel is up.
    void OpenAtFirstAim(int gems) {
        OpenLevel(2);
        ASSERT_EQ(bottom->m_groupHint->alpha, 0.0f) << "not offered over the extra-ball offer";
        ASSERT_TRUE(bottom->m_btnAdsAddBallClose->Click());
        SetGems(gems);
        guide = bottom->m_hintGuide;
        ASSERT_NE(guide, nullptr);
        ASSERT_NE(bottom->m_btnHint, nullptr);
    }
    bool ShopOpen() const { return UIManager::Instance().GetOpenPopup<UIPopupShop>() != nullptr; }
    bool HintLive() const { return bottom->m_groupHint->interactable; }

    HintGuide* guide = nullptr;
};

TEST_F(UIIngameHintTest, ADoubleTapPaysOnceAndDrawsTheExpertsPathOverAnUnchangedGame) {
    OpenAtFirstAim(100);
    ASSERT_TRUE(HintLive());
    const GameFigures before = GameFigures::Of(*root);
    const AimHint expected = ComputeAimHint(*root->game);
    ASSERT_TRUE(expected.isValid);

    ASSERT_TRUE(bottom->m_btnHint->Click());
    EXPECT_FALSE(bottom->m_btnHint->Click()) << "dimmed while its dots are up";
    bottom->OnClickHint();  // a tap that reaches the handler anyway
    EXPECT_EQ(Gems(), 100 - kPrice) << "paid once";
    EXPECT_FALSE(ShopOpen());
    Frames(1);
    const nlohmann::json saved =
        nlohmann::json::parse(engine::Prefs::Get().GetString("userData", "{}"), nullptr, false);
    EXPECT_EQ(saved.value("gem", -1), 100 - kPrice) << "saved by the end of the frame it was paid in";

    ASSERT_TRUE(guide->IsShown());
    EXPECT_EQ(guide->Path(), expected.path);
    ASSERT_GE(guide->Dots().size(), 2u);
    EXPECT_EQ(guide->Dots().front()->Position().XY(), expected.path.front());
    EXPECT_EQ(guide->Dots().back()->Position().XY(), expected.path.back());
    for (engine::Node* dot : guide->Dots()) {
        EXPECT_LT(DistanceToPath(dot->Position().XY(), expected.path), 1e-4f) << "a dot off the path";
    }
    Frames(5);
    EXPECT_TRUE(guide->IsShown()) << "stays while the player thinks";
    EXPECT_EQ(GameFigures::Of(*root), before) << "the hint changed the game";
    EXPECT_EQ(ComputeAimHint(*root->game).path, expected.path);
}

TEST_F(UIIngameHintTest, TooFewGemsOpenTheGemShopAndPayNothing) {
    OpenAtFirstAim(kPrice - 1);
    ASSERT_TRUE(bottom->m_btnHint->Click());
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Gems(), kPrice - 1);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_TRUE(HintLive()) << "still on offer once the player has the gems";
}

TEST_F(UIIngameHintTest, TheDotsGoWhenThePlayerAimsAndTheButtonIsDeadWhileTheBallsFly) {
    OpenAtFirstAim(100);
    ASSERT_TRUE(bottom->m_btnHint->Click());
    ASSERT_TRUE(guide->IsShown());
    TouchPointerData p{engine::Camera::Main().WorldToScreen({-2.0f, 3.0f})};
    root->touch->OnPointDown(&p);
    Frames(2);
    EXPECT_FALSE(guide->IsShown()) << "the player's own aim takes over";
    EXPECT_TRUE(HintLive()) << "a hint can be bought again for this aim";
    root->touch->OnPointUp(&p);
    ASSERT_EQ(Data::Play().m_state, GAME_STATE::SHOT);

    EXPECT_FALSE(HintLive());
    EXPECT_EQ(bottom->m_groupHint->alpha, 0.0f) << "it sits apart from the ready row but goes with it";
    EXPECT_FALSE(ComputeAimHint(*root->game).isValid);
    const int gems = Gems();
    EXPECT_FALSE(bottom->m_btnHint->Click());
    bottom->OnClickHint();
    EXPECT_EQ(Gems(), gems) << "nothing to hint at while the balls fly";
    EXPECT_FALSE(guide->IsShown());

    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    Frames(2);
    EXPECT_TRUE(HintLive()) << "the next aim offers it again";
}

TEST_F(UIIngameHintTest, TheDotsGoWhenTheShotStartsWithoutATouch) {
    OpenAtFirstAim(100);
    ASSERT_TRUE(bottom->m_btnHint->Click());
    ASSERT_TRUE(guide->IsShown());
    // A shot that did not pass through the touch area (the automatic player, a replay).
    Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    Frames(1);
    EXPECT_FALSE(guide->IsShown());
}

TEST_F(UIIngameHintTest, TheButtonNamesItselfAndItsPriceFromTheTables) {
    OpenAtFirstAim(100);
    EXPECT_EQ(bottom->m_textHintPrice->text, std::to_string(kPrice));
    for (LANGUAGE_TYPE language : {LANGUAGE_TYPE::EN, LANGUAGE_TYPE::KO, LANGUAGE_TYPE::AR, LANGUAGE_TYPE::RU}) {
        TranslateManager::Instance().SetLanguageData(language);
        Controller::Setting::m_eventChangeLanguage.Invoke();
        EXPECT_EQ(bottom->m_textHintLabel->text, TranslateManager::Instance().GetTranslateText("Ingame_Hint"));
        EXPECT_FALSE(bottom->m_textHintLabel->text.empty());
        const float room = bottom->m_textHintLabel->GetNode()->GetBehaviour<engine::UiRect>()->sizeDelta.x;
        EXPECT_LE(bottom->m_textHintLabel->PreferredWidth(), room + 0.5f) << "fits its button";
    }
}

}  // namespace
