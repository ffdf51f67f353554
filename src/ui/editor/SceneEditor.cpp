#include "ui/editor/SceneEditor.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/DataBrick.h"
#include "game/content/GameLayout.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameScene.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/editor/EditorBoardView.h"
#include "ui/shell/ShellScreen.h"
#include "ui/shell/UITranslate.h"

namespace {

EditorSession* g_nextSession = nullptr;  // handed from the registration to the scene it builds

// A status with a count takes the plural row of that count ("1 problem").
std::string Fill(const std::string& key, const std::string& arg0, const std::string& arg1 = {}) {
    const bool counted = !arg0.empty() && arg0.find_first_not_of("0123456789") == std::string::npos && arg0.size() < 10;
    std::string text = counted ? TranslateManager::Instance().GetPluralText(key, std::stoll(arg0))
                               : TranslateManager::Instance().GetTranslateText(key);
    for (auto [mark, value] : {std::pair<const char*, const std::string*>{"{0}", &arg0}, {"{1}", &arg1}}) {
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, *value);
    }
    return text;
}

std::string MapFile(int level) { return Table::Map::ResourceName(level) + ".json"; }

// What the automatic player in a play-test does each frame; Esc goes back to the editor.
class EditorPlayTest : public engine::Behaviour {
public:
    EditorSession* session = nullptr;

    void Start() override {
        m_back = engine::Input::Get().AddBackListener([] {
            engine::SceneManager::Get().LoadScene(SceneEditor::kSceneName);
            return true;
        });
        engine::Scene* scene = engine::SceneManager::Get().Current();
        GameSceneRoot* root = scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
        if (root != nullptr && session != nullptr && session->expertPlay) {
            m_player = std::make_unique<AutoPlayer>(*root, 200, AutoPlayerSkill::Expert());
        }
    }
    void Update(float dtSec) override {
        if (m_player != nullptr && !m_player->Done()) m_player->Tick(dtSec);
    }
    void OnDestroy() override { engine::Input::Get().RemoveListener(m_back); }

private:
    std::unique_ptr<AutoPlayer> m_player;
    int m_back = 0;
};

}  // namespace

void SceneEditor::BindTemplate(engine::UiBinder& bind) {
    m_session = g_nextSession;
    m_title = bind.Get<engine::UiText>("Title");
    m_status = bind.Get<engine::UiText>("Status");
    m_rate = bind.Get<engine::UiText>("Rate");
    m_rows = bind.Get<engine::UiText>("Rows");
    m_toolName = bind.Get<engine::UiText>("ToolName");
    m_brush = bind.Get<engine::UiText>("Brush");
    m_bind = &bind;
    AddButton("BtnPlay", &SceneEditor::Play);
    AddButton("BtnExpert", &SceneEditor::Expert);
    AddButton("BtnCasual", &SceneEditor::OnClickCasual);
    AddButton("BtnSave", &SceneEditor::OnClickSave);
    AddButton("BtnRowsLess", &SceneEditor::RowsLess);
    AddButton("BtnRowsMore", &SceneEditor::RowsMore);
    AddButton("BtnUp", &SceneEditor::ScrollUp);
    AddButton("BtnDown", &SceneEditor::ScrollDown);
    AddButton("BtnTool", &SceneEditor::CycleTool);
    AddButton("BtnKind", &SceneEditor::CycleKind);
    AddButton("BtnColor", &SceneEditor::CycleColor);
    AddButton("BtnTurn", &SceneEditor::CycleTurn);
    AddButton("BtnWidth", &SceneEditor::CycleWidth);
    AddButton("BtnHeight", &SceneEditor::CycleHeight);
    AddButton("BtnHpLess", &SceneEditor::HpLess);
    AddButton("BtnHpMore", &SceneEditor::HpMore);
    AddButton("BtnEvent", &SceneEditor::CycleEvent);
    AddButton("BtnBuff", &SceneEditor::CycleBuff);
    m_bind = nullptr;
}

void SceneEditor::AddButton(const char* path, void (SceneEditor::*action)()) {
    engine::UiButton* button = m_bind->Get<engine::UiButton>(path);
    if (button == nullptr) return;
    const int id = button->AddClickHandler([this, action] {
        (this->*action)();
        return true;
    });
    m_buttons.emplace_back(button, id);
}

