// The state machine end to end with a real board, a scripted ball side and instant effects.

#include "GameManagerFixture.h"

TEST_F(GameManagerTest, OneShotRunsFromInitToTheNextReady) {
    int scoreEvents = 0;
    engine::Subscription s(Controller::Ingame::m_eventChangeScore, [&] { ++scoreEvents; });
    StartAtFirst(kTwoRows);
    EXPECT_EQ(states, (std::vector<GAME_STATE>{GAME_STATE::INIT, GAME_STATE::FIRST_EFFECT, GAME_STATE::FIRST}));
    EXPECT_EQ(balls.Count("Init"), 1);
    EXPECT_EQ(balls.Count("SetFirst"), 1);
    EXPECT_GE(scoreEvents, 3);  // InitData's reset, then 100 and 0 at FIRST
    EXPECT_EQ(Data::Play().score, 0);
    EXPECT_EQ(analytics, std::vector<std::string>{"level_start"});
    ASSERT_NE(BrickAt(1, 5), nullptr);
    ASSERT_NE(BrickAt(1, 5)->brickItem, nullptr);

    Shoot();
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
    EXPECT_EQ(balls.Count("ShotBall"), 1);
    BrickAt(1, 5)->brickItem->Hit();
    balls.ArriveAll();
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::NEXT_ROUND);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    EXPECT_EQ(StatesSeen(GAME_STATE::CHECK), 1);
    EXPECT_EQ(BrickAt(1, 4)->hp, 2);
    EXPECT_EQ(BrickAt(1, 4)->prevHp, 2);
    EXPECT_EQ(balls.Count("SetNextRound"), 1);
    EXPECT_EQ(balls.Count("SetReady"), 1);
}

TEST_F(GameManagerTest, BombChainScoresWithTheRunningCombo) {
    StartAtFirst(R"({"h":20,"br":[
        {"x":2,"y":6,"hp":1,"t":0,"c":0,"e":0},{"x":3,"y":6,"hp":9,"t":0,"c":0,"e":0},
        {"x":4,"y":6,"hp":9,"t":0,"c":0},{"x":9,"y":9,"hp":9,"t":0,"c":0}]})");
    Shoot();
    BrickAt(2, 6)->brickItem->Hit();
    // Breaks in order (3,6)'s neighbour (4,6) first, then (3,6), then the first bomb: 10 + 20 + 30.
    EXPECT_EQ(Data::Play().score, 60);
    EXPECT_EQ(Data::Play().brickCombo, 3);
    EXPECT_EQ(effects.scores, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(effects.shown["Boom"], 2);
    EXPECT_EQ(balls.Count("RetrieveBall"), 0);
}

TEST_F(GameManagerTest, LastBrickBrokenByABombRecallsAtOnceAndTheLevelClears) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":6,"hp":1,"t":0,"c":0,"e":0},{"x":3,"y":6,"hp":9,"t":0,"c":0}]})");
    Shoot();
    BrickAt(2, 6)->brickItem->Hit();
    EXPECT_GE(balls.Count("RetrieveBall"), 1);
    EXPECT_EQ(StatesSeen(GAME_STATE::NEXT_ROUND), 1);  // the scripted recall reports arrival at once
    ASSERT_TRUE(RunUntilState(GAME_STATE::CLEAR));
    Frames(120);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(Popups("Result"), 1);
    EXPECT_EQ(StatesSeen(GAME_STATE::NEXT_ROUND), 1);
    EXPECT_EQ(analytics.back(), "level_complete");
}

TEST_F(GameManagerTest, ForcedClearInTheMiddleOfAShotSkipsTheAdvance) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":6,"hp":9,"t":0,"c":0},{"x":4,"y":8,"hp":9,"t":6,"c":0}]})");
    Shoot();
    EXPECT_TRUE(board->RemoveLastLine(false));
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::CLEAR);
    balls.ArriveAll();  // the last ball comes back after the clear
    Frames(120);
    EXPECT_EQ(StatesSeen(GAME_STATE::NEXT_ROUND), 0);
    EXPECT_EQ(StatesSeen(GAME_STATE::CHECK), 0);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::CLEAR);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(Popups("Result"), 1);
    EXPECT_FALSE(game->IsSpeedUpTimerRunning());
}

