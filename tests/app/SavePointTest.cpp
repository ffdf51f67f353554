// Every mode prepares its start through PrepareStart, the window's intro included, so the save
// point stands in all of them: a frame that changed a document ends with one write, going to the
// background writes, and shutting down stops both. (The window once wrote only at quit while the
// shell's driver that had written on SaveNeeded was gone.)
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "data/MetaFixture.h"
#include "data/Profile.h"
#include "engine/app/AppEvents.h"
#include "engine/app/Engine.h"

class SavePointTest : public MetaFixture {};

TEST_F(SavePointTest, PreparingTheStartInstallsTheSavePointAndShuttingDownRemovesIt) {
    brickfall::CommandLine options;
    options.resDir = BRICKFALL_TEST_RES_DIR;
    brickfall::PrepareStart(options, false);
    Save::Load(ProfileInPlay().save);
    const int flushes = Prefs().flushCount;

    engine::HeadlessRunner::RunFrames(2);
    EXPECT_EQ(Prefs().flushCount, flushes) << "nothing changed";
    ProfileInPlay().save.userData.userSave.gem = 77;
    ProfileInPlay().MarkChanged();
    engine::HeadlessRunner::RunFrames(1);
    EXPECT_EQ(Prefs().flushCount, flushes + 1) << "the frame that changed it wrote";
    EXPECT_NE(Prefs().GetString("userData", "").find("\"gem\":77"), std::string::npos);
    engine::AppEvents::SaveNeeded().Invoke();
    EXPECT_EQ(Prefs().flushCount, flushes + 2) << "going to the background writes";

    EXPECT_TRUE(brickfall::ShutDownGame());
    EXPECT_EQ(Prefs().flushCount, flushes + 2) << "nothing left unsaved at quit";
    ProfileInPlay().MarkChanged();
    engine::HeadlessRunner::RunFrames(1);
    engine::AppEvents::SaveNeeded().Invoke();
    EXPECT_EQ(Prefs().flushCount, flushes + 2) << "no save point after the shutdown";
}
