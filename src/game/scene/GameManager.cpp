#include "game/scene/GameManager.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/aim/GameTouchSide.h"
#include "game/balls/GameBallSide.h"
#include "game/board/GameBrickManager.h"
#include "game/board/GameEffectSide.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameInputRecorder.h"

using engine::Sequence;

void GameManager::SetScene(GameBallSide* balls, GameBrickManager* bricks, GameEffectSide* effects, GameTouchSide* touch,
                           Data::LevelInPlay& play) {
    m_play = &play;
    m_ballManager = balls;
    m_brickManager = bricks;
    m_effectManager = effects;
    m_touchManager = touch;
    m_aim = GameAim(balls, m_objAimGuide, play);
}

void GameManager::SetDisplayObjects(engine::Node* aimGuide, engine::Node* alertDie, engine::Node* speedUp,
                                    engine::Node* retrieveBallGuide) {
    m_objAimGuide = aimGuide;
    // Wired in either order: SetScene builds the aim again with this guide.
    if (m_play != nullptr) m_aim = GameAim(m_ballManager, aimGuide, *m_play);
    m_objAlertDie = alertDie;
    m_objSpeedUp = speedUp;
    m_objRetrieveBallGuide = retrieveBallGuide;
}

void GameManager::OnEnable() {
    m_stateSub = engine::Subscription(Controller::Ingame::m_eventChangeGameState,
                                      [this](GameStateChange change) { ChangeGameState(change); });
    m_factSub = engine::Subscription(Controller::Ingame::m_eventFact, [this](Data::LevelInPlay* play, GAME_FACT fact) {
        if (play == m_play) Apply(fact);
    });
    if (m_touchManager != nullptr) {
        m_touchManager->SetEvent([this](engine::Vec3 p) { OnPointDown(p); }, [this](engine::Vec3 p) { OnDrag(p); },
                                 [this](engine::Vec3 p) { OnPointUp(p); });
        m_touchManager->SetCancelEvent([this] { m_aim.Cancel(); });
    }
    // Changes a previous game asked for and never entered are not this game's.
    Controller::Ingame::ResetStateQueue();
    Apply(GAME_FACT::STARTED);
}

void GameManager::OnDisable() {
    m_stateSub.Reset();
    m_factSub.Reset();
}

void GameManager::OnDestroy() { *m_alive = false; }

void GameManager::Update(float dtSec) {
    m_play->random360 -= 180.0f * dtSec;
    m_play->random90 += (m_isUpRandom90 ? 90.0f : -90.0f) * dtSec;
    if (m_isUpRandom90 && m_play->random90 >= 45.0f) m_isUpRandom90 = false;
    if (!m_isUpRandom90 && m_play->random90 <= -45.0f) m_isUpRandom90 = true;
}

void GameManager::ShowObject(engine::Node* node, bool show) {
    if (node != nullptr) node->SetActive(show);
}

void GameManager::ChangeGameState(GameStateChange change) { RunState(change.to); }

void GameManager::RunState(GAME_STATE state) {
    auto& meta = IngameMeta::Get();
    switch (state) {
        case GAME_STATE::INIT:
            StateInit();
            break;
        case GAME_STATE::FIRST_EFFECT:
            StartSequence(FirstEffect());
            break;
        case GAME_STATE::FIRST:
            StateFirst();
            break;
        case GAME_STATE::SHOT:
            StateShot();
            break;
        case GAME_STATE::NEXT_ROUND:
            StartSequence(NextRoundSequence());
            break;
        case GAME_STATE::CHECK:
            StateCheck();
            break;
        case GAME_STATE::READY:
            m_play->brickCombo = 0;
            StopTimers();
            CheckTutorialSplash();
            m_ballManager->SetReady();
            m_brickManager->SetReady();
            break;
        case GAME_STATE::USE_ITEM:
            StartSequence(UseItemSequence());
            break;
        case GAME_STATE::RETRY:
            meta.playIngameBgm();
            StartSequence(Retry());
            break;
        case GAME_STATE::DIE:
            StateDie();
            break;
        case GAME_STATE::CLEAR:
            meta.clearLevel();
            StartSequence(Clear());
            meta.analytics("level_complete", m_play->level);
            break;
        case GAME_STATE::Release:
            meta.closePopup("FocusTutorial");
            meta.closePopup("Exclamation");
            break;
        default:
            break;
    }
}

