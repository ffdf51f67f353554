// --tour: every scene and popup of the screen table in turn, filled with sample data, each drawn to
// a PNG once its opening clip has played, then all of them on one contact sheet. A screen that
// shows a missing sprite, an unknown text key or a character no font can draw fails the tour.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Modes.h"
#include "app/Startup.h"
#include "data/Profile.h"
#include "engine/app/ContactSheet.h"
#include "engine/app/Engine.h"
#include "engine/app/OffscreenFrame.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/GlyphCoverage.h"
#include "engine/text/ShapingTextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/ScreenTable.h"
#include "ui/shell/PopupBaseAnimation.h"
#include "ui/shell/UIManager.h"

namespace brickfall {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultWidth = 720;
constexpr int kDefaultHeight = 1280;
constexpr float kTourFrameSec = 1.0f / 60.0f;
constexpr int kSceneSettleFrames = 150;  // the intro's logo clip and the bricks' entry
// Three seconds at 60 frames a second; a popup that never leaves its opening state cannot hold the
// tour up for longer.
constexpr int kPopupMaxFrames = 180;
constexpr const char* kBackdropScene = "SceneLobby";
constexpr int kSheetColumns = 4;
constexpr int kThumbWidthPx = 300;
constexpr int kSampleGems = 1250;

// Climbs from the node to its root and puts each parent's name in front, giving "root/panel/icon",
// so that a problem line tells where the node sits.
std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* n = node.Parent(); n != nullptr; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

// Pads to at least four hex digits: 'A' gives U+0041, while a larger code such as U+1F600 keeps
// its five. Even eight digits fit the buffer.
std::string CodePoint(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// What a player would see go wrong on the screen now: missing sprites, keys shown as keys, glyphs no font has.
class ScreenInspector {
public:
    ScreenInspector(const std::string& shot, const std::string& lang) : m_shot(shot), m_lang(lang) {
        if (auto* shaping = dynamic_cast<engine::ShapingTextRasterizer*>(&engine::GetTextRasterizer())) {
            m_fonts = &shaping->Fonts();
        }
    }

    void Walk(const engine::Node& node) {
        if (!node.ActiveInHierarchy()) return;
        for (const auto& b : node.Behaviours()) {
            if (!b->IsActiveAndEnabled()) continue;
            if (const auto* img = dynamic_cast<const engine::UiImage*>(b.get())) Sprite(img->sprite, node);
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(b.get())) Sprite(sprite->path, node);
            if (const auto* text = dynamic_cast<const engine::UiText*>(b.get())) Text(*text, node);
        }
        if (engine::IsTapTarget(node)) m_targets.push_back(&node);
        for (const auto& c : node.Children()) Walk(*c);
    }

    // Every button a thumb can reach is clear of a notch and a gesture bar, at least 48 dp each way
    // on the screen and out of its neighbours' areas by 8 dp. Targets covered by a popup are not
    // reachable and not counted; the editor is a tool, not the game. Called once per screen.
    void TouchTargets() {
        std::vector<const engine::Node*> reachable;
        const engine::Rect screen = engine::Canvas::Bounds();
        const engine::Rect safe = engine::Canvas::SafeBounds();
        for (const engine::Node* node : m_targets) {
            const auto* rect = node->GetBehaviour<engine::UiRect>();
            if (rect == nullptr || rect->Computed().width <= 0.0f || rect->Computed().height <= 0.0f) continue;
            if (PathOf(*node).rfind("Canvas/SceneEditor/", 0) == 0) continue;
            const engine::Rect picture = rect->Computed();
            const engine::Node* hit =
                engine::UiEventSystem::Get().HitTest(engine::Canvas::CanvasToScreen(picture.Center()));
            if (!Within(hit, node)) continue;
            const engine::Rect area = engine::Intersection(engine::TouchArea(picture), screen);
            reachable.push_back(node);
            targets.push_back({m_shot, PathOf(*node), picture, area, -1.0f, -1.0f});
            const float w = area.width / engine::kCanvasUnitsPerDp;
            const float h = area.height / engine::kCanvasUnitsPerDp;
            if ((w + 0.5f < engine::kMinTouchDp || h + 0.5f < engine::kMinTouchDp)) {
                Problem("touch target " + Dp(w) + " x " + Dp(h) + " dp, under 48 (" + PathOf(*node) + ")");
            }
            const engine::Rect seen = engine::Intersection(picture, safe);
            if (!InScroll(node) && seen.width * seen.height < picture.width * picture.height * 0.999f) {
                Problem("touch target outside the safe area, under a notch, a gesture bar or the screen's edge (" +
                        PathOf(*node) + ")");
            }
        }
        for (size_t i = 0; i < reachable.size(); ++i) {
            for (size_t j = i + 1; j < reachable.size(); ++j) {
                const engine::Node* a = reachable[i];
                const engine::Node* b = reachable[j];
                if (Within(a, b) || Within(b, a)) continue;
                // A row scrolling past a fixed bar comes close to it only on its way under it.
                if (InScroll(a) != InScroll(b)) continue;
                TargetRow& ta = targets[i];
                TargetRow& tb = targets[j];
                const float gap = Gap(ta.area, tb.area) / engine::kCanvasUnitsPerDp;
                if (gap + 0.25f < kMinGapDp) {
                    Problem("touch targets " + Dp(gap) + " dp apart, under 8 (" + ta.path + ", " + tb.path + ")");
                }
                const float pictureGap = Gap(ta.picture, tb.picture) / engine::kCanvasUnitsPerDp;
                for (TargetRow* t : {&ta, &tb}) {
                    if (t->gapDp < 0.0f || gap < t->gapDp) t->gapDp = gap;
                    if (t->pictureGapDp < 0.0f || pictureGap < t->pictureGapDp) t->pictureGapDp = pictureGap;
                }
            }
        }
    }

    // One reachable target as measured: its picture, the area that answers a tap, and the nearest
    // neighbour's distance (-1 when it has none on the screen).
    struct TargetRow {
        std::string shot;
        std::string path;
        engine::Rect picture;
        engine::Rect area;
        float gapDp;
        float pictureGapDp;
    };
    std::vector<TargetRow> targets;

    std::vector<std::string> problems;

private:
    void Sprite(const std::string& sprite, const engine::Node& node) {
        if (sprite.empty() || engine::Resources::Exists("Sprites/" + sprite + ".png")) return;
        Problem("missing sprite '" + sprite + "' (" + PathOf(node) + ")");
    }
    void Text(const engine::UiText& text, const engine::Node& node) {
        static const std::string kNoKey = "No Key_";
        if (text.text.compare(0, kNoKey.size(), kNoKey) == 0) {
            Problem("missing text key '" + text.text.substr(kNoKey.size()) + "' (" + PathOf(node) + ")");
            return;
        }
        if (m_fonts == nullptr) return;
        for (char32_t c : engine::MissingGlyphs(*m_fonts, text.font, text.text)) {
            Problem("no glyph " + CodePoint(c) + " in font '" + text.font + "' (" + PathOf(node) + ")");
        }
        Fit(text, node);
    }
    // What the player would see of a text too long for its box, after its fit rule had its go.
    void Fit(const engine::UiText& text, const engine::Node& node) {
        const auto* rect = node.GetBehaviour<engine::UiRect>();
        if (rect == nullptr || text.text.empty()) return;
        const float scale = rect->ComputedScale().y;
        const engine::Rect& box = rect->Computed();
        if (scale <= 0.0f || box.width <= 0.0f) return;
        const engine::FittedText& fitted = text.Fit(box.width / scale, box.height / scale);
        const std::string where = " in " + m_lang + " (" + PathOf(node) + "): \"" + text.text + "\"";
        if (fitted.overflows) {
            Problem("text overflows its box" + where);
        } else if (fitted.cut) {
            Problem("text cut to fit its box" + where);
        }
        if (fitted.cutInsideWord) Problem("text breaks inside a word" + where);
    }
    void Problem(const std::string& what) { problems.push_back("tour: " + m_shot + ": " + what); }
    static bool InScroll(const engine::Node* node) {
        for (const engine::Node* n = node->Parent(); n != nullptr; n = n->Parent()) {
            if (n->GetBehaviour<engine::UiScrollView>() != nullptr) return true;
        }
        return false;
    }
    static bool Within(const engine::Node* node, const engine::Node* ancestor) {
        for (const engine::Node* n = node; n != nullptr; n = n->Parent()) {
            if (n == ancestor) return true;
        }
        return false;
    }
    // Negative when they overlap.
    static float Gap(const engine::Rect& a, const engine::Rect& b) {
        const float dx = std::max(a.x - b.XMax(), b.x - a.XMax());
        const float dy = std::max(a.y - b.YMax(), b.y - a.YMax());
        if (dx >= 0.0f && dy >= 0.0f) return std::sqrt(dx * dx + dy * dy);
        return std::max(dx, dy);
    }
    static std::string Dp(float v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        return buf;
    }
    static constexpr float kMinGapDp = 8.0f;
    std::vector<const engine::Node*> m_targets;

    std::string m_shot;
    std::string m_lang;
    engine::FontLibrary* m_fonts = nullptr;
};

void Step(int frames) { engine::HeadlessRunner::RunFrames(frames, kTourFrameSec); }

bool IsCurrent(const std::string& name) {
    const engine::Scene* s = engine::SceneManager::Get().Current();
    return s != nullptr && s->Name() == name;
}

// Runs frames until the popup on top has finished opening (or has no opening clip).
void SettlePopup() {
    for (int i = 0; i < kPopupMaxFrames; ++i) {
        // The top popup is looked up again before each frame, because a step may close it or open
        // another. No popup, or one of another type, gives null and ends the wait.
        const auto* top = dynamic_cast<const PopupBaseAnimation*>(UIManager::Instance().GetCurrentOpenPopup());
        if (top == nullptr || top->popupState != PopupBaseAnimation::POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION)
            break;
        Step(1);
    }
    Step(2);  // the resting clip's first frames
}

void Show(const ui::ScreenEntry& row) {
    UIManager::Instance().CloseAllPopup();
    if (row.kind == ui::ScreenKind::Popup) {
        // Popups are shown over the lobby, which is loaded only when another scene is current, so
        // popups that follow one another share it. The lobby gets its settling frames before the
        // popup opens.
        if (!IsCurrent(kBackdropScene) && engine::SceneManager::Get().LoadSceneNow(kBackdropScene)) {
            Step(kSceneSettleFrames);
        }
        row.showForTour();
        SettlePopup();
        return;
    }
    row.showForTour();
    Step(kSceneSettleFrames);
}

// Sample figures for the counters the screens show.
void FillSampleData() {
    if (SaveUserData* user = AppProfile().data.user.userData.saveData) user->gem = kSampleGems;
    // The lobby's shots show the lobby, not today's bonus over it; the bonus has rows of its own.
    Controller::User::CheckNewDate(AppProfile());
    if (SaveDailyBonus* bonus = AppProfile().data.dailyBonus.dailyBonusData.saveData) bonus->enableReward = false;
}

std::string TargetLine(const ScreenInspector::TargetRow& t) {
    const auto dp = [](float units) { return units / engine::kCanvasUnitsPerDp; };
    return engine::Format("%s\t%s\t%.0fx%.0f\t%.0fx%.0f\t%.1f\t%.1f\n", t.shot.c_str(), t.path.c_str(),
                          dp(t.picture.width), dp(t.picture.height), dp(t.area.width), dp(t.area.height), t.gapDp,
                          t.pictureGapDp);
}

}  // namespace

