// A game killed with SIGKILL at random moments after the player paid for a continue or claimed
// the daily bonus, many times: at the next start every payment is either delivered or given
// back, and every claim either kept or still waiting, never lost and never paid twice.
// Run with: ctest -L soak -R PurchaseKillSoak (BRICKFALL_KILLS sets the kills of each, default 100).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "data/Profile.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/Controller.h"
#include "ui/ingame/end/EndPopupsFixture.h"
#include "ui/ingame/end/UIPopupContinue.h"
#include "ui/rewards/UIPopupDailyBonus.h"

namespace fs = std::filesystem;

namespace {

int Kills() {
    const char* env = std::getenv("BRICKFALL_KILLS");
    return env != nullptr ? std::atoi(env) : 100;
}

// Runs `act` in a copy of this process on a file store in `folder` and kills the copy after
// `frames` frames; the copy's last word (`say`, read just before the kill) comes back.
char KilledAfter(const fs::path& folder, int frames, const std::function<void()>& act,
                 const std::function<char()>& say) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return '?';
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFd[0]);
        engine::Prefs::Install(std::make_unique<engine::FilePrefs>(folder.string()));
        ProfileInPlay().SaveData();  // the store holds the game as it stood before the press
        act();
        engine::HeadlessRunner::RunUntil([] { return false; }, frames);
        const char word = say();
        if (::write(pipeFd[1], &word, 1) != 1) ::_exit(2);
        std::raise(SIGKILL);
        ::_exit(3);
    }
    ::close(pipeFd[1]);
    char word = '?';
    if (::read(pipeFd[0], &word, 1) != 1) word = '?';
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? word : '?';
}

// The store a kill left, opened as the next start opens it.
void NextStart(const fs::path& folder) {
    engine::Prefs::Install(engine::FilePrefs::CopyOf(folder.string()));
    Save::Fresh(ProfileInPlay().save);
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    Controller::Init(ProfileInPlay());
}

int OwnedGems() {
    return ProfileInPlay().data.user.userData.saveData->gem + ProfileInPlay().data.user.userData.saveData->prevGem;
}

class PurchaseKillSoak : public endtest::EndPopupsFixture {
protected:
    void SetUp() override {
        EndPopupsFixture::SetUp();
        m_folder = fs::temp_directory_path() / ("brickfall-purchase-soak-" + std::to_string(::getpid()));
    }
    void TearDown() override {
        fs::remove_all(m_folder);
        EndPopupsFixture::TearDown();
    }
    fs::path m_folder;
    std::mt19937 m_random{20270104};
};

}  // namespace

TEST_F(PurchaseKillSoak, AContinueKilledAnyMomentAfterPayingIsDeliveredOrGivenBack) {
    int kills = 0, duringContinue = 0, refunded = 0, kept = 0, wrong = 0;
    for (int i = 0; i < Kills(); ++i) {
        fs::remove_all(m_folder);
        Play(5);
        SetGems(1000);
        Controller::Ingame::ChangeState(GAME_STATE::DIE);
        auto* popup = OpenedPopup<UIPopupContinue>();
        ASSERT_NE(popup, nullptr);
        // The continue takes some 45 frames to give the game back; the kills spread over twice that.
        const int frames = static_cast<int>(m_random() % 90);
        const char word = KilledAfter(
            m_folder, frames, [popup] { popup->m_btnGem->Click(); },
            [] { return Data::Play().m_state == GAME_STATE::RETRY ? 'P' : 'R'; });
        ASSERT_NE(word, '?') << "the copy did not die by the kill";
        ++kills;
        duringContinue += word == 'P' ? 1 : 0;
        NextStart(m_folder);
        const int gems = ProfileInPlay().data.user.userData.saveData->gem;
        refunded += gems == 1000 ? 1 : 0;
        kept += gems == 800 ? 1 : 0;
        const int wanted = word == 'P' ? 1000 : 800;
        wrong += gems == wanted ? 0 : 1;
        EXPECT_EQ(gems, wanted) << "killed " << frames << " frames after paying";
        EXPECT_FALSE(engine::Prefs::Get().HasKey("undeliveredGems"));
        engine::Prefs::Reset();
        Save::Fresh(ProfileInPlay().save);
        Save::Load(ProfileInPlay().save);
        ProfileInPlay().Build();
    }
    std::printf(
        "continue kill soak: %d kills, %d during the continue, %d refunded, %d delivered and kept, "
        "%d wrong\n",
        kills, duringContinue, refunded, kept, wrong);
}

TEST_F(PurchaseKillSoak, ADailyBonusClaimKilledAnyMomentIsKeptOrStillWaiting) {
    int kills = 0, claimedBeforeKill = 0, stillWaiting = 0, wrong = 0;
    const int slotGems = ProfileInPlay().data.dailyBonus.GetDailyBonusReward(0)->count;
    for (int i = 0; i < Kills(); ++i) {
        fs::remove_all(m_folder);
        UIManager::Instance().CloseAllPopup();
        ProfileInPlay().data.user.userData.saveData->gem = 0;
        ProfileInPlay().data.user.userData.saveData->prevGem = 0;
        ProfileInPlay().data.dailyBonus.dailyBonusData.saveData->enableReward = true;
        ProfileInPlay().data.dailyBonus.dailyBonusData.saveData->nextReward = 0;
        ASSERT_TRUE(UIPopupDailyBonus::OpenIfBonusWaiting());
        Frames(30);
        auto* bonus = UIManager::Instance().GetOpenPopup<UIPopupDailyBonus>();
        ASSERT_NE(bonus, nullptr);
        const int frames = static_cast<int>(m_random() % 120);
        const char word = KilledAfter(
            m_folder, frames, [bonus] { bonus->m_btnReceive->Click(); },
            [] { return ProfileInPlay().data.dailyBonus.dailyBonusData.saveData->enableReward ? 'W' : 'C'; });
        ASSERT_NE(word, '?');
        ++kills;
        claimedBeforeKill += word == 'C' ? 1 : 0;
        // The next start is on the same day: no new bonus, only what the kill left.
        engine::Prefs::Install(engine::FilePrefs::CopyOf(m_folder.string()));
        Save::Fresh(ProfileInPlay().save);
        Save::Load(ProfileInPlay().save);
        ProfileInPlay().Build();
        const bool waiting = ProfileInPlay().data.dailyBonus.dailyBonusData.saveData->enableReward;
        stillWaiting += waiting ? 1 : 0;
        const bool right = waiting ? OwnedGems() == 0 : OwnedGems() == slotGems;
        wrong += right ? 0 : 1;
        EXPECT_TRUE(right) << "killed " << frames << " frames after the claim: gems " << OwnedGems()
                           << (waiting ? ", bonus still waiting" : ", bonus claimed");
        EXPECT_EQ(waiting, word == 'W') << "the claim is saved the moment it pays";
        engine::Prefs::Reset();
        Save::Fresh(ProfileInPlay().save);
        Save::Load(ProfileInPlay().save);
        ProfileInPlay().Build();
    }
    std::printf("claim kill soak: %d kills, %d after the claim was paid, %d with the bonus still waiting, %d wrong\n",
                kills, claimedBeforeKill, stillWaiting, wrong);
}
