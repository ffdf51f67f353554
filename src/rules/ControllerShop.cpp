#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/AdsCounter.h"
#include "rules/Controller.h"

namespace Controller::Shop {
namespace {
SaveLocalUserData* Local(Profile& profile) { return profile.data.user.userData.saveLocalData; }
}  // namespace

void Init(Profile& profile) {
    CheckAdsRewardTime(profile);
    CheckPopupAdsRewardTime(profile);
    CheckOpenBall(profile);
    CheckGetAndSelect(profile);
}

void CheckOpenBall(Profile& profile) {
    const LevelData* last = profile.data.level.GetLastClearLevelData();
    const int progress = last ? last->level : 1;
    for (auto& ball : profile.data.ball.ballDatas) {
        SaveBall& save = *ball.saveData;
        if (save.state == ToInt(BALL_STATE::OPEN) && ball.price == 0) {
            save.state = ToInt(BALL_STATE::GET);
            profile.MarkChanged();
        } else if (save.state == ToInt(BALL_STATE::CLOSE) && progress >= ball.openLevel) {
            save.state = ball.price == 0 ? ToInt(BALL_STATE::GET) : ToInt(BALL_STATE::OPEN);
            profile.MarkChanged();
            ball.isNewOpenBall = true;
            profile.data.ball.isNewOpenBall = true;
            if (ball.openLevel > 0) {
                profile.data.ball.isEnableOpenBall = true;
                profile.data.ball.listOpenBalls.push_back(ball.index);
            }
            m_eventChangeNewBallAlert.Invoke();
        }
    }
}

void ShowNewOpenBall(Profile& profile) {
    for (auto& ball : profile.data.ball.ballDatas) ball.isNewOpenBall = false;
    profile.data.ball.isNewOpenBall = false;
    m_eventChangeNewBallAlert.Invoke();
}

void BuyBall(Profile& profile, int index) {
    BallData* ball = profile.data.ball.GetBallData(index);
    if (ball && ball->saveData->state == ToInt(BALL_STATE::OPEN)) {
        ball->isNewOpenBall = false;
        ball->saveData->state = ToInt(BALL_STATE::GET);
        profile.MarkChanged();
    }
    m_eventChangeNewBallAlert.Invoke();
}

// Only an owned ball can be selected; any other index leaves the selection as it was.
void SelectBall(Profile& profile, int index) {
    BallData* chosen = profile.data.ball.GetBallData(index);
    if (!chosen || chosen->saveData->state != ToInt(BALL_STATE::GET)) return;
    for (auto& ball : profile.data.ball.ballDatas) ball.saveData->isSelect = false;
    chosen->saveData->isSelect = true;
    profile.MarkChanged();
    m_eventChangeBall.Invoke();
}

void CheckGetAndSelect(Profile& profile) {
    bool selected = false;
    for (auto& ball : profile.data.ball.ballDatas) {
        // A selection of a ball not owned (a damaged save) is dropped as well.
        if (ball.saveData->isSelect && (selected || ball.saveData->state != ToInt(BALL_STATE::GET))) {
            ball.saveData->isSelect = false;
            profile.MarkChanged();
        }
        selected = selected || ball.saveData->isSelect;
    }
    if (selected) return;
    for (auto& ball : profile.data.ball.ballDatas) {
        if (ball.saveData->state == ToInt(BALL_STATE::GET)) {
            ball.saveData->isSelect = true;
            profile.MarkChanged();
            return;
        }
    }
}

void CheckAdsRewardTime(Profile& profile) {
    if (Local(profile) && AdsCounter::Refill(profile.data.user.shopAdsRewardCount, Local(profile)->shopAdsRewardTime)) {
        m_eventChangeShopAdsRewardCount.Invoke();
    }
}

void ShowAdsReward(Profile& profile) {
    if (Local(profile) && AdsCounter::Spend(profile.data.user.shopAdsRewardCount, Local(profile)->shopAdsRewardTime)) {
        profile.MarkChanged();
        m_eventChangeShopAdsRewardCount.Invoke();
    }
}

void CheckPopupAdsRewardTime(Profile& profile) {
    if (Local(profile))
        AdsCounter::Refill(profile.data.user.shopPopupAdsRewardCount, Local(profile)->shopPopupAdsRewardTime);
}

void ShowPopupAdsReward(Profile& profile) {
    if (Local(profile) &&
        AdsCounter::Spend(profile.data.user.shopPopupAdsRewardCount, Local(profile)->shopPopupAdsRewardTime)) {
        profile.MarkChanged();
    }
}

}  // namespace Controller::Shop
