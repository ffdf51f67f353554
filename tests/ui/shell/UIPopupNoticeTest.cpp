// The shipped notice, exit question and gem counter on their own templates.

#include "data/Profile.h"
#include "engine/app/AppEvents.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/shell/PopupFixture.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIPopupExit.h"
#include "ui/shell/UIPopupNotice.h"

namespace shelltest {
namespace {

class UIPopupNoticeTest : public PopupFixture {
protected:
    UIPopupNotice* OpenNotice(bool isOK, std::vector<std::string>& ran) {
        auto* notice = Manager().OpenPopup<UIPopupNotice>(0.9f, true, true);
        EXPECT_NE(notice, nullptr);
        if (notice == nullptr) return nullptr;
        const auto mark = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
        notice->SetData(isOK, "Title", "Contents", mark("yes"), mark("no"), mark("ok"), mark("close"));
        OpenShipped();
        return notice;
    }
};

TEST_F(UIPopupNoticeTest, BackKeyRunsOnlyTheCloseActionAndButtonsOnlyTheirOwn) {
    std::vector<std::string> ran;
    auto* notice = OpenNotice(false, ran);
    ASSERT_NE(notice, nullptr);
    Manager().AndroidBackKey();
    Frames(20);
    EXPECT_EQ(ran, std::vector<std::string>{"close"});
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), nullptr);

    struct Case {
        bool isOK;
        engine::UiButton* UIPopupNotice::*button;
        const char* action;
    };
    const Case cases[] = {{false, &UIPopupNotice::m_btnYes, "yes"},
                          {false, &UIPopupNotice::m_btnNo, "no"},
                          {true, &UIPopupNotice::m_btnOK, "ok"}};
    for (const auto& c : cases) {
        ran.clear();
        notice = OpenNotice(c.isOK, ran);
        ASSERT_TRUE((notice->*c.button)->GetNode()->ActiveInHierarchy()) << c.action;
        EXPECT_TRUE((notice->*c.button)->Click());
        EXPECT_TRUE(ran.empty()) << "the answer waits for the close";
        Frames(20);
        EXPECT_EQ(ran, std::vector<std::string>{c.action});
    }
}

TEST_F(UIPopupNoticeTest, ButtonsShownMatchTheKindAndEmptyCaptionsTakeTheUsualWords) {
    std::vector<std::string> ran;
    auto* notice = OpenNotice(true, ran);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->m_btnOK->GetNode()->ActiveSelf());
    EXPECT_FALSE(notice->m_btnYes->GetNode()->ActiveSelf());
    EXPECT_FALSE(notice->m_btnNo->GetNode()->ActiveSelf());
    EXPECT_EQ(notice->m_textTitle->text, "Title");
    EXPECT_EQ(notice->m_textContents->text, "Contents");
    // No table is loaded here, so the fallback shows as its key.
    EXPECT_EQ(notice->m_textOK->text, TranslateManager::Instance().GetTranslateText("Normal09"));
    notice->SetData(false, "T", "C", {}, {}, {}, {}, "Sure", "", "");
    EXPECT_EQ(notice->m_textYes->text, "Sure");
    EXPECT_EQ(notice->m_textNo->text, TranslateManager::Instance().GetTranslateText("Normal12"));
    EXPECT_NE(notice->m_uiGem, nullptr) << "its gem counter is made when it first opens";
}

TEST_F(UIPopupNoticeTest, ButtonsDoNothingBeforeTheOpeningClipEnds) {
    std::vector<std::string> ran;
    auto* notice = Manager().OpenPopup<UIPopupNotice>();
    notice->SetData(true, "T", "C", {}, {}, [&ran] { ran.push_back("ok"); }, {});
    EXPECT_FALSE(notice->m_btnOK->Click());
    OpenShipped();
    EXPECT_TRUE(notice->m_btnOK->Click());
}

TEST_F(UIPopupNoticeTest, ExitQuestionAsksToQuitOnYesAndClosesOnNoOrBack) {
    int quits = 0;
    engine::AppEvents::QuitAsked().Subscribe([&quits] { ++quits; });
    auto* exitPopup = Manager().OpenPopup<UIPopupExit>();
    ASSERT_NE(exitPopup, nullptr);
    OpenShipped();
    Manager().AndroidBackKey();
    Frames(20);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), nullptr);
    EXPECT_EQ(quits, 0);
    Manager().OpenPopup<UIPopupExit>();
    OpenShipped();
    EXPECT_TRUE(exitPopup->m_btnYes->Click());
    EXPECT_EQ(quits, 1);
    engine::AppEvents::QuitAsked().Clear();
}

TEST_F(UIPopupNoticeTest, GemCounterShowsItsBackButtonOnlyWithAnAction) {
    auto* notice = Manager().OpenPopup<UIPopupNotice>();
    ASSERT_NE(notice->m_uiGem, nullptr);
    UIGem* gem = notice->m_uiGem;
    EXPECT_FALSE(gem->m_btnBack->GetNode()->ActiveSelf());
    int backs = 0;
    gem->SetBackEvent([&backs] { ++backs; });
    EXPECT_TRUE(gem->m_btnBack->GetNode()->ActiveSelf());
    EXPECT_TRUE(gem->m_btnBack->Click());
    EXPECT_EQ(backs, 1);
    gem->SetBackEvent({});
    EXPECT_FALSE(gem->m_btnBack->GetNode()->ActiveSelf());
    EXPECT_EQ(gem->GetGemIconTrans()->Name(), "GemIcon");
}

TEST_F(UIPopupNoticeTest, GemCounterFollowsTheGemEventOnlyWhileShown) {
    SaveUserData user;
    user.gem = 5;
    SaveUserData* const saved = ProfileInPlay().data.user.userData.saveData;
    ProfileInPlay().data.user.userData.saveData = &user;
    auto* notice = Manager().OpenPopup<UIPopupNotice>();
    engine::UiText* count = notice->m_uiGem->m_textGemCount;
    EXPECT_EQ(count->text, "5");
    user.gem = 1250;
    Controller::User::m_eventChangeGem.Invoke({});
    EXPECT_EQ(count->text, "1,250") << "grouped as the language writes it, as in the HUD";
    Manager().ClosePopup(notice);
    user.gem = 3;
    Controller::User::m_eventChangeGem.Invoke({});
    EXPECT_EQ(count->text, "1,250") << "a hidden counter does not listen";
    Manager().OpenPopup<UIPopupNotice>();
    EXPECT_EQ(count->text, "3") << "and catches up when shown again";
    ProfileInPlay().data.user.userData.saveData = saved;
}

}  // namespace
}  // namespace shelltest
