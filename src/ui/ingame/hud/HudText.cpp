#include "ui/ingame/hud/HudText.h"

#include <cstdlib>

#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"

namespace HudText {

std::string Translate(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

std::string Fill(std::string format, const std::string& value) {
    static const std::string slot = "{0}";
    for (std::size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size())) {
        format.replace(at, slot.size(), value);
    }
    return format;
}

std::string Thousands(int value) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void Set(engine::UiText* text, const std::string& value) {
    if (text == nullptr) return;
    if (text->text != value) text->SetText(value);
    ApplyLanguageFont(*text);
}

}  // namespace HudText