namespace {

// A finished play-test goes back to the editor at the tap, and no game of a session changes the
// player's progress or opens popups. The looks stay as the player set them.
void QuietMeta() {
    IngameMeta& meta = IngameMeta::Get();
    const auto colorSafe = meta.colorSafe;
    const auto largeNumbers = meta.largeNumbers;
    const auto playEffect = meta.playEffect;
    meta = IngameMeta{};
    meta.colorSafe = colorSafe;
    meta.largeNumbers = largeNumbers;
    meta.playEffect = playEffect;
    meta.openLevel = [](int) { engine::SceneManager::Get().LoadScene(SceneEditor::kSceneName); };
}

}  // namespace

void EditorSession::Load() {
    if (loaded) return;
    loaded = true;
    if (!Data::Brick::IsLoaded()) Data::Brick::Load();
    std::optional<TableMap> read = Table::Map::GetTableMap(level);
    if (!read) {
        read = TableMap{};
        read->h = ConstData::mapY;
    }
    read->l = level;
    map = EditorMap(*read);
    // Only a path the user typed may lead outside the resources folder; the level's own file may not.
    target = EditorSave::Resolve(engine::Resources::Root(), level, requestedFile, !requestedFile.empty());
    if (target.path.empty()) std::fprintf(stderr, "brickfall editor: %s\n", target.error.c_str());
}

void SceneEditor::OnEnable() {
    QuietMeta();
    if (m_session != nullptr) m_session->Load();
    engine::Camera& cam = engine::Camera::Main();
    cam.center = GameLayout::kCameraCentre;
    cam.background = GameLayout::kBackground;
    if (m_board == nullptr) m_board = GetNode()->GetScene()->CreateNode("EditorBoard");
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] { Refresh(); });
    m_pointer = engine::Input::Get().AddPointerListener([this](const engine::PointerEvent& e) {
        if (m_session == nullptr || e.id != 0) return false;
        if (e.phase == engine::PointerPhase::Up) {
            m_lastX = m_lastY = -1;
            return true;
        }
        int x = 0, y = 0;
        if (!EditorBoardView::CellAt(e.world, m_session->scroll, x, y)) return false;
        // A drag paints each cell it crosses once.
        if (x != m_lastX || y != m_lastY) Paint(x, y);
        m_lastX = x;
        m_lastY = y;
        return true;
    });
    Refresh();
}

void SceneEditor::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken);
    engine::Input::Get().RemoveListener(m_pointer);
    m_pointer = 0;
}

void SceneEditor::Update(float) {
    if (m_session == nullptr || !m_session->trials.Running()) return;
    if (!m_session->trials.Poll()) return;
    BF_LOG("Editor trials done");
    if (m_session->statusKey == "Editor_Running") m_session->statusKey.clear();
    Refresh();
}

void SceneEditor::Paint(int x, int y) {
    if (m_session == nullptr) return;
    if (m_session->map.Apply(m_session->brush, x, y)) {
        m_session->statusKey.clear();
        Refresh();
    }
}

void SceneEditor::SetStatus(const std::string& key, const std::string& arg) {
    BF_LOG("Editor status %s %s", key.c_str(), arg.c_str());
    m_session->statusKey = key;
    m_session->statusArg = arg;
    Refresh();
}

// The game's own loader decides; its lines go to the terminal, the panel says how many.
bool SceneEditor::CheckOrSay(std::vector<std::string>& problems) {
    if (m_session->map.Check(MapFile(m_session->level), problems)) return true;
    for (const auto& p : problems) std::fprintf(stderr, "brickfall editor: %s\n", p.c_str());
    SetStatus("Editor_Refused", std::to_string(problems.size()));
    return false;
}

void SceneEditor::OnClickPlay(bool expert) {
    std::vector<std::string> problems;
    if (!CheckOrSay(problems)) return;
    engine::Resources::SetOverride(MapFile(m_session->level), m_session->map.ToText());
    m_session->expertPlay = expert;
    engine::SceneManager::Get().LoadScene(kPlayScene);
}

