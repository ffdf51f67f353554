#include "rules/StartUp.h"

#include "data/Profile.h"
#include "data/Table.h"
#include "rules/Controller.h"

namespace Controller {

bool StartUp(Profile& profile, std::string* error, const std::function<void()>& initServices) {
    if (!Table::LoadData(error)) return false;
    profile.Load();
    if (initServices) initServices();
    Init(profile);
    return true;
}

}  // namespace Controller
