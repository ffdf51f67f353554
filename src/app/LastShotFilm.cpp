#include "app/LastShotFilm.h"

#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/app/WindowApp.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/ingame/end/UIPopupFilm.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

namespace brickfall {

namespace {

GameSceneRoot* CurrentRoot() {
    engine::Scene* scene = engine::SceneManager::Get().Current();
    return scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
}

std::array<int, 4> ItemCounts() {
    std::array<int, 4> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = IngameMeta::Get().itemCount(static_cast<ITEM_TYPE>(i));
    return counts;
}

std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

// The game's bindings and the screens alike act on `profile` from now on.
void PutInPlay(Profile& profile) {
    BindProfileInPlay(&profile);
    if (UIManager::Exists()) UIManager::Instance().SetProfile(profile);
}

}  // namespace

LastShotFilm::FrameHooks LastShotFilm::HooksOf(engine::WindowApp& app) {
    return {[&app](std::function<void()> afterStep) { app.AddAfterStep(std::move(afterStep)); },
            [&app](std::function<void(float)> driver) { app.SetFrameDriver(std::move(driver)); }};
}

void LastShotFilm::Attach(FrameHooks hooks, bool filmGames) {
    m_hooks = std::move(hooks);
    m_attached = true;
    m_filmGames = filmGames;
    auto& scenes = engine::SceneManager::Get();
    const engine::SceneManager::Builder build = scenes.BuilderOf(SceneGame::kSceneName);
    scenes.Register(SceneGame::kSceneName, [this, build](engine::Scene& scene) {
        BeforeBuild();
        if (build) build(scene);
    });
    m_hooks.addAfterStep([this] { AfterStep(); });
}

// The old scene is gone by now; the new one is about to draw from the generator.
void LastShotFilm::BeforeBuild() {
    if (m_stage == Stage::Building) {
        m_player->BeforeBuild();
        m_filmBuilt = true;
        return;
    }
    if (m_stage == Stage::Shown) RestoreGame();
    // Bound here, not at Attach: the start-up binds the game's hooks afresh after it.
    auto& meta = IngameMeta::Get();
    meta.canWatchLastShot = [this] { return CanWatch(); };
    meta.watchLastShot = [this] { Watch(); };
    m_stage = Stage::Filming;
    m_player.reset();
    m_filmRoot = nullptr;
    if (!m_filmGames) return;
    m_recorder.BeforeBuild();
    m_playerProfile = &ProfileInPlay();
    m_levelStart = std::make_unique<Profile>(*m_playerProfile);
    m_retiredFilm.reset();
    m_beginFilming = true;
}

void LastShotFilm::AfterStep() {
    GameSceneRoot* root = CurrentRoot();
    switch (m_stage) {
        case Stage::Filming:
            Film(root);
            break;
        case Stage::Building:
            // The scene was built at the end of this frame: the film's first frame is the next one.
            if (m_filmBuilt && root != nullptr) Start(*root);
            break;
        case Stage::Shown:
            // Left for the lobby: the next game scene builds through BeforeBuild.
            if (root != m_filmRoot) RestoreGame();
            break;
        default:
            break;
    }
}

void LastShotFilm::Film(GameSceneRoot* root) {
    if (m_beginFilming) {
        if (root == nullptr) return;
        m_beginFilming = false;
        m_recorder.Begin(*root);
        m_itemCounts = ItemCounts();
        return;
    }
    if (!m_recorder.Recording()) return;
    if (root != m_recorder.Root()) {
        m_recorder.Abandon();
        return;
    }
    m_recorder.AfterFrame();
    // An item bought during the game: the film's documents (the level's start) do not hold it.
    const std::array<int, 4> counts = ItemCounts();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > m_itemCounts[i]) m_recorder.MarkUnwatchable("an item was bought during the game");
    }
    m_itemCounts = counts;
}

bool LastShotFilm::CanWatch() {
    if (m_stage != Stage::Filming && m_stage != Stage::Shown) return false;
    GameSceneRoot* root = CurrentRoot();
    if (root == nullptr) return false;
    // The result is up: the game is over, the film is complete.
    if (m_stage == Stage::Filming && m_recorder.Recording() && root == m_recorder.Root()) m_recorder.Stop();
    if (m_stage == Stage::Filming && root != m_recorder.Root() && m_recorder.Recording()) return false;
    const ShotFilm film = m_recorder.Film();
    if (!film.Watchable()) {
        if (!film.unwatchable.empty())
            BF_LOG("LastShotFilm: level %d not watchable: %s", film.play.level, film.unwatchable.c_str());
        return false;
    }
    return film.play.level == root->play->level;
}

void LastShotFilm::Watch() {
    if (!CanWatch()) {
        IngamePopupRoutes::Open(PopupRequest{"Result"});
        return;
    }
    if (m_stage == Stage::Shown) RestoreGame();
    m_player = std::make_unique<ShotFilmPlayer>(m_recorder.Film());
    LendDocuments();
    QuietGame(false);
    m_stage = Stage::Building;
    m_filmBuilt = false;
    m_skip = false;
    m_clockSec = 0;
    m_fastForwardSec = 0;
    BF_LOG("LastShotFilm: watching level %d again, %d frames, the last shot from frame %d", m_player->Film().play.level,
           m_player->Film().endFrame, m_player->Film().LastShotFrame());
    SetNextGameLevel(m_player->Film().play.level);
    ShellRoutes::SetScene(SceneGame::kSceneName);
}

void LastShotFilm::Start(GameSceneRoot& root) {
    m_filmRoot = &root;
    m_player->Begin(root);
    m_stage = Stage::FastForward;
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupFilm>(0.0f, true, true)) {
        popup->m_actionSkip = [this] { Skip(); };
    }
    m_hooks.setFrameDriver([this](float dtSec) { Drive(dtSec); });
}

