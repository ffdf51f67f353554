#include "data/Data.h"
#include "data/GameTypes.h"
#include "data/Save.h"
#include "rules/AdsCounter.h"
#include "rules/Controller.h"

namespace Controller::Shop {
namespace {
SaveLocalUserData* Local() { return Data::User::userData.saveLocalData; }
}  // namespace

void Init() {
    CheckAdsRewardTime();
    CheckPopupAdsRewardTime();
    CheckOpenBall();
    CheckGetAndSelect();
}

void CheckOpenBall() {
    const LevelData* last = Data::Level::GetLastClearLevelData();
    const int progress = last ? last->level : 1;
    for (auto& ball : Data::Ball::ballDatas) {
        SaveBall& save = *ball.saveData;
        if (save.state == ToInt(BALL_STATE::OPEN) && ball.price == 0) {
            save.state = ToInt(BALL_STATE::GET);
            Save::MarkChanged();
        } else if (save.state == ToInt(BALL_STATE::CLOSE) && progress >= ball.openLevel) {
            save.state = ball.price == 0 ? ToInt(BALL_STATE::GET) : ToInt(BALL_STATE::OPEN);
            Save::MarkChanged();
            ball.isNewOpenBall = true;
            Data::Ball::isNewOpenBall = true;
            if (ball.openLevel > 0) {
                Data::Ball::isEnableOpenBall = true;
                Data::Ball::listOpenBalls.push_back(ball.index);
            }
            m_eventChangeNewBallAlert.Invoke();
        }
    }
}

void ShowNewOpenBall() {
    for (auto& ball : Data::Ball::ballDatas) ball.isNewOpenBall = false;
    Data::Ball::isNewOpenBall = false;
    m_eventChangeNewBallAlert.Invoke();
}

void BuyBall(int index) {
    BallData* ball = Data::Ball::GetBallData(index);
    if (ball && ball->saveData->state == ToInt(BALL_STATE::OPEN)) {
        ball->isNewOpenBall = false;
        ball->saveData->state = ToInt(BALL_STATE::GET);
        Save::MarkChanged();
    }
    m_eventChangeNewBallAlert.Invoke();
}

// Only an owned ball can be selected; any other index leaves the selection as it was.
void SelectBall(int index) {
    BallData* chosen = Data::Ball::GetBallData(index);
    if (!chosen || chosen->saveData->state != ToInt(BALL_STATE::GET)) return;
    for (auto& ball : Data::Ball::ballDatas) ball.saveData->isSelect = false;
    chosen->saveData->isSelect = true;
    Save::MarkChanged();
    m_eventChangeBall.Invoke();
}

void CheckGetAndSelect() {
    bool selected = false;
    for (auto& ball : Data::Ball::ballDatas) {
        // A selection of a ball not owned (a damaged save) is dropped as well.
        if (ball.saveData->isSelect && (selected || ball.saveData->state != ToInt(BALL_STATE::GET))) {
            ball.saveData->isSelect = false;
            Save::MarkChanged();
        }
        selected = selected || ball.saveData->isSelect;
    }
    if (selected) return;
    for (auto& ball : Data::Ball::ballDatas) {
        if (ball.saveData->state == ToInt(BALL_STATE::GET)) {
            ball.saveData->isSelect = true;
            Save::MarkChanged();
            return;
        }
    }
}

void CheckAdsRewardTime() {
    if (Local() && AdsCounter::Refill(Data::User::shopAdsRewardCount, Local()->shopAdsRewardTime)) {
        m_eventChangeShopAdsRewardCount.Invoke();
    }
}

void ShowAdsReward() {
    if (Local() && AdsCounter::Spend(Data::User::shopAdsRewardCount, Local()->shopAdsRewardTime)) {
        Save::MarkChanged();
        m_eventChangeShopAdsRewardCount.Invoke();
    }
}

void CheckPopupAdsRewardTime() {
    if (Local()) AdsCounter::Refill(Data::User::shopPopupAdsRewardCount, Local()->shopPopupAdsRewardTime);
}

void ShowPopupAdsReward() {
    if (Local() && AdsCounter::Spend(Data::User::shopPopupAdsRewardCount, Local()->shopPopupAdsRewardTime)) {
        Save::MarkChanged();
    }
}

}  // namespace Controller::Shop
