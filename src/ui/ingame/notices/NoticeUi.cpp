#include "ui/ingame/notices/NoticeUi.h"

#include <algorithm>
#include <cstdio>

#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace NoticeUi {

void SetKey(engine::UiText* text, const std::string& key) {
    if (text == nullptr) return;
    text->text = TranslateManager::Instance().GetTranslateText(key);
    ApplyLanguageFont(*text);
}

engine::Vec2 SpriteSize(const std::string& path) {
    const auto bytes = engine::Resources::LoadBytes("Sprites/" + path + ".png");
    // The IHDR chunk follows the 8-byte signature: length, "IHDR", then width and height, big-endian.
    if (!bytes || bytes->size() < 24) return {};
    auto word = [&bytes](std::size_t at) {
        const auto& b = *bytes;
        return static_cast<float>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
    };
    return {word(16), word(20)};
}

engine::Sequence PlaceTitlePoint(engine::Node* screen, engine::UiText* title, engine::Node* point) {
    return UiParts::PlaceTitlePoint(screen, title, point);
}

}  // namespace NoticeUi