void GameManager::StateFirst() {
    Controller::Ingame::SetScore(*m_play, 100);
    Controller::Ingame::SetScore(*m_play, 0);
    if (m_play->level <= 1) ShowObject(m_objAimGuide, true);
    if (m_play->freeItemInfo) {
        if (m_touchManager != nullptr) m_touchManager->DisableTouching();
        IngameMeta::Get().openPopup({"ItemTutorial", static_cast<int>(m_play->freeItemInfo->type)});
    }
}

void GameManager::StateShot() {
    StopTimers();
    m_coroutineSpeedUp = StartSequence(SpeedUpTimer());
    ShowObject(m_objAlertDie, false);
    m_ballManager->SetActiveDirectionLine(false);
    m_brickManager->ShotBall();
    m_shotStartScore = m_play->score;
    m_shotSplashEnergy = 0;
    IngameMeta::Get().closePopup("FocusTutorial");
}

void GameManager::StateInit() {
    auto& meta = IngameMeta::Get();
    m_ballManager->SetActiveDirectionLine(false);
    meta.analytics("level_start", m_play->level);
    if (!Controller::Ingame::InitData(*m_play)) {
        // No board to play: stay in INIT and let the scene leave.
        meta.levelRefused(m_play->level);
        return;
    }
    m_brickManager->Init([this](GameBrickData* b, bool isForce) { OnExplosionBrick(b, isForce); },
                         [this](GameBuffData* b) { OnCollisionBuff(b); });
    m_ballManager->Init([this] { OnAllBallArrived(); });
    ShowObject(m_objAlertDie, false);
    StopTimers();
    Apply(GAME_FACT::BOARD_SET);
}

void GameManager::StateCheck() {
    StopTimers();
    Controller::Ingame::SetSplash(*m_play, false, false);
    GAME_FACT fact = GAME_FACT::BOARD_SAFE;
    if (m_brickManager->IsClear()) {
        fact = GAME_FACT::BOARD_CLEARED;
    } else if (m_brickManager->IsDie()) {
        fact = GAME_FACT::BOARD_LOST;
    } else if (m_brickManager->IsAlertDie()) {
        ShowObject(m_objAlertDie, true);
    }
    Apply(fact);
}

void GameManager::StateDie() {
    StopTimers();
    IngameMeta::Get().setBgmVolume(0);
    StartSequence(Die());
}

void GameManager::StopTimers() {
    m_coroutineSpeedUp.Stop();
    m_coroutineRetrieveGuide.Stop();
    m_coroutineSpeedUp = {};
    m_coroutineRetrieveGuide = {};
    ShowObject(m_objSpeedUp, false);
    ShowObject(m_objRetrieveBallGuide, false);
}

// ---- aiming

void GameManager::OnPointDown(engine::Vec3 position) { m_aim.OnPointDown(position); }

void GameManager::OnDrag(engine::Vec3 position) { m_aim.OnDrag(position); }

void GameManager::OnPointUp(engine::Vec3 position) {
    if (m_aim.OnPointUp(position) && m_recorder != nullptr) m_recorder->Aim(position);
}

// ---- balls, breaks and buffs

void GameManager::OnAllBallArrived() { Apply(GAME_FACT::ALL_BALLS_BACK); }

void GameManager::ShowBreakEffects(GameBrickData* brick, bool isForce) {
    if (m_effectManager == nullptr) return;
    m_effectManager->ShowScoreEffect(*brick, 10 * m_play->brickCombo);
    if (isForce) {
        m_effectManager->ShowBlockForceExplosion(*brick);
    } else {
        m_effectManager->ShowBlockExplosion(*brick);
    }
    switch (brick->eventType) {
        case BRICK_EVENT_TYPE::bomb:
            m_effectManager->ShowBoomExplosion(*brick);
            break;
        case BRICK_EVENT_TYPE::bomb_left_right:
        case BRICK_EVENT_TYPE::bomb_up_down:
            m_effectManager->ShowBoomLineExplosion(*brick);
            break;
        case BRICK_EVENT_TYPE::bomb_4direction:
            m_effectManager->ShowBoomCrossExplosion(*brick);
            break;
        default:
            break;
    }
}

