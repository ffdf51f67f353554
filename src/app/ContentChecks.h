#pragma once
// The list of content checks that --check-content runs, one per kind of content.

#include <functional>
#include <string>
#include <vector>

#include "data/ContentReport.h"

namespace brickfall {

using ContentCheck = std::function<void(const std::string& resDir, ContentReport& report)>;
const std::vector<ContentCheck>& ContentChecks();

// Runs every content check of the game against the resources in `resDir`.
ContentReport CheckAllContent(const std::string& resDir);

}  // namespace brickfall
