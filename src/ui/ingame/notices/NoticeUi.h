#pragma once
// Small pieces the notice screens share: a text set from its translation key in the language's
// font, a sprite's pixel size, and the mark that sits at a title's left end.

#include <string>

#include "data/GameTypes.h"
#include "engine/core/Vec.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiText.h"

namespace NoticeUi {

// The translation of `key` on `text` (null is skipped), with the language's font.
void SetKey(engine::UiText* text, const std::string& key);
// The pixel size of Sprites/<path>.png, read from its header; zero when it cannot be read.
engine::Vec2 SpriteSize(const std::string& path);
// Waits a frame for the title's layout, then puts `point` at the left end of the title's text.
engine::Sequence PlaceTitlePoint(engine::Node* screen, engine::UiText* title, engine::Node* point);

}  // namespace NoticeUi