void GameManager::OnExplosionBrick(GameBrickData* brick, bool isForce) {
    Controller::Ingame::AddScore(*m_play, 10 * (m_play->brickCombo + 1));
    ++m_play->brickCombo;
    ShowBreakEffects(brick, isForce);
    if (brick->eventType == BRICK_EVENT_TYPE::gems) {
        const int gems = engine::Random::Game().Range(1, 4);
        Controller::Ingame::AddGemCount(*m_play, gems);
        auto land = [gems, play = m_play] {
            Controller::Ingame::AddGemCount(*play, -gems);
            Controller::Ingame::AddRoundGem(*play, gems);
            play->earnedGem += gems;
            IngameMeta::Get().addGem(gems);
        };
        if (m_effectManager != nullptr) {
            m_effectManager->ShowEffectGetGem(brick->posiX, brick->posiY, land);
        } else {
            land();
        }
    }
    if (m_brickManager->IsClear()) m_ballManager->RetrieveBall();
}

void GameManager::OnCollisionBuff(GameBuffData* buff) {
    auto& meta = IngameMeta::Get();
    buff->isCollision = true;
    const BUFF_TYPE type = buff->type;
    if (IsAddBallBuff(type)) {
        meta.playEffect("AddBallTouch");
        m_ballManager->AddBuffBall(*buff);
        m_brickManager->AddRemoveBuff(buff);
        Controller::Ingame::AddBuffBall(*m_play, AddBallCountOf(type));
    } else if (IsLaserBuff(type)) {
        const double now = engine::Time::Get().unscaledTime;
        if (now - m_lastPlayLaserSound >= 0.1) {
            meta.playEffect("BuffTouch");
            m_lastPlayLaserSound = now;
        }
        m_brickManager->ApplyBuff(type, buff->posiX, buff->posiY);
    } else if (type == BUFF_TYPE::RANDOM_90 || type == BUFF_TYPE::RANDOM_360) {
        meta.playEffect("BrickImpact");
    } else if (type == BUFF_TYPE::SPLASH_ENERGY) {
        if (m_effectManager != nullptr) {
            m_effectManager->ShowEffectGetSplashPoint(buff->posiX, buff->posiY, [this] { AddShotSplashEnergy(); });
        } else {
            AddShotSplashEnergy();
        }
        m_brickManager->AddRemoveBuff(buff);
    }
}

// ---- items, undo and the end screens

bool GameManager::IsFreeUse(ITEM_TYPE type) const {
    const auto& info = m_play->freeItemInfo;
    return info.has_value() && info->type == type && info->state != FREE_ITEM_STATE::NOT_FREE;
}

void GameManager::UseItem(ITEM_TYPE type) {
    // Recorded even when refused: played back, the same call meets the same refusal.
    if (m_recorder != nullptr) m_recorder->Item(type);
    auto& meta = IngameMeta::Get();
    if (type == ITEM_TYPE::GOLDEN_AIM) {
        meta.playEffect("Button");
        ApplyItem(type, false);
        return;
    }
    if (type == ITEM_TYPE::ADD_BALL && m_play->enableAddBallWithItem) return;
    const bool free = IsFreeUse(type);
    if (meta.itemCount(type) <= 0 && !free) {
        meta.playEffect("Button");
        meta.openPopup({"ItemShop", static_cast<int>(type)});
        return;
    }
    if (type == ITEM_TYPE::REDUCE_HP) meta.openPopup({"ReduceHp", 0, 0.0f});
    meta.closePopup("FocusTutorial");
    ApplyItem(type, free);
}

