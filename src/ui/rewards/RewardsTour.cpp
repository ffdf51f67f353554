#include "ui/rewards/RewardsTour.h"

#include "engine/app/Engine.h"
#include "rules/Controller.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/shell/UIManager.h"

namespace RewardsTour {
namespace {
constexpr int kSampleGems = 240;
constexpr float kFrameSec = 1.0f / 60.0f;
}  // namespace

void ShowGemEffect() {
    Controller::User::AddPrevGem(kSampleGems);
    if (auto* flight = UIManager::Instance().OpenPopup<UIPopupGemEffect>(0.0f, false, false)) {
        flight->SetData(kSampleGems, {});
        engine::HeadlessRunner::RunFrames(60, kFrameSec);
    }
}

}  // namespace RewardsTour
