#pragma once
// --check-content for sound: every effect clip and both music tracks exist under
// <resDir>/Sounds/ and decode.

#include <string>

#include "data/ContentReport.h"

void CheckSoundContent(const std::string& resDir, brickfall::ContentReport& report);