void SceneEditor::OnClickCasual() {
    std::vector<std::string> problems;
    if (!CheckOrSay(problems)) return;
    engine::Resources::SetOverride(MapFile(m_session->level), m_session->map.ToText());
    if (!m_session->trials.Start(m_session->level, EditorSession::kTrialSeeds, AutoPlayerSkill::Casual())) {
        SetStatus("Editor_TrialFailed");
        return;
    }
    SetStatus("Editor_Running");
}

void SceneEditor::OnClickSave() {
    std::vector<std::string> problems;
    if (EditorSave::Save(m_session->map, m_session->target, problems)) {
        std::fprintf(stderr, "brickfall editor: saved %s\n", m_session->target.path.c_str());
        SetStatus("Editor_Saved");
        return;
    }
    for (const auto& p : problems) std::fprintf(stderr, "brickfall editor: %s\n", p.c_str());
    SetStatus(m_session->target.path.empty() ? "Editor_CannotSave" : "Editor_Refused", std::to_string(problems.size()));
}

void SceneEditor::CycleTool() {
    auto& t = m_session->brush.tool;
    t = t == EditorBrush::Tool::Brick  ? EditorBrush::Tool::Buff
        : t == EditorBrush::Tool::Buff ? EditorBrush::Tool::Erase
                                       : EditorBrush::Tool::Brick;
    Refresh();
}

void SceneEditor::CycleKind() {
    TableGameBrick& b = m_session->brush.brick;
    b.t = (b.t + 1) % (static_cast<int>(BRICK_SHAPE::unbreakable) + 1);
    if (b.t != static_cast<int>(BRICK_SHAPE::square)) b.w = b.h = 1;
    // A kind drawn in fewer turns starts at one it has.
    if (b.t != static_cast<int>(BRICK_SHAPE::circle) && Data::Brick::GetBrickShapeData(b.t, b.r) == nullptr) b.r = 0;
    m_session->brush.tool = EditorBrush::Tool::Brick;
    Refresh();
}

void SceneEditor::CycleColor() {
    TableGameBrick& b = m_session->brush.brick;
    const int count = std::max<int>(1, static_cast<int>(Data::Brick::brickColors.size()));
    // Through the colour table's own codes, in file order.
    std::size_t at = 0;
    for (std::size_t i = 0; i < Data::Brick::brickColors.size(); ++i) {
        if (Data::Brick::brickColors[i].color == b.c) at = i;
    }
    if (!Data::Brick::brickColors.empty()) b.c = Data::Brick::brickColors[(at + 1) % count].color;
    m_session->brush.tool = EditorBrush::Tool::Brick;
    Refresh();
}

void SceneEditor::CycleTurn() {
    TableGameBrick& b = m_session->brush.brick;
    for (int step = 1; step <= 4; ++step) {
        const int r = (b.r + step) % 4;
        if (b.t == static_cast<int>(BRICK_SHAPE::circle) || Data::Brick::GetBrickShapeData(b.t, r) != nullptr) {
            b.r = r;
            break;
        }
    }
    Refresh();
}

void SceneEditor::CycleWidth() {
    TableGameBrick& b = m_session->brush.brick;
    if (b.t == static_cast<int>(BRICK_SHAPE::square)) b.w = b.w % 3 + 1;
    Refresh();
}

void SceneEditor::CycleHeight() {
    TableGameBrick& b = m_session->brush.brick;
    if (b.t == static_cast<int>(BRICK_SHAPE::square)) b.h = b.h % 3 + 1;
    Refresh();
}

// Steps of a tenth, so a hundred points are a few clicks away.
void SceneEditor::HpLess() {
    int& hp = m_session->brush.brick.hp;
    hp = std::max(1, hp - std::max(1, hp / 10));
    Refresh();
}

void SceneEditor::HpMore() {
    int& hp = m_session->brush.brick.hp;
    hp = std::min(Table::Map::kMaxHp, hp + std::max(1, hp / 10));
    Refresh();
}

void SceneEditor::CycleEvent() {
    int& e = m_session->brush.brick.e;
    e = e >= static_cast<int>(BRICK_EVENT_TYPE::laser) ? -1 : e + 1;
    m_session->brush.tool = EditorBrush::Tool::Brick;
    Refresh();
}

void SceneEditor::CycleBuff() {
    int& b = m_session->brush.buff;
    if (m_session->brush.tool == EditorBrush::Tool::Buff) b = (b + 1) % 14;
    m_session->brush.tool = EditorBrush::Tool::Buff;
    Refresh();
}

