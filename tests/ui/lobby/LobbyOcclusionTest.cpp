// The lobby drawn with occlusion is the lobby drawn in full, pixel for pixel: at rest, while its
// path is flung, and under a popup's translucent dim while the popup opens.
#include <gtest/gtest.h>

#include "engine/render/SoftwareTarget.h"
#include "engine/ui/UiScrollView.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/shell/UIPopupExit.h"

namespace {

class LobbyOcclusionTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        full.renderer->SetOcclusion(false);
        OpenLobby([] {});
    }
    void TearDown() override {
        UIManager::Instance().CloseAllPopup();
        LobbyFixture::TearDown();
    }
    // Steps and draws both targets `frames` times; the pixels that differed, summed.
    int StepAndDrawBoth(int frames, float scrollPerFrame = 0.0f) {
        int differing = 0;
        for (int i = 0; i < frames; ++i) {
            if (scrollPerFrame != 0.0f) {
                lobby->scroller->SetScrollOffset(lobby->scroller->ScrollOffset() + scrollPerFrame);
            }
            Frames(1);
            occluded.Draw();
            full.Draw();
            differing += occluded.DifferingPixels(full);
        }
        return differing;
    }
    SoftwareTarget occluded{720, 1280};
    SoftwareTarget full{720, 1280};
};

TEST_F(LobbyOcclusionTest, AtRestAndWhileFlungTheFrameIsTheSameAndTheBackgroundIsLeftOut) {
    EXPECT_EQ(StepAndDrawBoth(4), 0);
    EXPECT_TRUE(occluded.renderer->LastFrame().clearLeftOut);
    EXPECT_GT(occluded.renderer->LastFrame().fillPixelsLeftOut, 720 * 1280 / 2)
        << "the bars and the path cover most of the background";
    EXPECT_EQ(StepAndDrawBoth(12, 97.0f), 0);
    EXPECT_EQ(StepAndDrawBoth(12, -61.5f), 0) << "a fractional offset puts rows off the pixel grid";
}

TEST_F(LobbyOcclusionTest, UnderAPopupsDimWhileItOpensAndOnceOpen) {
    ASSERT_NE(UIManager::Instance().OpenPopup<UIPopupSetting>(), nullptr);
    EXPECT_EQ(StepAndDrawBoth(30), 0);
    UIManager::Instance().CloseAllPopup();
    ASSERT_NE(UIManager::Instance().OpenPopup<UIPopupExit>(0.5f), nullptr);
    EXPECT_EQ(StepAndDrawBoth(30), 0);
    EXPECT_GT(occluded.renderer->LastFrame().fillPixelsLeftOut, 0);
}

}  // namespace
