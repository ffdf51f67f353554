// The continue offer after a death: the five gem prices in turn and then none, a refusal without
// the gems, one continue per answer however often it is tapped, the video's continue once, the
// timer's run-out to the result, a video left early keeping the offer and its timer, no button of
// the result under the offer's answers, and the video answer marked as every video button is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/Profile.h"
#include "engine/core/Random.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Drawables.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/effects/DeathBeatEffect.h"
#include "ui/ingame/end/EndPopupsFixture.h"
#include "ui/ingame/end/UIPopupContinue.h"
#include "ui/ingame/end/UIPopupResult.h"

namespace fs = std::filesystem;

namespace endtest {
namespace {

class UIPopupContinueTest : public EndPopupsFixture {
protected:
    UIPopupContinue* Die() {
        Controller::Ingame::ChangeState(GAME_STATE::DIE);
        return OpenedPopup<UIPopupContinue>();
    }
    // The continue's rows removal has run, the game is back to aiming and the offer has gone.
    static bool BackToReady() {
        return engine::HeadlessRunner::RunUntil(
            [] {
                return Data::Play().m_state == GAME_STATE::READY &&
                       UIManager::Instance().GetOpenPopup<UIPopupContinue>() == nullptr;
            },
            300);
    }
    static bool Shown(engine::UiButton* button) { return button->GetNode()->ActiveSelf(); }
};

TEST_F(UIPopupContinueTest, GemPricesStepUpAfterFiveTheVideoIsLeftThenDeathGoesToTheResult) {
    Play(5);
    SetGems(5000);
    int spent = 0;
    const std::pair<int, const char*> prices[] = {
        {200, "200"}, {300, "300"}, {400, "400"}, {500, "500"}, {1000, "1,000"}};
    for (const auto& [price, shown] : prices) {
        SCOPED_TRACE(price);
        auto* popup = Die();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_textGemPrice->text, shown);
        EXPECT_TRUE(Shown(popup->m_btnGem));
        popup->m_btnGem->Click();
        spent += price;
        EXPECT_EQ(Gems(), 5000 - spent);
        ASSERT_TRUE(BackToReady());
    }
    auto* popup = Die();
    ASSERT_NE(popup, nullptr) << "the video continue is still offered";
    EXPECT_FALSE(Shown(popup->m_btnGem)) << "no sixth gem price";
    EXPECT_TRUE(Shown(popup->m_btnAds));
    popup->m_btnAds->Click();
    video->Watch();
    ASSERT_TRUE(BackToReady());

    Controller::Ingame::ChangeState(GAME_STATE::DIE);
    EXPECT_NE(OpenedPopup<UIPopupResult>(), nullptr) << "the sixth death ends the game";
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupContinue>(), nullptr);
    EXPECT_EQ(Gems(), 5000 - 2400);
}

TEST_F(UIPopupContinueTest, ExactlyThePriceContinuesToZeroOneGemLessIsRefused) {
    struct Case {
        int gems;
        bool continues;
    };
    for (const Case c : {Case{200, true}, Case{199, false}, Case{0, false}}) {
        SCOPED_TRACE(c.gems);
        Play(5);
        SetGems(c.gems);
        auto* popup = Die();
        ASSERT_NE(popup, nullptr);
        popup->m_btnGem->Click();
        Frames(30);
        EXPECT_EQ(Gems(), c.continues ? 0 : c.gems);
        EXPECT_EQ(Data::Play().continueGemCount, c.continues ? 1 : 0);
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupContinue>() != nullptr, !c.continues);
        if (c.continues) EXPECT_TRUE(BackToReady());
        // A refusal sends the player to the gem shop, which stops the game's time until it closes.
        UIManager::Instance().CloseAllPopup();
        Frames(30);
        EXPECT_EQ(engine::Time::Get().timeScale, 1.0f) << "the shop's pause went with it";
    }
}

// The offer runs on game time: the gem shop opened over it (too few gems) stops the game's time,
// and with it the countdown, however long the player stays there.
TEST_F(UIPopupContinueTest, TheCountdownStandsStillWhileTheGemShopIsOverIt) {
    Play(5);
    SetGems(0);
    auto* popup = Die();
    ASSERT_NE(popup, nullptr);
    popup->m_btnGem->Click();  // too few gems: the shop opens over the offer
    Frames(30);
    ASSERT_FLOAT_EQ(engine::Time::Get().timeScale, 0.0f) << "the shop holds the game";
    const float left = popup->m_rectTimer->sizeDelta.x;
    Frames(60 * 15);  // longer than the whole countdown
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupContinue>(), popup) << "the offer did not run out";
    EXPECT_FLOAT_EQ(popup->m_rectTimer->sizeDelta.x, left);
    UIManager::Instance().CloseAllPopup();
    Frames(30);
    engine::Time::Get().timeScale = 1.0f;
}

