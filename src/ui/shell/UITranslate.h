#pragma once
// Fills a built screen's texts in the current language: every text with a translation key gets
// its text, and every text gets the language's font in the weight its template chose.

#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

void TranslateTexts(engine::Node& root);
// The language's font for one text set by code (titles, contents handed in already translated).
void ApplyLanguageFont(engine::UiText& text);
