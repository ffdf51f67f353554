#include "app/StartOrder.h"

#include <vector>

#include "app/GameMetaBinding.h"
#include "app/Startup.h"
#include "audio/SoundManager.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "engine/render/TextRasterizer.h"
#include "engine/text/ShapingTextRasterizer.h"
#include "game/content/BrickInk.h"
#include "game/content/DataBrick.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "services/ServiceStartup.h"
#include "text/TranslateManager.h"
#include "ui/ShellScenes.h"

namespace brickfall {
namespace {

// The brick catalogue is a table like the others: a broken one stops start-up here, not the
// first game.
bool LoadTables(std::string* error) {
    if (!Table::LoadData(error)) return false;
    std::vector<std::string> problems;
    if (Data::Brick::Load(&problems) && BrickInk::Load(&problems)) return true;
    if (error != nullptr) *error = problems.empty() ? "Table/brick: not loaded" : problems.front();
    return false;
}

bool Always(void (*step)()) {
    step();
    return true;
}

const SaveSetting* Setting() { return AppProfile().data.setting.settingData.saveData; }

}  // namespace

std::vector<StartStep> StartSteps(const StartOrderOptions& how) {
    std::vector<StartStep> steps = {
        {"Table.LoadData", LoadTables},
        {"Save.LoadData", [](std::string*) { return Always([] { Save::Load(AppProfile().save); }); }},
        {"Data.LoadData", [](std::string*) { return Always([] { AppProfile().Build(); }); }},
        {"InitSDK", [](std::string*) { return Always(InitSDK); }},
        {"Controller.Init", [](std::string*) { return Always([] { Controller::Init(AppProfile()); }); }},
        {"Controller.Ingame.SetBrickType",
         [how](std::string*) {
             BindIngameMeta(how.sound);
             if (how.shell) BindShellToGame();
             Controller::Ingame::SetBrickType(BRICK_TYPE::Cool);
             return true;
         }},
        {"TranslateManager.Init",
         [how](std::string*) {
             TranslateManager::Instance().Init();
             if (how.shapedText) engine::SetTextRasterizer(std::make_unique<engine::ShapingTextRasterizer>());
             return true;
         }},
        {"TranslateManager.SetLanguageData",
         [](std::string*) {
             if (Setting() != nullptr) {
                 TranslateManager::Instance().SetLanguageData(static_cast<LANGUAGE_TYPE>(Setting()->language));
             }
             return true;
         }},
    };
    if (how.sound) {
        steps.push_back({"SoundManager.Init", [](std::string*) {
                             SoundManager::Instance()->Init();
                             return true;
                         }});
        steps.push_back({"SoundManager.MuteBGM", [](std::string*) {
                             if (Setting() != nullptr) SoundManager::Instance()->MuteBGM(!Setting()->EnableBGM);
                             return true;
                         }});
        steps.push_back({"SoundManager.MuteSFX", [](std::string*) {
                             if (Setting() != nullptr) SoundManager::Instance()->SetMuteSFX(!Setting()->EnableSFX);
                             return true;
                         }});
    }
    return steps;
}

}  // namespace brickfall
