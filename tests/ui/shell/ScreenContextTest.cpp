// Screens act on the profile the popup manager hands them, not on whichever is bound in play: a
// popup, a scene and a widget inside either all reach the manager's, follow it when another is put
// there (a film's sandbox), and a click changes that profile alone.
#include <gtest/gtest.h>

#include <functional>

#include "data/Profile.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/shell/ScreenContext.h"
#include "ui/shell/UIManager.h"

namespace {

// Opens the settings popup over the lobby. The tests then give the manager a second profile, a
// copy of the fixture's, and watch which of the two the screens use.
class ScreenContextTest : public LobbyFixture {
protected:
    void OpenSetting() {
        OpenLobby([] {});
        setting = UIManager::Instance().OpenPopup<UIPopupSetting>();
        ASSERT_NE(setting, nullptr);
        Frames(30);
    }
    void TearDown() override {
        // A test's sandbox is a local, already destroyed by now, so the manager must point at the
        // fixture's profile again before the screens are torn down. Exists() is asked first
        // because there may be no manager.
        if (UIManager::Exists()) UIManager::Instance().SetProfile(profile());
        LobbyFixture::TearDown();
    }
    static bool Sfx(const Profile& p) { return p.save.setting.saveSetting.EnableSFX; }

    UIPopupSetting* setting = nullptr;
};

TEST_F(ScreenContextTest, EveryScreenReachesTheManagersProfileAndFollowsItWhenAnotherIsPutThere) {
    OpenSetting();
    // The copy has the same contents, so the checks below compare addresses, not values.
    Profile sandbox(profile());
    ASSERT_NE(setting->m_btnSFX, nullptr);
    // Each reach looks the profile up anew when called. The lambdas spell out Profile& because a
    // deduced return type would drop the reference and yield a copy.
    const struct {
        const char* what;
        std::function<Profile&()> reach;
    } cases[] = {
        {"a popup", [this]() -> Profile& { return setting->PlayerProfile(); }},
        {"a scene", [this]() -> Profile& { return lobby->PlayerProfile(); }},
        {"a widget in a popup", [this]() -> Profile& { return ScreenProfile(*setting->m_btnSFX); }},
        {"a widget in a scene", [this]() -> Profile& { return ScreenProfile(*lobby->m_textShop); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(&c.reach(), &profile()) << "the one in play when the manager was made";
        UIManager::Instance().SetProfile(sandbox);
        EXPECT_EQ(&c.reach(), &sandbox) << "built before, it still follows the manager";
        // Put back so the next case also starts from the fixture's profile.
        UIManager::Instance().SetProfile(profile());
    }
}

TEST_F(ScreenContextTest, AClickChangesTheScreensProfileAndLeavesTheOneBoundInPlayAlone) {
    OpenSetting();
    Profile sandbox(profile());
    const bool sfx = Sfx(profile());
    ASSERT_EQ(&ProfileInPlay(), &profile());

    UIManager::Instance().SetProfile(sandbox);
    ASSERT_TRUE(setting->m_btnSFX->Click());
    EXPECT_EQ(Sfx(sandbox), !sfx);
    EXPECT_EQ(Sfx(profile()), sfx) << "the profile in play is not the screens'";
    EXPECT_TRUE(sandbox.HasUnsavedChanges());
    EXPECT_FALSE(profile().HasUnsavedChanges());

    UIManager::Instance().SetProfile(profile());
    // With sfx true at first, the first click left the sandbox false and the profile in play true.
    // This one must turn the latter false; a button that flipped a value of its own would set it
    // to true.
    ASSERT_TRUE(setting->m_btnSFX->Click());
    EXPECT_EQ(Sfx(profile()), !sfx);
    EXPECT_EQ(Sfx(sandbox), !sfx) << "the sandbox keeps what was done to it";
}

}  // namespace
