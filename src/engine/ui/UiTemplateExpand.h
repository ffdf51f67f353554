#pragma once
// A template's "include" and its nodes' "prefab"s resolved into one plain template, before it is
// read. A frame or a row is written once and each screen states only what differs.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiTemplate.h"

namespace engine {

// `doc` with every include and prefab merged in; faults (a missing or cyclic template) are lines
// in `problems` and leave the part that refers to them out.
nlohmann::json ExpandUiTemplate(const std::string& name, const nlohmann::json& doc, const UiTemplateSource& source,
                                std::vector<std::string>& problems);

}  // namespace engine
