#include "ui/rewards/RewardText.h"

#include "text/LocaleFormat.h"
#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace RewardText {

std::string Format(std::string format, const std::vector<std::string>& args) {
    return FillArgs(std::move(format), args);
}

void SetKey(engine::UiText* text, const char* key, const std::vector<std::string>& args) {
    if (text == nullptr) return;
    text->SetText(Format(TranslateManager::Instance().GetTranslateText(key), args));
    ApplyLanguageFont(*text);
}

void SetAddBall(engine::UiText* text, int addBallCount) {
    if (text == nullptr) return;
    // A ball that is only a new look adds no balls: "+0" would read as a loss.
    text->GetNode()->SetActive(addBallCount > 0);
    const std::string balls = TranslateManager::Instance().GetTranslateText("Normal75");
    text->SetText(Format("{0} {1}", {balls, UiParts::Signed(addBallCount)}));
    ApplyLanguageFont(*text);
}

}  // namespace RewardText
