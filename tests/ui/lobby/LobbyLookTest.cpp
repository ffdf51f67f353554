// How the lobby's path looks to a player: the level to play opens mid-view and uncovered at every
// screen shape, locked, open, current and won levels are drawn apart, the level to play breathes,
// the road is lit where the player has been, the Balls button shows the ball in use, Arabic
// starts the path at the right, and the sky follows the chapter in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/board/SpriteManager.h"
#include "ui/lobby/LobbyBackdrop.h"
#include "ui/lobby/LobbyFixture.h"

namespace {

using engine::Rect;

Rect RectOf(const engine::Node* node) { return node->GetBehaviour<engine::UiRect>()->Computed(); }

bool WithinRect(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
           inner.YMax() <= outer.YMax() + kSlack;
}

bool RectsOverlap(const Rect& a, const Rect& b) {
    const Rect i = engine::Intersection(a, b);
    return i.width > 0.0f && i.height > 0.0f;
}

// The sprites a button shows now, the nodes under it included.
std::set<std::string> SpritesShown(const engine::Node& node) {
    std::set<std::string> out;
    if (!node.ActiveInHierarchy()) return out;
    if (const auto* image = node.GetBehaviour<engine::UiImage>(); image != nullptr && !image->sprite.empty())
        out.insert(image->sprite);
    for (const auto& child : node.Children()) {
        const std::set<std::string> more = SpritesShown(*child);
        out.insert(more.begin(), more.end());
    }
    return out;
}

int ActiveCount(const std::array<engine::Node*, 3>& nodes) {
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](engine::Node* n) { return n->ActiveSelf(); }));
}

class LobbyLookTest : public LobbyFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSafeInsets({});
        LobbyFixture::TearDown();
    }
    void Reopen() {
        TearDown();
        SetUp();
    }
    Rect Bar(const char* path) const { return RectOf(lobby->GetNode()->Find(path)); }
};

// On a first launch level 1 sat half under the bonus bar; every shape of screen, notch and
// gesture bar included, must show the level to play whole, in the middle of the path, and take a
// tap at its centre.
TEST_F(LobbyLookTest, TheLevelToPlayOpensMidViewWholeAndTappableAtEveryScreenShape) {
    struct Shape {
        int w, h;
        engine::Screen::Insets insets;
    };
    for (const Shape& s :
         {Shape{720, 1280, {}}, Shape{1080, 2400, {}}, Shape{1080, 2400, {100, 48, 0, 0}}, Shape{1536, 2048, {}}}) {
        for (int current : {1, 12, 500, 1000}) {
            SCOPED_TRACE(::testing::Message()
                         << s.w << "x" << s.h << " inset " << s.insets.top << " level " << current);
            engine::Screen::SetSize(s.w, s.h);
            engine::Screen::SetSafeInsets(s.insets);
            OpenLobby([current] { Progress(current); });
            UILevelItem* item = Item(current);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Look(), UILevelItem::LOOK::CURRENT);
            const Rect node = RectOf(item->GetNode());
            const Rect view = RectOf(lobby->scroller->GetNode());
            EXPECT_TRUE(WithinRect(node, view));
            EXPECT_TRUE(WithinRect(view, engine::Canvas::SafeBounds()));
            EXPECT_NEAR(node.Center().y, view.Center().y, 1.0f);
            for (const char* bar : {"Top", "Bottom", "Bonus"}) EXPECT_FALSE(RectsOverlap(node, Bar(bar))) << bar;
            const engine::Node* hit =
                engine::UiEventSystem::Get().HitTest(engine::Canvas::CanvasToScreen(node.Center()));
            EXPECT_EQ(hit, item->GetNode());
            Reopen();
        }
    }
}

