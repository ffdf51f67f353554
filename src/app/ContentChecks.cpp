#include "app/ContentChecks.h"

#include <filesystem>

#include "app/SpriteCheck.h"
#include "audio/SoundContentCheck.h"
#include "data/DataContentCheck.h"
#include "game/content/GameplayContentCheck.h"
#include "text/TextContentCheck.h"
#include "ui/TemplateContentCheck.h"

namespace brickfall {
namespace {

void CheckResourceFolder(const std::string& resDir, ContentReport& report) {
    std::error_code ec;
    if (!std::filesystem::is_directory(resDir, ec)) {
        report.Problem("resources folder not found: " + resDir);
        return;
    }
    long files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(resDir, ec)) {
        if (e.is_regular_file()) ++files;
    }
    report.Count("resource_files", files);
}

}  // namespace

const std::vector<ContentCheck>& ContentChecks() {
    static const std::vector<ContentCheck> checks = {
        CheckResourceFolder, CheckDataContent,     CheckTextContent,     CheckSoundContent,
        CheckSprites,        CheckGameplayContent, CheckTemplateContent,
    };
    return checks;
}

ContentReport CheckAllContent(const std::string& resDir) {
    ContentReport report;
    for (const auto& check : ContentChecks()) check(resDir, report);
    return report;
}

}  // namespace brickfall
