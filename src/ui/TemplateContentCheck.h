#pragma once
// --check-content for screens: every template under Template/ reads cleanly and names only
// sprites, fonts and translation keys that exist, and every screen's code finds the children it binds.

#include <string>

#include "data/ContentReport.h"

void CheckTemplateContent(const std::string& resDir, brickfall::ContentReport& report);
