#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/AdsCounter.h"
#include "rules/Controller.h"

namespace Controller::Shop {
namespace {
SaveLocalUserData* Local() { return ProfileInPlay().data.user.userData.saveLocalData; }
}  // namespace

void Init() {
    CheckAdsRewardTime();
    CheckPopupAdsRewardTime();
    CheckOpenBall();
    CheckGetAndSelect();
}

void CheckOpenBall() {
    const LevelData* last = ProfileInPlay().data.level.GetLastClearLevelData();
    const int progress = last ? last->level : 1;
    for (auto& ball : ProfileInPlay().data.ball.ballDatas) {
        SaveBall& save = *ball.saveData;
        if (save.state == ToInt(BALL_STATE::OPEN) && ball.price == 0) {
            save.state = ToInt(BALL_STATE::GET);
            ProfileInPlay().MarkChanged();
        } else if (save.state == ToInt(BALL_STATE::CLOSE) && progress >= ball.openLevel) {
            save.state = ball.price == 0 ? ToInt(BALL_STATE::GET) : ToInt(BALL_STATE::OPEN);
            ProfileInPlay().MarkChanged();
            ball.isNewOpenBall = true;
            ProfileInPlay().data.ball.isNewOpenBall = true;
            if (ball.openLevel > 0) {
                ProfileInPlay().data.ball.isEnableOpenBall = true;
                ProfileInPlay().data.ball.listOpenBalls.push_back(ball.index);
            }
            m_eventChangeNewBallAlert.Invoke();
        }
    }
}

void ShowNewOpenBall() {
    for (auto& ball : ProfileInPlay().data.ball.ballDatas) ball.isNewOpenBall = false;
    ProfileInPlay().data.ball.isNewOpenBall = false;
    m_eventChangeNewBallAlert.Invoke();
}

void BuyBall(int index) {
    BallData* ball = ProfileInPlay().data.ball.GetBallData(index);
    if (ball && ball->saveData->state == ToInt(BALL_STATE::OPEN)) {
        ball->isNewOpenBall = false;
        ball->saveData->state = ToInt(BALL_STATE::GET);
        ProfileInPlay().MarkChanged();
    }
    m_eventChangeNewBallAlert.Invoke();
}

// Only an owned ball can be selected; any other index leaves the selection as it was.
void SelectBall(int index) {
    BallData* chosen = ProfileInPlay().data.ball.GetBallData(index);
    if (!chosen || chosen->saveData->state != ToInt(BALL_STATE::GET)) return;
    for (auto& ball : ProfileInPlay().data.ball.ballDatas) ball.saveData->isSelect = false;
    chosen->saveData->isSelect = true;
    ProfileInPlay().MarkChanged();
    m_eventChangeBall.Invoke();
}

void CheckGetAndSelect() {
    bool selected = false;
    for (auto& ball : ProfileInPlay().data.ball.ballDatas) {
        // A selection of a ball not owned (a damaged save) is dropped as well.
        if (ball.saveData->isSelect && (selected || ball.saveData->state != ToInt(BALL_STATE::GET))) {
            ball.saveData->isSelect = false;
            ProfileInPlay().MarkChanged();
        }
        selected = selected || ball.saveData->isSelect;
    }
    if (selected) return;
    for (auto& ball : ProfileInPlay().data.ball.ballDatas) {
        if (ball.saveData->state == ToInt(BALL_STATE::GET)) {
            ball.saveData->isSelect = true;
            ProfileInPlay().MarkChanged();
            return;
        }
    }
}

void CheckAdsRewardTime() {
    if (Local() && AdsCounter::Refill(ProfileInPlay().data.user.shopAdsRewardCount, Local()->shopAdsRewardTime)) {
        m_eventChangeShopAdsRewardCount.Invoke();
    }
}

void ShowAdsReward() {
    if (Local() && AdsCounter::Spend(ProfileInPlay().data.user.shopAdsRewardCount, Local()->shopAdsRewardTime)) {
        ProfileInPlay().MarkChanged();
        m_eventChangeShopAdsRewardCount.Invoke();
    }
}

void CheckPopupAdsRewardTime() {
    if (Local()) AdsCounter::Refill(ProfileInPlay().data.user.shopPopupAdsRewardCount, Local()->shopPopupAdsRewardTime);
}

void ShowPopupAdsReward() {
    if (Local() &&
        AdsCounter::Spend(ProfileInPlay().data.user.shopPopupAdsRewardCount, Local()->shopPopupAdsRewardTime)) {
        ProfileInPlay().MarkChanged();
    }
}

}  // namespace Controller::Shop