void LastShotFilm::Drive(float dtSec) {
    if (m_stage == Stage::FastForward || m_skip) {
        FastForward(m_skip);
    } else {
        // The last shot at its own pace: the recorded frames as the clock reaches them.
        m_clockSec += dtSec;
        for (int n = 0; n < kMaxFramesPerWindowFrame && !m_player->Over(); ++n) {
            const float next = m_player->NextFrameSec();
            if (next > m_clockSec) break;
            m_clockSec -= next;
            m_player->Step();
        }
    }
    if (m_player->Over()) End();
}

// Undrawn and unheard: the frames before the last shot, or all that are left after a skip.
void LastShotFilm::FastForward(bool toTheEnd) {
    const auto start = std::chrono::steady_clock::now();
    m_muted = true;
    while (!m_player->Over() && (toTheEnd || m_player->BeforeLastShot())) {
        m_player->Step();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (spent > kFastForwardBudgetSec) break;
    }
    m_muted = false;
    m_fastForwardSec += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!m_player->BeforeLastShot() && m_stage == Stage::FastForward) {
        BF_LOG("LastShotFilm: %d frames stepped undrawn in %.1f ms", m_player->Frame(), m_fastForwardSec * 1000.0);
        m_stage = Stage::Playing;
        m_clockSec = 0;
    }
}

void LastShotFilm::Skip() { m_skip = true; }

void LastShotFilm::End() {
    m_hooks.setFrameDriver({});
    engine::Time::Get().timeScale = 1.0f;
    UIManager::Instance().ClosePopup<UIPopupFilm>();
    const ShotFilm& film = m_player->Film();
    const bool diverged = m_player->Diverged();
    if (diverged) {
        BF_LOG_ERROR("LastShotFilm: level %d went another way at frame %d; the film ended there", film.play.level,
                     m_player->Frame());
        // The result shows the game that was played, over a board held still.
        m_filmRoot->play->m_state = film.endState;
        m_boardHeld = engine::PauseToken::Hold();
    }
    BF_LOG("LastShotFilm: the film of level %d ended at frame %d (%s)", film.play.level, m_player->Frame(),
           diverged ? "another board" : "the same board");
    GiveBackDocuments();
    QuietGame(true);
    m_stage = Stage::Shown;
    IngamePopupRoutes::Open(PopupRequest{"Result"});
    if (!diverged) return;
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(true, Text("Ingame_Film_Banner"), Text("Ingame_Film_Differs"), {}, {}, {}, {});
    }
}

// The film's game plays on a sandbox of the profile its level began with; the player's waits aside.
void LastShotFilm::LendDocuments() {
    // On the store first: a film that never ends (the app killed) then loses nothing of the player's.
    m_playerProfile->SaveIfChanged();
    // The screens of the film shown last may still point into its records until its scene goes.
    m_retiredFilm = std::move(m_film);
    m_film = std::make_unique<Profile>(*m_levelStart);
    PutInPlay(*m_film);
    m_lent = true;
}

void LastShotFilm::GiveBackDocuments() {
    if (!m_lent) return;
    const SaveUserData* user = m_film->data.user.userData.saveData;
    const int filmGems = user != nullptr ? user->gem : 0;
    PutInPlay(*m_playerProfile);
    m_lent = false;
    user = m_playerProfile->data.user.userData.saveData;
    Controller::User::m_eventChangeGem.Invoke({filmGems, user != nullptr ? user->gem : 0});
    Controller::Item::m_eventChangeItemCount.Invoke(Receipt{});
}

// The film's game asks for no popup, counts no analytics and takes no opened ball; after the
// film it also grants and spends nothing (the documents are the player's again).
void LastShotFilm::QuietGame(bool afterFilm) {
    auto& meta = IngameMeta::Get();
    if (!m_realMeta) m_realMeta = meta;
    if (!m_realHooks) m_realHooks = Controller::Hooks();
    const IngameMeta& real = *m_realMeta;
    meta.openPopup = [](const PopupRequest&) {};
    meta.analytics = [](const std::string&, int) {};
    meta.takeOpenedBall = [] { return std::optional<int>{}; };
    meta.playEffect = [this, play = real.playEffect](const std::string& name) {
        if (!m_muted) play(name);
    };
    auto& hooks = Controller::Hooks();
    hooks.analyticsItemGet = nullptr;
    hooks.analyticsItemUse = nullptr;
    hooks.reportAchievement = nullptr;
    if (!afterFilm) return;
    meta.clearLevel = [] {};
    meta.setEnableAdsSplash = [](bool) {};
    meta.addGem = [](int) {};
    meta.useItem = [](ITEM_TYPE, int) {};
    meta.countSplashUse = [] {};
    meta.saveBrickPalette = [](BRICK_TYPE) {};
    meta.markSplashTutorialShown = [] {};
}

void LastShotFilm::RestoreGame() {
    if (m_realMeta) IngameMeta::Get() = *m_realMeta;
    if (m_realHooks) Controller::Hooks() = *m_realHooks;
    m_realMeta.reset();
    m_realHooks.reset();
    m_boardHeld.Release();
    // The film's player steps the scales it recorded; the game goes on at its own.
    engine::Time::Get().timeScale = 1.0f;
    m_stage = Stage::Filming;
    m_filmRoot = nullptr;
}

void LastShotFilm::Finish() {
    if (m_attached && Watching()) m_hooks.setFrameDriver({});
    GiveBackDocuments();
    if (m_stage != Stage::Filming) RestoreGame();
}

}  // namespace brickfall
