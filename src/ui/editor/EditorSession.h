#pragma once
// What one editing session keeps across its scenes (the editor and its play-tests): the level,
// its map, the brush, where it saves and the automatic player's running games. The editor's run
// mode owns it; the scenes hold a reference.

#include <string>

#include "ui/editor/EditorMap.h"
#include "ui/editor/EditorSave.h"
#include "ui/editor/EditorTrials.h"

struct EditorSession {
    int level = 1;
    EditorMap map;
    EditorBrush brush;
    EditorSaveTarget target;
    EditorTrials trials;
    int scroll = 0;             // the lowest map row the board shows
    std::string statusKey;      // translation key of the last message
    std::string statusArg;      // its {0}
    bool expertPlay = false;    // the next play-test is the automatic player's
    std::string requestedFile;  // --edit-file, empty for the level's own file
    bool loaded = false;

    // Reads the level (an empty map of one board when it has none the game accepts) and where it
    // saves; once, when the resources are known.
    void Load();
    static constexpr int kTrialSeeds = 5;
};
