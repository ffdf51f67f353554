// The ball-skin carousel: the next skin rolls in, stays three seconds, and the table wraps round.

#include "data/Profile.h"
#include "engine/ui/Canvas.h"
#include "ui/ingame/notices/NoticesFixture.h"
#include "ui/ingame/notices/UIChangeBallEffect.h"

namespace {

class ChangeBallEffectTest : public NoticesFixture {
protected:
    UIChangeBallEffect* Place() {
        engine::Node* canvas = engine::SceneManager::Get().Current()->CreateNode("CarouselCanvas");
        canvas->AddBehaviour<engine::Canvas>();
        return UIChangeBallEffect::Create(*canvas);
    }
    static float Height(const engine::UiImage* image) {
        return image->GetNode()->GetBehaviour<engine::UiRect>()->sizeDelta.y;
    }
};

TEST_F(ChangeBallEffectTest, TheNextSkinIsTheFollowingRowOfTheBallTableOrTheFirst) {
    StartUpAndLoad("SceneLobby");
    const int last = static_cast<int>(ProfileInPlay().data.ball.ballDatas.size()) - 1;
    ASSERT_GT(last, 1);
    EXPECT_EQ(UIChangeBallEffect::NextIndex(0), 1);
    EXPECT_EQ(UIChangeBallEffect::NextIndex(last - 1), last);
    EXPECT_EQ(UIChangeBallEffect::NextIndex(last), 0);
}

TEST_F(ChangeBallEffectTest, EachSkinRollsInThenStaysThreeSecondsAndHidingStopsTheCarousel) {
    StartUpAndLoad("SceneLobby");
    UIChangeBallEffect* carousel = Place();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->m_imgBall->sprite, "balls/ball_0");
    EXPECT_FLOAT_EQ(Height(carousel->m_imgBall), UIChangeBallEffect::kBallHeight);
    EXPECT_EQ(carousel->m_imgBallDummy->sprite, "balls/ball_1") << "the next skin waits beside it";
    Frames(40);  // the change has played through
    EXPECT_EQ(carousel->ShownIndex(), 1);
    EXPECT_EQ(carousel->m_imgBall->sprite, "balls/ball_1");
    EXPECT_EQ(carousel->m_transRoot->LocalPosition().x, 0.0f);
    Frames(150);  // 2.5 s of the hold
    EXPECT_EQ(carousel->ShownIndex(), 1);
    Frames(60);
    EXPECT_EQ(carousel->ShownIndex(), 2);

    carousel->GetNode()->SetActive(false);
    EXPECT_FALSE(carousel->m_coroutineEffect.IsRunning());
    carousel->GetNode()->SetActive(true);
    EXPECT_EQ(carousel->m_imgBall->sprite, "balls/ball_0") << "shown again, it starts from the first skin";
}

}  // namespace
