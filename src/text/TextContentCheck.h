#pragma once
// --check-content for texts: the translation table's keys and languages, its faults, the fonts
// every language needs and the Korean consent texts.

#include <string>

#include "data/ContentReport.h"

void CheckTextContent(const std::string& resDir, brickfall::ContentReport& report);