bool SetLanguageColumn(const std::string& column) {
    for (int l = 0; l < kLanguageCount; ++l) {
        const auto language = static_cast<LANGUAGE_TYPE>(l);
        if (LanguageColumn(language) != column) continue;
        TranslateManager::Instance().SetLanguageData(language);
        if (SaveSetting* s = AppProfile().data.setting.settingData.saveData) s->language = l;
        return true;
    }
    return column.empty();
}

int RunTour(const CommandLine& options) {
    std::error_code ec;
    fs::create_directories(options.tourDir, ec);
    if (!fs::is_directory(options.tourDir, ec)) {
        std::fprintf(stderr, "brickfall: tour: cannot make the folder %s\n", options.tourDir.c_str());
        return 1;
    }
    StartupOptions how;
    how.shapedText = true;
    std::string error;
    if (!StartGame(options, how, &error)) {
        std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        ShutDownGame();
        return 1;
    }
    SetLanguageColumn(options.lang);
    FillSampleData();
    const int w = options.width > 0 ? options.width : kDefaultWidth;
    const int h = options.height > 0 ? options.height : kDefaultHeight;
    engine::Screen::SetSize(w, h);
    engine::Camera::Main().SetViewport(w, h);
    RegisterScenes(options);

    std::vector<std::string> problems;
    std::vector<std::string> pictures;
    std::string targetTable = "screen\tbutton\tpicture_dp\tarea_dp\tgap_dp\tpicture_gap_dp\n";
    for (const ui::ScreenEntry& row : ui::ScreenTable()) {
        if (row.showForTour == nullptr) continue;
        Show(row);
        const std::string png = (fs::path(options.tourDir) / (row.shot + ".png")).string();
        if (engine::OffscreenFrame::RenderToPng(png, w, h, 1)) {
            pictures.push_back(png);
        } else {
            problems.push_back("tour: " + row.shot + ": picture not written");
        }
        // After the picture: every box is laid out as it was drawn, a popup's just opened ones too.
        ScreenInspector inspector(row.shot, options.lang.empty() ? "the saved language" : options.lang);
        for (engine::Scene* scene :
             {engine::SceneManager::Get().Current(), &engine::SceneManager::Get().Persistent()}) {
            if (scene == nullptr) continue;
            for (const auto& root : scene->Roots()) inspector.Walk(*root);
        }
        inspector.TouchTargets();
        problems.insert(problems.end(), inspector.problems.begin(), inspector.problems.end());
        for (const auto& t : inspector.targets) targetTable += TargetLine(t);
    }
    if (!engine::AtomicFile::Replace((fs::path(options.tourDir) / "touch-targets.tsv").string(), targetTable)) {
        problems.push_back("tour: touch-targets.tsv not written");
    }
    const std::string sheet = (fs::path(options.tourDir) / "contact.png").string();
    if (!engine::WriteContactSheet(pictures, sheet, kSheetColumns, kThumbWidthPx)) {
        problems.push_back("tour: contact sheet not written");
    }
    ShutDownGame();
    std::printf("{\"tour\":%zu,\"size\":\"%dx%d\",\"lang\":\"%s\",\"problems\":%zu}\n", pictures.size(), w, h,
                options.lang.empty() ? "saved" : options.lang.c_str(), problems.size());
    for (const auto& p : problems) std::fprintf(stderr, "brickfall: %s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace brickfall
