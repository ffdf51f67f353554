#include "ui/shell/UiParts.h"

#include <algorithm>

#include "data/Profile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "text/LocaleFormat.h"
#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"

namespace UiParts {

std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

std::string Count(long long value) { return FormatCount(value, TranslateManager::Instance().Current()); }

void SetText(engine::UiText* text, const std::string& value) {
    if (text == nullptr) return;
    text->SetText(value);
    ApplyLanguageFont(*text);
}

void SetActive(engine::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

void PlayEffect(SoundManager::SOUND_EFFECT_TYPE type) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(type);
}

void SetActive(engine::UiButton* button, bool active) {
    if (button != nullptr) button->GetNode()->SetActive(active);
}

int Gems(const Profile& profile) {
    const SaveUserData* user = profile.data.user.userData.saveData;
    return user != nullptr ? user->gem : 0;
}

std::string Label(const std::string& label, const std::string& value) {
    return FillArgs(Text("Format_Label"), {label, value});
}

std::string LevelName(int level) { return FillArgs(Text("Shell_Lobby_Level"), {std::to_string(level)}); }

std::string Counted(const char* key, long long count) {
    const TranslateManager& tm = TranslateManager::Instance();
    return FillArgs(tm.GetPluralText(key, count), {Count(count)});
}

bool IsRightToLeft() {
    const TranslateManager& tm = TranslateManager::Instance();
    return tm.HasLanguage() && tm.Current() == LANGUAGE_TYPE::AR;
}

std::string Signed(long long value) {
    const std::string text = (value < 0 ? "-" : "+") + std::to_string(value < 0 ? -value : value);
    // Left-to-right marks around it only where the line may run right to left: the sign stays
    // before its number ("+50 كرة", not "50+ كرة").
    return IsRightToLeft() ? "\u200E" + text + "\u200E" : text;
}

engine::Sequence PlaceTitlePoint(engine::Node* screen, engine::UiText* title, engine::Node* point) {
    co_await engine::NextFrame();
    if (screen == nullptr || title == nullptr || point == nullptr) co_return;
    // Rectangles are laid out when drawn; this frame may not have been.
    for (engine::Node* n = screen; n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetBehaviour<engine::Canvas>()) {
            canvas->Layout();
            break;
        }
    }
    const auto* box = title->GetNode()->GetBehaviour<engine::UiRect>();
    const float boxWidth = box != nullptr ? box->Computed().width / std::max(box->ComputedScale().x, 1e-3f) : 0.0f;
    point->SetLocalPosition({-0.5f * std::min(boxWidth, title->PreferredWidth()), 0, 0});
}

}  // namespace UiParts