TEST_F(UIPopupContinueTest, ADoubleTapPaysAndContinuesOnceAndTheSaveHoldsThePayment) {
    Play(5);
    SetGems(1000);
    RecordStates();
    auto* popup = Die();
    ASSERT_NE(popup, nullptr);
    popup->m_btnGem->Click();
    popup->m_btnGem->Click();
    popup->m_btnAds->Click();
    Frames(1);
    EXPECT_EQ(Gems(), 800);
    EXPECT_EQ(Data::Play().continueGemCount, 1);
    EXPECT_TRUE(video->shown.empty()) << "no video after the answer";
    ASSERT_TRUE(BackToReady());
    EXPECT_EQ(std::count(m_states->begin(), m_states->end(), GAME_STATE::RETRY), 1);

    const nlohmann::json saved =
        nlohmann::json::parse(engine::Prefs::Get().GetString("userData", "{}"), nullptr, false);
    EXPECT_EQ(saved.value("gem", -1), 800) << "saved the moment it was paid";
}

TEST_F(UIPopupContinueTest, TheVideoContinuesOnceASecondAfterItsReward) {
    Play(5);
    SetGems(0);
    RecordStates();
    auto* popup = Die();
    ASSERT_NE(popup, nullptr);
    popup->m_btnAds->Click();
    popup->m_btnAds->Click();
    EXPECT_EQ(video->shown.size(), 1u) << "one video for two taps";
    Frames(1);
    video->Watch();
    Frames(3);
    EXPECT_FALSE(Entered(GAME_STATE::RETRY)) << "the video has a second to go";
    Frames(60);
    EXPECT_TRUE(Entered(GAME_STATE::RETRY));
    EXPECT_FALSE(Data::Play().isEnableContinueAds);
    ASSERT_TRUE(BackToReady());

    popup = Die();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->m_btnAds)) << "the video continue is offered once a game";
}

TEST_F(UIPopupContinueTest, AVideoLeftEarlyKeepsTheOfferAndItsTimerWhichDeclinesToTheResult) {
    Play(5);
    SetGems(0);
    RecordStates();
    auto* popup = Die();
    ASSERT_NE(popup, nullptr);
    Frames(60);
    const float before = popup->ElapsedSec();
    EXPECT_GT(before, 0.9f);
    EXPECT_LT(popup->m_rectTimer->sizeDelta.x, UIPopupContinue::kTimerFullWidth);
    popup->m_btnAds->Click();
    Frames(2);
    video->Leave();
    Frames(60);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupContinue>(), popup) << "still offered";
    EXPECT_GT(popup->ElapsedSec(), before + 0.9f) << "and its time runs on";
    EXPECT_TRUE(Data::Play().isEnableContinueAds);

    const int level = Data::Play().level;
    ProfileInPlay().data.level.GetLevelData(level)->saveData->enableAdsSplash = false;
    engine::HeadlessRunner::RunUntil([] { return UIManager::Instance().GetOpenPopup<UIPopupContinue>() == nullptr; },
                                     60 * 12);
    EXPECT_GE(popup->ElapsedSec(), popup->m_maxTimer);
    EXPECT_EQ(popup->m_rectTimer->sizeDelta.x, UIPopupContinue::kTimerFullWidth) << "reset for the next death";
    EXPECT_NE(OpenedPopup<UIPopupResult>(), nullptr) << "ten seconds declined";
    EXPECT_FALSE(Entered(GAME_STATE::RETRY));
    EXPECT_TRUE(ProfileInPlay().data.level.GetLevelData(level)->saveData->enableAdsSplash)
        << "a splash is offered for a video";
}

TEST_F(UIPopupContinueTest, AVideoStillOnScreenHoldsTheTimerSoItCannotRunOutUnderIt) {
    Play(5);
    auto* popup = Die();
    ASSERT_NE(popup, nullptr);
    Frames(9 * 60);
    popup->m_btnAds->Click();
    Frames(3 * 60);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupResult>(), nullptr) << "not lost while watching";
    video->Watch();
    Frames(90);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupResult>(), nullptr);
    EXPECT_FALSE(Data::Play().isEnableContinueAds) << "the watched video continued";
}

