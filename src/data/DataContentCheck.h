#pragma once
// --check-content for the meta game's tables: loads each one from `resDir`, counts its records and
// reports every problem with the file and, for a bad record, its index and key.

#include <string>

#include "data/ContentReport.h"

void CheckDataContent(const std::string& resDir, brickfall::ContentReport& report);