TEST_F(GameManagerTest, RetryThatRemovesTheLastBricksStaysInClear) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":4,"hp":9,"t":0,"c":0},{"x":2,"y":6,"hp":9,"t":0,"c":0},
        {"x":6,"y":9,"hp":9,"t":6,"c":0},{"x":8,"y":11,"hp":9,"t":6,"c":0}]})");
    Data::Play().m_state = GAME_STATE::DIE;
    Controller::Ingame::ChangeState(GAME_STATE::RETRY);
    ASSERT_TRUE(RunUntilState(GAME_STATE::CLEAR));
    // Both breakable rows went; the rows of unbreakable bricks stay; the level is won by force.
    EXPECT_EQ(At(2, 4), nullptr);
    EXPECT_EQ(At(2, 6), nullptr);
    EXPECT_NE(At(6, 9), nullptr);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::CLEAR);
    EXPECT_EQ(Sounds("BuffTouch"), 2);
    Frames(60);
    EXPECT_EQ(StatesSeen(GAME_STATE::READY), 0);  // the retry never sends a cleared game back to READY
}

TEST_F(GameManagerTest, RetryRemovesTheThreeLowestRowsAndNoMore) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":3,"hp":9,"t":0,"c":0},{"x":7,"y":4,"hp":9,"t":0,"c":0},
        {"x":2,"y":5,"hp":9,"t":6,"c":0},{"x":4,"y":6,"hp":9,"t":0,"c":0},{"x":4,"y":8,"hp":9,"t":0,"c":0}]})");
    Data::Play().m_state = GAME_STATE::DIE;
    Controller::Ingame::ChangeState(GAME_STATE::RETRY);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    EXPECT_EQ(At(2, 3), nullptr);
    EXPECT_EQ(At(7, 4), nullptr);
    EXPECT_EQ(At(4, 6), nullptr);
    EXPECT_NE(At(2, 5), nullptr);  // a row of unbreakable bricks is passed over
    EXPECT_NE(At(4, 8), nullptr);
    EXPECT_EQ(Sounds("BuffTouch"), 3);
    EXPECT_EQ(effects.shown["BlockForceExplosion"], 3);
}

TEST_F(GameManagerTest, RetryOnAShortBoardEndsInReadyAfterTheActualRemovalsOnly) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":4,"hp":9,"t":0,"c":0},{"x":3,"y":4,"hp":9,"t":0,"c":0},
        {"x":2,"y":14,"hp":9,"t":0,"c":0}]})");
    Data::Play().m_state = GAME_STATE::DIE;
    const double start = engine::Time::Get().time;
    Controller::Ingame::ChangeState(GAME_STATE::RETRY);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    const double took = engine::Time::Get().time - start;
    EXPECT_EQ(At(2, 4), nullptr);
    EXPECT_EQ(At(3, 4), nullptr);
    EXPECT_EQ(Sounds("BuffTouch"), 1);
    EXPECT_GE(took, 0.35 - 1e-6);  // 0.15 + one 0.2 wait
    EXPECT_LT(took, 0.55);         // not the 0.2 waits of the two attempts that removed nothing
}

TEST_F(GameManagerTest, ContinuesThenTheResultWhenEveryContinueIsUsed) {
    StartAtFirst(kTwoRows);
    IngameMeta::Get().setEnableAdsSplash = [this](bool on) { adsSplash = on; };
    // Five gem continues and the video continue: six deaths are offered a continue.
    for (int death = 1; death <= 6; ++death) {
        popups.clear();
        Controller::Ingame::ChangeState(GAME_STATE::DIE);
        ASSERT_EQ(Popups("Continue"), 1) << "death " << death;
        Controller::Ingame::Continue(death == 3);
    }
    EXPECT_EQ(Data::Play().continueGemCount, 5);
    EXPECT_FALSE(Data::Play().isEnableContinueAds);
    popups.clear();
    Controller::Ingame::ChangeState(GAME_STATE::DIE);
    EXPECT_EQ(Popups("Continue"), 0);
    EXPECT_EQ(Popups("Result"), 1);
    EXPECT_EQ(analytics.back(), "level_fail");
    EXPECT_TRUE(adsSplash);
}

