#include "ui/rewards/RewardText.h"

#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"

namespace RewardText {

std::string Format(std::string format, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Searching on from after the inserted text, so an argument holding "{1}" stays as it is.
        for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size())) {
            format.replace(at, mark.size(), args[i]);
        }
    }
    return format;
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
    text->SetText(Format("{0} +{1}", {balls, std::to_string(addBallCount)}));
    ApplyLanguageFont(*text);
}

}  // namespace RewardText
