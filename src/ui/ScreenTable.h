#pragma once
// Every screen built from a template, one row each: the content check runs each row's binding on
// its template, and the tour brings each one up with sample data. A new screen adds its row in
// ScreenTable.cpp (PopupRow<T>() for a popup with its sample data, a scene by its name).

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace ui {

enum class ScreenKind { Scene, Popup, Widget };

struct ScreenEntry {
    std::string name;  // the template's name, which is the class's name
    std::string shot;  // the tour's picture name (one class may be shown more than one way)
    ScreenKind kind = ScreenKind::Popup;
    // Runs the screen's own binding on a freshly built tree: one line per child it did not find.
    std::vector<std::string> (*bindCheck)(engine::Node& root) = nullptr;
    // Brings the screen up for the tour: opens the popup filled with sample data, or loads the scene.
    void (*showForTour)() = nullptr;
    bool fromTemplate = true;  // the game scene builds its board in code
};

const std::vector<ScreenEntry>& ScreenTable();

}  // namespace ui
