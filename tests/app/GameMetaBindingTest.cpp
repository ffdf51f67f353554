#include <functional>

#include "app/GameMetaBinding.h"
#include "data/MetaFixture.h"
#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "game/balls/BallLook.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

class GameMetaBinding : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        std::string error;
        ASSERT_TRUE(Table::LoadData(&error)) << error;
        // index, size, extra balls, level, price
        Table::Ball::tableBalls = {{0, 1, 0, 0, 0}, {1, 3, 2, 0, 0}};
        Save::Load(ProfileInPlay().save);
        ProfileInPlay().Build();
        Controller::Init(ProfileInPlay());
        brickfall::BindIngameMeta(false);
        SaveLifecycle::Install(profile());
    }
    void TearDown() override {
        BallLook::SetSelected(0, 0);
        BallLook::SetExtraBalls(0, 0);
        IngameMeta::Get() = IngameMeta{};
        MetaFixture::TearDown();
    }
    static void EndLevel(GAME_STATE s) {
        Data::Play().m_state = s;
        Controller::Ingame::m_eventChangeGameState.Invoke({GAME_STATE::NONE, s});
        Data::Play().m_state = GAME_STATE::NONE;
    }
};

TEST_F(GameMetaBinding, TheGameDrawsTheSelectedSkinAndFollowsTheShop) {
    EXPECT_EQ(BallLook::SelectedIndex(), 0);
    EXPECT_EQ(BallLook::SelectedRadius(), 11);

    User().additiveBall = 4;
    EventCounter redraw(BallLook::ChangedEvent());
    Controller::Shop::SelectBall(ProfileInPlay(), 1);
    EXPECT_EQ(BallLook::SelectedIndex(), 1);
    EXPECT_EQ(BallLook::SelectedRadius(), 13);
    EXPECT_EQ(BallLook::AddBallCount(), 2);
    EXPECT_EQ(BallLook::AdditiveBall(), 4);
    EXPECT_GE(redraw.count, 1) << "balls already on the board must change their sprite";
}

TEST_F(GameMetaBinding, BindingAgainDoesNotDoubleTheSubscription) {
    brickfall::BindIngameMeta(false);
    EventCounter redraw(BallLook::ChangedEvent());
    Controller::Shop::SelectBall(ProfileInPlay(), 1);
    EXPECT_EQ(redraw.count, 1);
}

TEST_F(GameMetaBinding, AWonOrLostLevelReachesThePreferencesByTheEndOfItsFrame) {
    struct Case {
        const char* what;
        std::function<void()> end;
        bool saved;
    };
    const Case cases[] = {
        {"ready", [] { EndLevel(GAME_STATE::READY); }, false},
        {"lost", [] { EndLevel(GAME_STATE::DIE); }, true},
        // A win is saved by the game manager's clear step, once the win is recorded.
        {"won", [] { IngameMeta::Get().clearLevel(); }, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ProfileInPlay().SaveData());  // start-up's own changes written
        engine::Prefs::Get().DeleteKey("userData");
        User().gem = 1234;
        c.end();
        engine::HeadlessRunner::RunFrames(1);
        const std::string stored = engine::Prefs::Get().GetString("userData", "");
        EXPECT_EQ(stored.find("1234") != std::string::npos, c.saved) << c.what << ": " << stored;
    }
}

TEST_F(GameMetaBinding, AnItemUsedInPlayCountsOneAchievementEvent) {
    AchievementData* useItem =
        ProfileInPlay().data.achievement.GetAchievementData(static_cast<int>(ACHIEVEMENT_TYPE::USE_ITEM));
    ASSERT_NE(useItem, nullptr);
    Controller::Item::AddItem(ProfileInPlay(), static_cast<int>(ITEM_TYPE::REDUCE_HP), 2);
    const int& stock = ProfileInPlay().data.item.GetItemData(static_cast<int>(ITEM_TYPE::REDUCE_HP))->saveData->count;
    const int stockBefore = stock;
    const int before = useItem->saveData->achievementCount;
    IngameMeta::Get().useItem(ITEM_TYPE::REDUCE_HP, 1);
    EXPECT_EQ(useItem->saveData->achievementCount, before + 1);
    EXPECT_EQ(stock, stockBefore - 1);
}