void GameManager::ApplyItem(ITEM_TYPE type, bool isFreeItem) {
    m_brickManager->ApplyItem(type);
    m_ballManager->ApplyItem(type);
    if (isFreeItem) {
        Controller::Ingame::UseFreeItem(*m_play, type);
    } else if (type != ITEM_TYPE::GOLDEN_AIM) {
        // The golden aim is switched freely and never taken from the inventory.
        IngameMeta::Get().useItem(type, 1);
    }
}

void GameManager::AddShotSplashEnergy() {
    const int before = m_play->splashEnergyCount;
    Controller::Ingame::AddSplashEnergy(*m_play);
    m_shotSplashEnergy += m_play->splashEnergyCount - before;
}

bool GameManager::CanRestoreStage() const {
    if (m_play->m_state == GAME_STATE::SHOT) return true;
    return m_play->m_state == GAME_STATE::READY && m_brickManager != nullptr && m_brickManager->CanRestoreAdvance();
}

void GameManager::RestoreStage() {
    if (!CanRestoreStage()) return;
    BF_LOG("Shot undone");
    if (m_recorder != nullptr) m_recorder->Undo();
    Controller::Ingame::SetScore(*m_play, m_shotStartScore);
    Controller::Ingame::SetSplashEnergy(*m_play, std::max(0, m_play->splashEnergyCount - m_shotSplashEnergy));
    m_shotSplashEnergy = 0;
    // After the advance the shot's gems were already moved out of roundGem.
    if (m_brickManager->CanRestoreAdvance()) m_play->roundGem += m_lastShotGem;
    m_lastShotGem = 0;
    m_brickManager->RestoreStage();
    m_ballManager->RestoreStage();
    if (m_effectManager != nullptr) m_effectManager->RestoreStage();
    IngameMeta::Get().addGem(-m_play->roundGem);
    m_play->earnedGem -= m_play->roundGem;
    m_play->roundGem = 0;
    Controller::Ingame::SetGemCount(*m_play, 0);
    Controller::Ingame::SetGiftCount(*m_play, 0);
    Apply(GAME_FACT::SHOT_UNDONE);
}

void GameManager::RetrieveBall() {
    BF_LOG("Balls called back");
    if (m_recorder != nullptr) m_recorder->Recall();
    m_ballManager->RetrieveBall();
}

void GameManager::UseSplash(bool isAds) {
    if (m_recorder != nullptr) m_recorder->Splash(isAds);
    Controller::Ingame::SetSplash(*m_play, true, isAds);
}

void GameManager::SetHintSource(engine::physics::PhysicsWorld* world, std::function<engine::Vec3()> launchPoint) {
    m_hintWorld = world;
    m_launchPoint = std::move(launchPoint);
}

engine::physics::PhysicsWorld* GameManager::HintWorld() const {
    const GAME_STATE s = m_play != nullptr ? m_play->m_state : GAME_STATE::NONE;
    if (!m_launchPoint || (s != GAME_STATE::READY && s != GAME_STATE::FIRST)) return nullptr;
    return m_hintWorld;
}

void GameManager::ShowAdsAddBall() { m_ballManager->AddBallWithAds(); }

void GameManager::CheckOpenBall() {
    auto& meta = IngameMeta::Get();
    if (auto ball = meta.takeOpenedBall()) {
        PopupRequest request{"OpenBall", *ball};
        // Each ball's popup shows the next one when it has closed, then the result.
        request.onClose = [this, alive = m_alive] {
            if (*alive) CheckOpenBall();
        };
        meta.openPopup(request);
        return;
    }
    meta.setBgmVolume(0);
    meta.openPopup({"Result"});
}

void GameManager::CheckGift() {
    if (m_play->giftCount > 0) IngameMeta::Get().openPopup({"Gift", m_play->giftCount});
}

void GameManager::CheckTutorialSplash() {
    auto& meta = IngameMeta::Get();
    if (m_play->splashEnergyCount < ConstData::splashEnergyMaxCount || meta.splashTutorialShown()) return;
    if (m_touchManager != nullptr) m_touchManager->DisableTouching();
    meta.markSplashTutorialShown();
    meta.openPopup({"SplashTutorial"});
}