TEST_F(LobbyLookTest, LockedOpenCurrentAndWonLevelsAreDrawnApart) {
    OpenLobby([] {
        Progress(12);
        ProfileInPlay().data.level.GetLevelData(3)->saveData->star = 3;
        ProfileInPlay().data.level.GetLevelData(4)->saveData->star = 1;
        ProfileInPlay().data.level.GetLevelData(13)->saveData->state =
            ToInt(LEVEL_STATE::OPEN);  // open, not the one to play
    });
    struct Case {
        int level;
        UILevelItem::LOOK look;
        const char* disc;
        bool padlock, glow;
        int stars, starSlots;
    };
    const Case cases[] = {
        {3, UILevelItem::LOOK::CLEARED, "ui/lobby_node_clear", false, false, 3, 3},
        {4, UILevelItem::LOOK::CLEARED, "ui/lobby_node_clear", false, false, 1, 3},
        {12, UILevelItem::LOOK::CURRENT, "ui/lobby_node_open", false, true, 0, 0},
        {13, UILevelItem::LOOK::OPEN, "ui/lobby_node_open", false, false, 0, 0},
        {14, UILevelItem::LOOK::LOCKED, "ui/lobby_node_locked", true, false, 0, 0},
        {15, UILevelItem::LOOK::LOCKED, "ui/lobby_node_locked", false, false, 0, 0},  // the gift instead
    };
    const std::set<std::string> discs = {"ui/lobby_node_clear", "ui/lobby_node_open", "ui/lobby_node_locked"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UILevelItem* item = Item(c.level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Look(), c.look);
        const std::set<std::string> shown = SpritesShown(*item->GetNode());
        std::vector<std::string> discsShown;
        std::set_intersection(shown.begin(), shown.end(), discs.begin(), discs.end(), std::back_inserter(discsShown));
        EXPECT_EQ(discsShown, std::vector<std::string>{c.disc}) << "one disc, the state's";
        EXPECT_EQ(shown.count("ui/lobby_padlock") == 1, c.padlock);
        EXPECT_EQ(item->m_objGlow->ActiveSelf(), c.glow);
        EXPECT_EQ(ActiveCount(item->m_arrayStars), c.stars);
        EXPECT_EQ(ActiveCount(item->m_arrayStarSlots), c.starSlots);
    }
}

// A row drawn after its neighbour covers whatever of the neighbour reaches into it, and the view
// clips at its edges: a won level's stars stay inside its own row, and whole in view with it.
TEST_F(LobbyLookTest, AWonLevelsStarsStayInsideItsOwnRowAndInView) {
    OpenLobby([] { Progress(12); });
    for (int level = 6; level <= 11; ++level) {
        SCOPED_TRACE(level);
        UILevelItem* item = Item(level);
        ASSERT_NE(item, nullptr);
        const Rect row = RectOf(Row(LobbyPath::RowOfLevel(1000, level))->GetNode());
        int shown = 0;
        for (const auto& stars : {item->m_arrayStars, item->m_arrayStarSlots}) {
            for (engine::Node* star : stars) {
                if (!star->ActiveInHierarchy()) continue;
                ++shown;
                EXPECT_TRUE(WithinRect(RectOf(star), row));
                EXPECT_TRUE(WithinRect(RectOf(star), RectOf(lobby->scroller->GetNode())));
            }
        }
        EXPECT_EQ(shown, 2 + 3) << "two stars won, three places for them";
    }
}

TEST_F(LobbyLookTest, TheLevelToPlayBreathesRoundItsDiscAndNoOtherDoes) {
    OpenLobby([] { Progress(12); });
    UILevelItem* item = Item(12);
    ASSERT_NE(item, nullptr);
    float low = 10.0f, high = 0.0f, lowAlpha = 1.0f, highAlpha = 0.0f;
    const int frames = static_cast<int>(UILevelItem::kPulsePeriodSec * 60.0f);
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        const float scale = item->m_objGlow->LocalScale().x;
        const float alpha = item->m_objGlow->GetBehaviour<engine::UiImage>()->color.a;
        low = std::min(low, scale);
        high = std::max(high, scale);
        lowAlpha = std::min(lowAlpha, alpha);
        highAlpha = std::max(highAlpha, alpha);
    }
    EXPECT_GT(high - low, 0.1f) << "it visibly breathes";
    EXPECT_GT(highAlpha - lowAlpha, 0.3f);
    EXPECT_GE(lowAlpha, 0.2f) << "never gone";
    EXPECT_FALSE(Item(11)->m_objGlow->ActiveInHierarchy());
    EXPECT_FALSE(Item(14)->m_objGlow->ActiveInHierarchy());
    // Gently: at its widest the halo stays inside the row's 140 units, where no other row draws.
    EXPECT_LE(high * item->m_objGlow->GetBehaviour<engine::UiRect>()->sizeDelta.y, LobbyPath::kRowHeight + 0.01f);
}

