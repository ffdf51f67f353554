// What a popup holds while open is let go when it closes, by the popup base: its clicks, what it
// listens to and its pause. A closed popup that still heard an event used to refill itself behind
// the lobby; a reopened one must hear each event once, not once per opening.
#include "engine/app/Time.h"
#include "engine/core/Event.h"
#include "ui/shell/PopupFixture.h"

namespace shelltest {
namespace {

engine::Event g_settingChanged;

struct HoldingPopup : PopupBaseAnimation {
    static constexpr const char* kClassName = "HoldingPopup";
    void BindTemplate(engine::UiBinder& bind) override { panel = bind.Get<engine::UiButton>("Panel"); }
    void OnEnable() override {
        PopupBaseAnimation::OnEnable();
        Listen(g_settingChanged, [this] { ++heard; });
        PauseGame();
    }
    void AddButtonEvent() override {
        AddButton(panel, [this] { ++clicks; });
    }
    engine::UiButton* panel = nullptr;
    int heard = 0;
    int clicks = 0;
};

class PopupBaseTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Write(HoldingPopup::kClassName, kAnimatedTemplate);
    }
    void TearDown() override {
        g_settingChanged.Clear();
        PopupFixture::TearDown();
    }
    static float Scale() { return engine::Time::Get().timeScale; }
};

TEST_F(PopupBaseTest, AClosedPopupHearsNothingTakesNoClickAndLetsTheGameRunAndOnceReopenedHearsOnce) {
    auto* popup = Manager().OpenPopup<HoldingPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->panel, nullptr);
    OpenFully();
    EXPECT_EQ(Scale(), 0.0f);
    g_settingChanged.Invoke();
    popup->panel->Click();
    EXPECT_EQ(popup->heard, 1);
    EXPECT_EQ(popup->clicks, 1);

    Manager().ClosePopup(popup);
    EXPECT_EQ(Scale(), 1.0f) << "its pause went with it";
    g_settingChanged.Invoke();
    popup->panel->Click();
    EXPECT_EQ(popup->heard, 1) << "closed, it hears nothing";
    EXPECT_EQ(popup->clicks, 1) << "closed, its button is quiet";
    EXPECT_EQ(g_settingChanged.Count(), 0u);

    ASSERT_EQ(Manager().OpenPopup<HoldingPopup>(), popup) << "built once and kept";
    OpenFully();
    g_settingChanged.Invoke();
    popup->panel->Click();
    EXPECT_EQ(popup->heard, 2) << "reopened, it hears each event once";
    EXPECT_EQ(popup->clicks, 2);
    popup->Close();
    EXPECT_EQ(popup->clicks, 2);
    popup->panel->Click();
    EXPECT_EQ(popup->clicks, 2) << "quiet from the moment it starts closing";
}

}  // namespace
}  // namespace shelltest