void SceneEditor::RowsLess() {
    m_session->map.SetRows(m_session->map.Map().h - 1);
    m_session->scroll = std::min(m_session->scroll, std::max(0, m_session->map.Map().h - 1));
    Refresh();
}

void SceneEditor::RowsMore() {
    m_session->map.SetRows(m_session->map.Map().h + 1);
    Refresh();
}

void SceneEditor::ScrollUp() {
    m_session->scroll = std::min(m_session->scroll + 1, std::max(0, m_session->map.Map().h - 1));
    Refresh();
}

void SceneEditor::ScrollDown() {
    m_session->scroll = std::max(0, m_session->scroll - 1);
    Refresh();
}

void SceneEditor::Refresh() {
    if (m_session == nullptr) return;
    const EditorSession& s = *m_session;
    if (m_board != nullptr) EditorBoardView::Draw(*m_board, s.map.Map(), s.scroll);
    TranslateTexts(*GetNode());
    if (m_title != nullptr) m_title->text = Fill("Editor_Title", std::to_string(s.level));
    if (m_status != nullptr) m_status->text = s.statusKey.empty() ? "" : Fill(s.statusKey, s.statusArg);
    if (m_rows != nullptr) {
        m_rows->text = Fill(
            "Editor_Rows",
            std::to_string(s.scroll) + "-" + std::to_string(std::min(s.scroll + ConstData::mapY, s.map.Map().h) - 1),
            std::to_string(s.map.Map().h));
    }
    if (m_rate != nullptr) {
        const auto& f = s.trials.Result();
        m_rate->text = s.trials.Seeds() == 0 ? ""
                       : s.trials.Running()  ? Fill("Editor_Running", "")
                                             : Fill("Editor_Rate", std::to_string(f.cleared), std::to_string(f.played));
    }
    static const char* const kTools[] = {"Editor_ToolBrick", "Editor_ToolBuff", "Editor_ToolErase"};
    if (m_toolName != nullptr) m_toolName->text = Fill(kTools[static_cast<int>(s.brush.tool)], "");
    if (m_brush != nullptr) {
        const TableGameBrick& b = s.brush.brick;
        // Figures and signs only: the same in every language.
        m_brush->text = s.brush.tool == EditorBrush::Tool::Buff
                            ? "#" + std::to_string(s.brush.buff)
                            : std::to_string(b.hp) + " | " + std::to_string(b.w) + "x" + std::to_string(b.h) + " | " +
                                  std::to_string(b.r * 90) + " | t" + std::to_string(b.t) + " c" + std::to_string(b.c) +
                                  " e" + std::to_string(b.e);
    }
    for (engine::UiText* t : {m_title, m_status, m_rows, m_rate, m_toolName, m_brush}) {
        if (t != nullptr) ApplyLanguageFont(*t);
    }
}

void RegisterEditorScenes(EditorSession& session) {
    auto& scenes = engine::SceneManager::Get();
    scenes.Register(SceneEditor::kSceneName, [&session](engine::Scene& scene) {
        g_nextSession = &session;
        ShellScreen::Build<SceneEditor>(scene, SceneEditor::kSceneName);
        g_nextSession = nullptr;
    });
    scenes.Register(SceneEditor::kPlayScene, [&session](engine::Scene& scene) {
        BuildGameScene(scene, session.level);
        scene.CreateNode("EditorPlayTest")->AddBehaviour<EditorPlayTest>()->session = &session;
    });
}

void ShowEditorForTour() {
    // Lives for the run: the tour's scenes may point into it until the end.
    static EditorSession sampleSession;
    EditorSession* sample = &sampleSession;
    sample->level = 8;
    sample->brush.brick.hp = 24;
    sample->statusKey = "Editor_Saved";
    RegisterEditorScenes(*sample);
    engine::SceneManager::Get().LoadSceneNow(SceneEditor::kSceneName);
}

std::vector<std::string> CheckSceneEditorBinding(engine::Node& root) {
    auto* probe = root.AddBehaviour<SceneEditor>();
    engine::UiBinder bind(root, SceneEditor::kSceneName);
    probe->BindTemplate(bind);
    return bind.Missing();
}
