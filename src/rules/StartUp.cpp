#include "rules/StartUp.h"

#include "data/Data.h"
#include "data/Save.h"
#include "data/Table.h"
#include "rules/Controller.h"

namespace Controller {

bool StartUp(std::string* error, const std::function<void()>& initServices) {
    if (!Table::LoadData(error)) return false;
    Save::LoadData();
    Data::LoadData();
    if (initServices) initServices();
    Init();
    return true;
}

}  // namespace Controller
