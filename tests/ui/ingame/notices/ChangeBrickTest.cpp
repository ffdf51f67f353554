// The brick-theme chooser: the free right from the pause popup sets a theme at once; without it
// only a rewarded video that pays sets it. The cards' marks follow the chosen theme: only the theme
// in use is framed, and a padlock marks only a theme that costs a video.

#include "data/Profile.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "ui/ingame/notices/NoticesFixture.h"
#include "ui/ingame/notices/UIChangeBrick.h"
#include "ui/ingame/notices/UIPopupChangeBrick.h"

namespace {

class ChangeBrickTest : public NoticesFixture {
protected:
    void TearDown() override {
        AdManager::Instance().Shutdown();
        NoticesFixture::TearDown();
    }
    UIPopupChangeBrick* Open(int arg, std::function<void()> onClose = {}) {
        PopupRequest request{"ChangeBrick", arg};
        request.onClose = std::move(onClose);
        if (!IngamePopupRoutes::Open(request)) return nullptr;
        OpenShipped();
        return UIManager::Instance().GetOpenPopup<UIPopupChangeBrick>();
    }
    // check, frame, video marker, shine, padlock, for each card in theme order.
    static std::string Marks(const UIPopupChangeBrick& popup) {
        std::string marks;
        for (const UIChangeBrick* card : popup.m_arrayBricks) {
            marks += card->m_objCheck->ActiveSelf() ? 'C' : '-';
            marks += card->m_objSelect->ActiveSelf() ? 'S' : '-';
            marks += card->m_objAds->ActiveSelf() ? 'A' : '-';
            marks += card->m_arrayShinyBricks[0]->ActiveSelf() ? '*' : '-';
            marks += card->m_arrayImgBricks.back()->GetNode()->ActiveSelf() ? 'L' : '-';
            marks += ' ';
        }
        return marks;
    }
    static BRICK_TYPE Chosen() { return Controller::Ingame::GetBrickType(); }
};

TEST_F(ChangeBrickTest, TheCardsShowEachThemesBricksNameAndColour) {
    StartGame(2);
    UIPopupChangeBrick* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_arrayBricks.size(), 3u);
    const char* names[] = {"Normal122", "Normal124", "Normal123"};
    for (int t = 0; t < 3; ++t) {
        const UIChangeBrick* card = popup->m_arrayBricks[static_cast<std::size_t>(t)];
        EXPECT_EQ(card->m_type, static_cast<BRICK_TYPE>(t));
        EXPECT_EQ(card->m_textTitle->text, Text(names[t]));
        const std::string palette = BrickPaletteName(static_cast<BRICK_TYPE>(t));
        EXPECT_EQ(card->m_arrayImgBricks[0]->sprite, "block/" + palette + "/brick_1_1");
        EXPECT_EQ(card->m_arrayImgBricks[8]->sprite, "block/" + palette + "/brick_9_1");
        EXPECT_EQ(card->m_arrayImgBricks[9]->sprite, "block/open_close_closed");
    }
    EXPECT_EQ(popup->m_arrayBricks[0]->m_textTitle->color, engine::Color::Hex(0x3AD0FF));
    EXPECT_EQ(popup->m_arrayBricks[2]->m_textTitle->color, engine::Color::Hex(0xF24957));
    Open(0);
    EXPECT_EQ(popup->m_arrayBricks.size(), 3u) << "the cards are made once";
}

TEST_F(ChangeBrickTest, WithTheFreeRightACardSetsItsThemeAtOnceAndEveryCardsMarksFollow) {
    StartGame(2);
    ASSERT_EQ(Chosen(), BRICK_TYPE::Cool);
    UIPopupChangeBrick* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Marks(*popup), "CS-*- ----- ----- ");
    int paletteChanges = 0;
    engine::Subscription watch(Controller::Ingame::m_eventChangeBrick, [&] { ++paletteChanges; });
    ASSERT_TRUE(popup->m_arrayBricks[2]->m_btnClick->Click());
    EXPECT_EQ(Chosen(), BRICK_TYPE::Passion);
    EXPECT_EQ(paletteChanges, 1);
    EXPECT_EQ(Marks(*popup), "----- ----- CS-*- ");
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveLocalData->brickType, static_cast<int>(BRICK_TYPE::Passion));
}

TEST_F(ChangeBrickTest, WithoutTheFreeRightOnlyAPaidVideoChangesTheTheme) {
    StartGame(2);
    Frames(10);  // the stand-in has loaded its first video
    DesktopVideoAds* ads = DesktopVideoAds::Current();
    ASSERT_NE(ads, nullptr);
    ads->SetVideoSeconds(1.0f);
    UIPopupChangeBrick* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Marks(*popup), "CS-*- --A-L --A-L ");

    ASSERT_TRUE(popup->m_arrayBricks[0]->m_btnClick->Click());
    Frames(3);
    EXPECT_FALSE(ads->IsPlaying()) << "the chosen theme costs no video";

    ASSERT_TRUE(popup->m_arrayBricks[1]->m_btnClick->Click());
    Frames(3);
    ASSERT_TRUE(ads->IsPlaying());
    EXPECT_EQ(Chosen(), BRICK_TYPE::Cool) << "nothing changes before the reward";
    ads->Close();
    Frames(120);
    EXPECT_EQ(Chosen(), BRICK_TYPE::Cool) << "a video closed early pays nothing";

    ASSERT_TRUE(popup->m_arrayBricks[2]->m_btnClick->Click());
    Frames(3);
    ASSERT_TRUE(ads->IsPlaying());
    Frames(120);
    EXPECT_EQ(Chosen(), BRICK_TYPE::Passion);
    EXPECT_EQ(Marks(*popup), "--A-L --A-L CS-*- ");
}

TEST_F(ChangeBrickTest, GoTheCloseButtonAndTheBackKeyCloseAndReturnToTheOpener) {
    StartGame(2);
    enum class Way { Go, CloseButton, BackKey };
    for (const Way way : {Way::Go, Way::CloseButton, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        int returned = 0;
        UIPopupChangeBrick* popup = Open(1, [&returned] { ++returned; });
        ASSERT_NE(popup, nullptr);
        if (way == Way::BackKey) {
            UIManager::Instance().AndroidBackKey();
        } else {
            ASSERT_NE(popup->m_btnClose, nullptr);
            ASSERT_TRUE((way == Way::Go ? popup->m_btnGo : popup->m_btnClose)->Click());
        }
        EXPECT_EQ(returned, 0) << "the opener hears it once the closing clip has ended";
        CloseShipped();
        EXPECT_EQ(returned, 1);
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupChangeBrick>(), nullptr);
    }
}

}  // namespace