TEST_F(GameManagerTest, FifthGemContinueLeavesTheVideoOffer) {
    StartAtFirst(kTwoRows);
    for (int i = 0; i < 5; ++i) Controller::Ingame::Continue(false);
    popups.clear();
    Controller::Ingame::ChangeState(GAME_STATE::DIE);
    EXPECT_EQ(Popups("Continue"), 1);
}

TEST_F(GameManagerTest, ABrickOnTheDeathLineAfterTheAdvanceKills) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":1,"hp":9,"t":0,"c":0},{"x":3,"y":2,"hp":9,"t":0,"c":0}]})");
    Shoot();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::DIE));
    EXPECT_EQ(Popups("Continue"), 1);
}

TEST_F(GameManagerTest, BuffDispatchByKind) {
    StartAtFirst(R"({"h":20,"br":[{"x":0,"y":10,"hp":9,"t":0,"c":0},{"x":5,"y":10,"hp":9,"t":0,"c":0}],
        "bu":[{"x":1,"y":6,"buff":12},{"x":5,"y":6,"buff":2},{"x":7,"y":6,"buff":10},{"x":9,"y":6,"buff":6}]})");
    Shoot();
    BuffAt(1, 6)->buffItem->Touch();
    EXPECT_EQ(Data::Play().addBallWithBuff, 4);
    EXPECT_EQ(balls.buffBalls, 4);
    EXPECT_EQ(At(1, 6), nullptr);
    BuffAt(5, 6)->buffItem->Touch();
    BuffAt(5, 6)->buffItem->Touch();
    EXPECT_EQ(BrickAt(5, 10)->hp, 7);
    EXPECT_EQ(Sounds("BuffTouch"), 1);  // the second touch came within 0.1 s
    EXPECT_EQ(effects.shown["BuffLaserFlash"], 2);
    BuffAt(7, 6)->buffItem->Touch();
    EXPECT_EQ(Data::Play().splashEnergyCount, 1);
    EXPECT_EQ(At(7, 6), nullptr);
    BuffAt(9, 6)->buffItem->Touch();
    EXPECT_EQ(Sounds("BrickImpact"), 1);
    EXPECT_TRUE(BuffAt(9, 6)->isCollision);
    game->RestoreStage();
    EXPECT_EQ(Data::Play().addBallWithBuff, 0);
    EXPECT_NE(BuffAt(1, 6), nullptr);
}

TEST_F(GameManagerTest, SplashNeedsFullEnergyAndEndsAtCheck) {
    StartAtFirst(kTwoRows);
    Controller::Ingame::SetSplash(Data::Play(), true, false);
    EXPECT_FALSE(Data::Play().enableSplash);
    Controller::Ingame::SetSplashEnergy(Data::Play(), 5);
    Controller::Ingame::AddSplashEnergy(Data::Play());
    EXPECT_EQ(Data::Play().splashEnergyCount, 5);
    Controller::Ingame::SetSplash(Data::Play(), true, false);
    EXPECT_TRUE(Data::Play().enableSplash);
    EXPECT_EQ(Data::Play().splashEnergyCount, 0);
    Shoot();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    EXPECT_FALSE(Data::Play().enableSplash);
}