TEST_F(UIPopupContinueTest, TheCloseButtonAndTheBackKeyDecline) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        Play(5);
        auto* popup = Die();
        ASSERT_NE(popup, nullptr);
        if (backKey) {
            ShellRoutes::AndroidBackKey();
        } else {
            popup->m_btnClose->Click();
        }
        EXPECT_NE(OpenedPopup<UIPopupResult>(), nullptr);
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupContinue>(), nullptr);
        UIManager::Instance().CloseAllPopup();
    }
}

}  // namespace
}  // namespace endtest

namespace endtest {
namespace {

// The store a kill left behind, opened as the next start opens it: the gems it then holds.
int GemsAtTheNextStart(const engine::MemoryPrefs& left) {
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefs>(left));
    Save::Fresh(ProfileInPlay().save);
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    Controller::User::RefundUndelivered(ProfileInPlay());
    ProfileInPlay().SaveIfChanged();  // the app's save point at the end of the first frame
    const nlohmann::json saved =
        nlohmann::json::parse(engine::Prefs::Get().GetString("userData", "{}"), nullptr, false);
    return saved.value("gem", -1);
}

// A continue paid with gems and killed 0.3 s later used to keep the gems with the game not resumed.
TEST_F(UIPopupContinueTest, AContinueKilledBeforeTheGameResumedIsRefundedAtTheNextStartAndOnlyThen) {
    struct Case {
        const char* what;
        bool resumed;  // the kill comes once the game is aiming again
        int gemsAtNextStart;
    };
    const Case cases[] = {
        {"killed during the continue", false, 1000},
        {"killed once the game is back to aiming", true, 800},
    };
    const fs::path folder = fs::temp_directory_path() / ("brickfall-continue-kill-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        Play(5);
        SetGems(1000);
        auto* popup = Die();
        ASSERT_NE(popup, nullptr);
        EXPECT_EXIT(
            {
                engine::Prefs::Install(std::make_unique<engine::FilePrefs>(folder.string()));
                popup->m_btnGem->Click();
                if (c.resumed) {
                    BackToReady();
                } else {
                    Frames(1);
                }
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        const auto left = engine::FilePrefs::CopyOf(folder.string());
        const nlohmann::json paid = nlohmann::json::parse(left->GetString("userData", "{}"), nullptr, false);
        EXPECT_EQ(paid.value("gem", -1), 800) << "the payment was saved before the kill";
        EXPECT_EQ(GemsAtTheNextStart(*left), c.gemsAtNextStart);
        EXPECT_FALSE(engine::Prefs::Get().HasKey("undeliveredGems")) << "a refund is paid once";
        Save::Fresh(ProfileInPlay().save);
        Save::Load(ProfileInPlay().save);
        ProfileInPlay().Build();
    }
    fs::remove_all(folder);
}

void CollectButtons(const engine::Node& node, std::vector<const engine::UiButton*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* b = node.GetBehaviour<engine::UiButton>()) out.push_back(b);
    for (const auto& c : node.Children()) CollectButtons(*c, out);
}

engine::Rect RectOf(const engine::Node* node) { return node->GetBehaviour<engine::UiRect>()->Computed(); }

// The ten seconds ran out under a finger on "200 gems", and the result's Retry sat exactly there:
// a late tap restarted the level.
TEST_F(UIPopupContinueTest, NoButtonOfTheResultLiesWhereTheOffersAnswersWere) {
    auto& meta = IngameMeta::Get();
    const auto canWatch = meta.canWatchLastShot;
    struct Case {
        int width, height;
        bool watch;
    };
    for (const Case c : {Case{720, 1280, false}, Case{720, 1280, true}, Case{1080, 2400, false}, Case{1080, 2400, true},
                         Case{1536, 2048, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.watch ? " watch" : ""));
        engine::Screen::SetSize(c.width, c.height);
        meta.canWatchLastShot = [watch = c.watch] { return watch; };
        Play(5);
        auto* offer = Die();
        ASSERT_NE(offer, nullptr);
        Layout();
        const engine::Rect answers[] = {RectOf(offer->m_btnGem->GetNode()), RectOf(offer->m_btnAds->GetNode())};
        offer->m_btnClose->Click();
        auto* result = OpenedPopup<UIPopupResult>();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(engine::HeadlessRunner::RunUntil([result] { return result->IsFinished(); }, 600));
        Layout();
        std::vector<const engine::UiButton*> buttons;
        CollectButtons(*result->GetNode(), buttons);
        EXPECT_GE(buttons.size(), 4u) << "retry, lobby, get gems and the bonus at least";
        for (const engine::Rect& answer : answers) ASSERT_GT(answer.width * answer.height, 0.0f) << "laid out";
        for (const engine::UiButton* b : buttons) {
            const engine::Rect r = RectOf(b->GetNode());
            for (const engine::Rect& answer : answers) {
                const engine::Rect shared = engine::Intersection(r, answer);
                EXPECT_TRUE(shared.width <= 0.0f || shared.height <= 0.0f)
                    << b->GetNode()->Name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
            }
        }
        UIManager::Instance().CloseAllPopup();
    }
    meta.canWatchLastShot = canWatch;
    engine::Screen::SetSize(720, 1280);
}

// The free video continue had no mark; the other video buttons had one.
TEST_F(UIPopupContinueTest, TheVideoAnswerCarriesTheMarkOfEveryVideoButton) {
    Play(5);
    auto* offer = Die();
    ASSERT_NE(offer, nullptr);
    const engine::Node* mark = offer->m_btnAds->GetNode()->Find("Video");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveInHierarchy());
    const std::string sprite = mark->GetBehaviour<engine::UiImage>()->sprite;
    // Every template draws a video's mark with the one sprite.
    for (const auto& file : fs::directory_iterator(fs::path(BRICKFALL_SOURCE_DIR) / "resources/Template")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto at = text.find("\"sprite\": \""); at != std::string::npos; at = text.find("\"sprite\": \"", at + 1)) {
            const auto start = at + std::string_view("\"sprite\": \"").size();
            const std::string name = text.substr(start, text.find('"', start) - start);
            if (name.find("video") != std::string::npos) EXPECT_EQ(name, sprite) << file.path().filename();
        }
    }
}