TEST_F(LobbyLookTest, TheRoadIsLitAsFarAsTheLevelToPlay) {
    OpenLobby([] { Progress(12); });
    // Row 197 runs 11 to 15 from the left: the road into 12 is travelled, the rest not yet.
    const UILevelScrollItem* row = Row(LobbyPath::RowOfLevel(1000, 12));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((std::vector<bool>{row->IsRoadLit(0), row->IsRoadLit(1), row->IsRoadLit(2), row->IsRoadLit(3)}),
              (std::vector<bool>{true, false, false, false}));
    const UILevelScrollItem* below = Row(LobbyPath::RowOfLevel(1000, 6));
    ASSERT_NE(below, nullptr);
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(below->IsRoadLit(slot)) << slot;
    const UILevelScrollItem* above = Row(LobbyPath::RowOfLevel(1000, 16));
    ASSERT_NE(above, nullptr);
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(above->IsRoadLit(slot)) << slot;
}

TEST_F(LobbyLookTest, TheBallsButtonShowsTheBallInUseAndFollowsAChange) {
    OpenLobby([] {});
    const BallData* selected = ProfileInPlay().data.ball.GetSelectBall();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(lobby->m_imgBall->sprite, SpriteManager::GetBallIcon(selected->index));
    BallData* other = nullptr;
    for (BallData& ball : ProfileInPlay().data.ball.ballDatas) {
        if (ball.index != selected->index && ball.saveData->state == ToInt(BALL_STATE::GET)) other = &ball;
    }
    ASSERT_NE(other, nullptr) << "a new player owns a second ball";
    Controller::Shop::SelectBall(ProfileInPlay(), other->index);
    EXPECT_EQ(lobby->m_imgBall->sprite, SpriteManager::GetBallIcon(other->index));
}

// An Arabic reader starts at the right: level 1 at the bottom right, the next row back from the
// left, and the play button ends the menu on the left.
TEST_F(LobbyLookTest, InArabicThePathAndTheMenuReadFromTheRight) {
    OpenLobby([] {
        TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::AR);
        Progress(7);
    });
    ASSERT_TRUE(LobbyRtl::IsRightToLeft());
    const auto x = [this](int level) { return RectOf(Item(level)->GetNode()).Center().x; };
    ASSERT_NE(Item(1), nullptr);
    ASSERT_NE(Item(10), nullptr);
    EXPECT_GT(x(1), x(2));
    EXPECT_GT(x(4), x(5));
    EXPECT_LT(x(6), x(7)) << "the second row comes back from the left";
    EXPECT_NEAR(x(5), x(6), 0.5f) << "and climbs where the first ended";
    EXPECT_EQ(Item(1)->m_textLevel->text, "1");
    EXPECT_LT(Bar("Play").Center().x, Bar("BtnShop").Center().x);
    // The road into level 7 (between the slots of 6 and 7) is travelled; on from 7 it is not.
    const UILevelScrollItem* row = Row(LobbyPath::RowOfLevel(1000, 7));
    EXPECT_TRUE(row->IsRoadLit(0));
    EXPECT_FALSE(row->IsRoadLit(1));
}

TEST_F(LobbyLookTest, TheSkyTakesTheLookOfTheChapterInViewAndTheHillsAndTheCupMarkTheEnds) {
    OpenLobby([] { Progress(12); });
    auto* backdrop = lobby->GetNode()->Find("Back")->GetBehaviour<LobbyBackdrop>();
    ASSERT_NE(backdrop, nullptr);
    const auto centre = [this](int level) {
        lobby->scroller->CentreRow(LobbyPath::RowOfLevel(1000, level));
        Frames(1);
        Layout();
    };
    const auto ground = [this] { return lobby->GetNode()->Find("Ground")->ActiveSelf(); };
    const auto summit = [this] { return lobby->GetNode()->Find("Summit")->ActiveSelf(); };
    centre(12);
    const engine::Color first = backdrop->SkyColour();
    EXPECT_TRUE(ground()) << "the hills under level 1 are in view";
    EXPECT_FALSE(summit());
    centre(75);
    const engine::Color second = backdrop->SkyColour();
    EXPECT_NE(second, first) << "levels 51 to 100 have a sky of their own";
    EXPECT_FALSE(ground());
    centre(30);
    EXPECT_EQ(backdrop->SkyColour(), first) << "back in the first chapter, its sky again";
    centre(1000);
    EXPECT_TRUE(summit()) << "the cup over the last level";
    const Rect cup = RectOf(lobby->GetNode()->Find("Summit"));
    EXPECT_GT(cup.y, RectOf(Item(1000)->GetNode()).YMax()) << "above it, not behind it";
    EXPECT_LT(cup.YMax(), Bar("Top").y) << "and wholly below the top bar";
}

}  // namespace
