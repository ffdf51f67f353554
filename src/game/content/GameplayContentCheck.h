#pragma once
// The --check-content pass over the gameplay content: the four brick tables and every level map
// present (1..1000). One problem line per fault, naming the file and the entry.

#include <string>

#include "data/ContentReport.h"

// Maps of levels 1..kRequiredMapLevels must exist (every level has one); a later level without a
// map would only be counted.
constexpr int kRequiredMapLevels = 1000;

void CheckGameplayContent(const std::string& resDir, brickfall::ContentReport& report);