// A death had no beat: the offer covered the board in the frame the brick arrived.
TEST_F(UIPopupContinueTest, TheOfferWaitsForTheDeathBeatWhichLeavesTheBoardAndTheDrawsAsTheyWere) {
    Play(5);
    engine::Node* game = engine::SceneManager::Get().Current()->Find("Game");
    ASSERT_NE(game, nullptr);
    engine::Node* board = game->Find("Board");
    const engine::Node* band = game->Find("DeathBeat") != nullptr ? game->Find("DeathBeat")->Find("Band") : nullptr;
    ASSERT_NE(board, nullptr);
    ASSERT_NE(band, nullptr);
    const engine::Vec3 rest = board->LocalPosition();
    engine::Random draws = engine::Random::Game();
    Controller::Ingame::ChangeState(GAME_STATE::DIE);
    int frames = 0;
    float farthest = 0.0f;
    float brightest = 0.0f;
    while (UIManager::Instance().GetOpenPopup<UIPopupContinue>() == nullptr && frames < 120) {
        Frames(1);
        ++frames;
        farthest = std::max(farthest, std::abs(board->LocalPosition().x - rest.x));
        brightest = std::max(brightest, band->GetBehaviour<engine::FilledShape>()->color.a);
    }
    const int beatFrames = static_cast<int>(DeathBeatEffect::kBeatSec * 60.0f);
    EXPECT_GE(frames, beatFrames - 1) << "the offer waits for the beat";
    EXPECT_LE(frames, beatFrames + 3) << "and no longer";
    EXPECT_GT(farthest, DeathBeatEffect::kShakeWorld / 3) << "the board shook";
    EXPECT_LE(farthest, DeathBeatEffect::kShakeWorld) << "a little";
    EXPECT_GT(brightest, DeathBeatEffect::kFlashAlpha / 2) << "the death row flashed";
    EXPECT_EQ(band->GetBehaviour<engine::FilledShape>()->color.a, 0.0f);
    EXPECT_FALSE(band->ActiveSelf()) << "not drawn between beats";
    EXPECT_EQ(board->LocalPosition().x, rest.x) << "back in place";
    EXPECT_EQ(board->LocalPosition().y, rest.y);
    EXPECT_EQ(engine::Random::Game().NextU64(), draws.NextU64()) << "the beat drew no random number";
}

}  // namespace
}  // namespace endtest
