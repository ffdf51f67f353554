#include "ui/ingame/notices/UIGuideAim.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "game/balls/GameBallManager.h"
#include "game/scene/GameScene.h"
#include "util/MotionTime.h"

namespace {

// Hand travel, in canvas units from the guide's centre, and turn, in degrees.
constexpr float kSweepWidth = 220.0f;
constexpr float kSweepLeft = -110.0f;
constexpr float kRise = 20.0f;
constexpr float kBaseY = -200.0f;
constexpr float kTurnStart = 15.0f;
constexpr float kTurn = 30.0f;
constexpr int kCanvasOrder = 5;  // over the board, under the in-game screens

// A keyframed curve written in the template's values as "<name>.<i>.t", ".v", ".in", ".out".
Util::AnimationCurve CurveFromValues(const engine::UiValues* values, const std::string& name) {
    std::vector<Util::Keyframe> keys;
    if (values == nullptr) return {};
    for (int i = 0;; ++i) {
        const std::string at = name + "." + std::to_string(i) + ".";
        if (values->values.find(at + "t") == values->values.end()) break;
        keys.push_back({values->Get(at + "t", 0), values->Get(at + "v", 0), values->Get(at + "in", 0),
                        values->Get(at + "out", 0)});
    }
    return Util::AnimationCurve(std::move(keys));
}

}  // namespace

UIGuideAim* UIGuideAim::Attach(engine::Scene& scene) {
    GameSceneRoot* game = GameSceneRoot::Find(scene);
    engine::Node* guide = game != nullptr ? game->GetNode()->Find(kGuideNode) : nullptr;
    if (guide == nullptr) return nullptr;
    // The hand says it without words: the placeholder line goes.
    if (auto* line = guide->GetBehaviour<engine::WorldText>()) line->SetEnabled(false);
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(kClassName);
    if (!tree) return nullptr;
    tree->SetActive(false);
    engine::Node* canvasNode = guide->CreateChild("Canvas");
    canvasNode->AddBehaviour<engine::Canvas>()->sortOrder = kCanvasOrder;
    engine::Node* root = canvasNode->AddChild(std::move(tree));
    auto* aim = root->AddBehaviour<UIGuideAim>();
    aim->m_ballManager = game->balls;
    engine::UiBinder bind(*root, kClassName);
    aim->BindTemplate(bind);
    bind.ReportMissing();
    root->SetActive(true);
    return aim;
}

void UIGuideAim::BindTemplate(engine::UiBinder& bind) {
    m_transHands = bind.Child("Hands");
    m_imgHands = bind.Get<engine::UiImage>("Hands");
    const auto* values = bind.Root().GetBehaviour<engine::UiValues>();
    curve = CurveFromValues(values, "curve");
    curveHeight = CurveFromValues(values, "curveHeight");
}

engine::Vec3 UIGuideAim::SweepPosition(float v) const {
    const float c = std::clamp(v, 0.0f, 1.0f);
    const float h = std::clamp(curveHeight.Evaluate(v), 0.0f, 1.0f);
    return {kSweepWidth * c + kSweepLeft, kRise * h + kBaseY, 0};
}

float UIGuideAim::SweepAngle(float v) { return kTurnStart - kTurn * std::clamp(v, 0.0f, 1.0f); }

void UIGuideAim::OnEnable() {
    m_coroutineMove.Stop();
    if (m_ballManager != nullptr) m_ballManager->SetActiveDirectionLine(true);
    m_coroutineMove = StartSequence(MoveLoop());
}

void UIGuideAim::OnDisable() { m_coroutineMove = {}; }

void UIGuideAim::Sweep(float v) {
    if (m_transHands == nullptr) return;
    m_transHands->SetLocalPosition(SweepPosition(v));
    m_transHands->SetLocalEulerAngles({0, 0, SweepAngle(v)});
    if (m_ballManager != nullptr) m_ballManager->SetDirectLine(HandWorldPosition(), true);
}

void UIGuideAim::Fade(float v) {
    if (m_transHands == nullptr) return;
    const float k = std::clamp(curve.Evaluate(v), 0.0f, 1.0f);
    if (auto* group = m_transHands->GetBehaviour<engine::CanvasGroup>()) group->alpha = 1.0f - k;
    m_transHands->SetLocalScale({1.0f + k, 1.0f + k, 1.0f});
}

engine::Sequence UIGuideAim::MoveLoop() {
    for (;;) {
        Fade(0.0f);
        Sweep(0.0f);
        for (float v = 0.0f; v < 1.0f;) {
            co_await engine::NextFrame();
            v = Util::detail::Advance(v, kSweepSec, false);
            Sweep(v);
        }
        for (float v = 0.0f; v < 1.0f;) {
            co_await engine::NextFrame();
            v = Util::detail::Advance(v, kFadeSec, false);
            Fade(v);
        }
    }
}

// The fingertip (the hand's pivot) as the board sees it.
engine::Vec3 UIGuideAim::HandWorldPosition() const {
    for (engine::Node* n = m_transHands; n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetBehaviour<engine::Canvas>()) {
            canvas->Layout();
            break;
        }
    }
    const auto* rect = m_transHands->GetBehaviour<engine::UiRect>();
    if (rect == nullptr) return {};
    const engine::Rect& r = rect->Computed();
    const engine::Vec2 tip{r.x + r.width * rect->pivot.x, r.y + r.height * rect->pivot.y};
    const engine::Vec2 world = engine::Camera::Main().ScreenToWorld(engine::Canvas::CanvasToScreen(tip));
    return {world.x, world.y, 0};
}