TEST_F(GameManagerTest, SpeedUpAfterFiveSecondsThenTheRetrieveHint) {
    WriteLevel(1, kTwoRows);
    engine::Node* ui = TestScene().CreateNode("Ui");
    engine::Node* speed = ui->CreateChild("SpeedUp");
    engine::Node* hint = ui->CreateChild("Hint");
    StartGame();
    game->SetDisplayObjects(nullptr, nullptr, speed, hint);
    ASSERT_TRUE(RunUntilState(GAME_STATE::FIRST));
    Shoot();
    EXPECT_FALSE(speed->ActiveSelf());
    Frames(295);
    EXPECT_EQ(balls.Count("SpeedUp"), 0);
    Frames(10);
    EXPECT_EQ(balls.Count("SpeedUp"), 1);
    EXPECT_TRUE(speed->ActiveSelf());
    EXPECT_FALSE(hint->ActiveSelf());
    Frames(610);
    EXPECT_TRUE(hint->ActiveSelf());
    balls.ArriveAll();
    EXPECT_FALSE(speed->ActiveSelf());
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(GameManagerTest, AimBelowTheLimitCancelsTheShot) {
    StartAtFirst(kTwoRows);
    game->OnPointDown({0, 1, 0});
    EXPECT_TRUE(balls.directionLineActive);
    game->OnDrag({0, -5.01f, 0});
    EXPECT_FALSE(balls.directionLineActive);
    game->OnPointUp({0, -5.01f, 0});
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::FIRST);
    game->OnPointUp({0, -5.0f, 0});
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
    game->OnPointDown({0, 1, 0});  // no aiming while the balls fly
    EXPECT_FALSE(balls.directionLineActive);
}

TEST_F(GameManagerTest, DoubleArrivalReportAdvancesOnce) {
    StartAtFirst(kTwoRows);
    Shoot();
    balls.ArriveAll();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    Frames(60);
    EXPECT_EQ(StatesSeen(GAME_STATE::NEXT_ROUND), 1);
    EXPECT_EQ(balls.Count("SetNextRound"), 1);
    EXPECT_NE(BrickAt(1, 4), nullptr);
}

TEST_F(GameManagerTest, InvalidMapRefusesTheLevelWithoutStartingTheBoard) {
    int refused = 0;
    IngameMeta::Get().levelRefused = [&](int) { ++refused; };
    WriteLevel(1, R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":99}]})");
    StartGame();
    Frames(120);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::INIT);
    EXPECT_EQ(balls.Count("SetFirst"), 0);
}

TEST_F(GameManagerTest, DeflectorAnglesSwingAndTurn) {
    StartAtFirst(kTwoRows);
    const float turnStart = Data::Play().random360;
    float lo = 0, hi = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        lo = std::min(lo, Data::Play().random90);
        hi = std::max(hi, Data::Play().random90);
    }
    EXPECT_LT(lo, -44.0f);
    EXPECT_GT(hi, 44.0f);
    EXPECT_GT(lo, -47.0f);
    EXPECT_LT(hi, 47.0f);
    EXPECT_NEAR(Data::Play().random360, turnStart - 720.0f, 5.0f);
}

TEST_F(GameManagerTest, FirstLevelShowsTheAimHintUntilTheFirstTouch) {
    WriteLevel(1, kTwoRows);
    engine::Node* hint = TestScene().CreateNode("AimGuide");
    hint->SetActive(false);
    StartGame();
    game->SetDisplayObjects(hint, nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilState(GAME_STATE::FIRST));
    EXPECT_TRUE(hint->ActiveSelf());
    game->OnPointDown({0, 1, 0});
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(GameManagerTest, LevelIsCappedAtTheLastLevel) {
    IngameMeta::Get().lastLevel = [] { return 30; };
    Controller::Ingame::SetLevel(Data::Play(), 31);
    EXPECT_EQ(Data::Play().level, 30);
    Controller::Ingame::SetLevel(Data::Play(), 7);
    EXPECT_EQ(Data::Play().level, 7);
}

TEST_F(GameManagerTest, LeavingTheSceneMidAdvanceIsSafe) {
    StartAtFirst(R"({"h":20,"br":[{"x":1,"y":5,"hp":3,"t":0,"c":0}],"bu":[{"x":4,"y":6,"buff":6}]})");
    Shoot();
    BuffAt(4, 6)->buffItem->Touch();
    balls.ArriveAll();
    // The touched deflector fades while the advance waits on it.
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return board->IsAdvancing(); }, 60));
    TestScene().Find("Game")->Destroy();
    Frames(60);
    EXPECT_EQ(StatesSeen(GAME_STATE::CHECK), 0);
}
