#pragma once
// The --check-content pass over the gameplay content: the four brick tables and every level map
// present (1..1000). One problem line per fault, naming the file and the entry.

#include <string>

#include "data/ContentReport.h"

// Maps of levels 1..kRequiredMapLevels must exist; a later level without a map is only counted
// (those maps are not written yet; whether their absence is a fault is the integrator's call).
constexpr int kRequiredMapLevels = 30;

void CheckGameplayContent(const std::string& resDir, brickfall::ContentReport& report);
