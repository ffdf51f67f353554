#include "ui/ingame/hud/HudText.h"

#include <cstdlib>

#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace HudText {

std::string Translate(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

std::string Fill(std::string format, const std::string& value) {
    static const std::string slot = "{0}";
    for (std::size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size())) {
        format.replace(at, slot.size(), value);
    }
    return format;
}

std::string Thousands(int value) { return UiParts::Count(value); }

void Set(engine::UiText* text, const std::string& value) {
    if (text == nullptr) return;
    if (text->text != value) text->SetText(value);
    ApplyLanguageFont(*text);
}

}  // namespace HudText
