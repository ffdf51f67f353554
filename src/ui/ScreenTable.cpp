#include "ui/ScreenTable.h"

namespace ui {

const std::vector<ScreenEntry>& ScreenTable() {
    static const std::vector<ScreenEntry> table = {};
    return table;
}

}  // namespace ui
