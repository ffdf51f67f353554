#include "ui/ingame/notices/UIChangeBallEffect.h"

#include <string>

#include "data/Profile.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "game/board/SpriteManager.h"
#include "ui/ingame/notices/NoticeUi.h"
#include "ui/shell/UIManager.h"

namespace {
bool AnimationRanOnce(const engine::UiAnimator* anim) { return anim->NormalizedTime() >= 1.0f; }
}  // namespace

UIChangeBallEffect* UIChangeBallEffect::Create(engine::Node& parent) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(kClassName);
    if (!tree) return nullptr;
    tree->SetActive(false);
    engine::Node* root = parent.AddChild(std::move(tree));
    auto* effect = root->AddBehaviour<UIChangeBallEffect>();
    engine::UiBinder bind(*root, kClassName);
    effect->BindTemplate(bind);
    bind.ReportMissing();
    root->SetActive(true);
    return effect;
}

int UIChangeBallEffect::NextIndex(int index) {
    return UIManager::Instance().PlayerProfile().data.ball.GetBallData(index + 1) != nullptr ? index + 1 : 0;
}

void UIChangeBallEffect::BindTemplate(engine::UiBinder& bind) {
    m_animChangeBall = bind.Get<engine::UiAnimator>("");
    m_transRoot = bind.Child("Root");
    m_imgBall = bind.Get<engine::UiImage>("Root/Ball");
    m_imgBallDummy = bind.Get<engine::UiImage>("Root/BallDummy");
}

void UIChangeBallEffect::OnEnable() {
    m_index = 0;
    ShowBall(m_imgBall, 0);
    m_coroutineEffect = StartSequence(Carousel());
}

void UIChangeBallEffect::OnDisable() { m_coroutineEffect = {}; }

void UIChangeBallEffect::ShowBall(engine::UiImage* image, int index) {
    if (image == nullptr) return;
    image->sprite = SpriteManager::GetBallIcon(index);
    const engine::Vec2 px = NoticeUi::SpriteSize(image->sprite);
    if (auto* rect = image->GetNode()->GetBehaviour<engine::UiRect>(); rect != nullptr && px.y > 0.0f) {
        rect->sizeDelta = {kBallHeight * px.x / px.y, kBallHeight};
    }
}

engine::Sequence UIChangeBallEffect::Carousel() {
    for (;;) {
        const int next = NextIndex(m_index);
        ShowBall(m_imgBallDummy, next);
        // A template without the clip changes the skin at once rather than waiting for ever.
        const bool playing = m_animChangeBall != nullptr && m_animChangeBall->Play("ChangeBallAnimation");
        if (playing) co_await engine::WaitUntil<&AnimationRanOnce>(m_animChangeBall);
        if (m_animChangeBall != nullptr) m_animChangeBall->Play("New State");
        m_index = next;
        ShowBall(m_imgBall, next);
        if (m_transRoot != nullptr) m_transRoot->SetLocalPosition({0, 0, 0});
        co_await engine::WaitRealSeconds(kHoldSec);
    }
}
