#pragma once
// Where the editor may write a level and the write itself. A level goes to its own file in the
// resources folder, or to a path inside that folder; a path outside it only when the user gave it
// on the command line. Nothing is written that the loader would refuse.

#include <string>
#include <vector>

#include "ui/editor/EditorMap.h"

struct EditorSaveTarget {
    std::string path;       // absolute, normalised; empty when refused
    std::string error;      // why it was refused (one line, for the log and the terminal)
    std::string root;       // the resources folder, resolved
    bool mayLeave = false;  // typed on the command line, so it may lie outside the root
};

class EditorSave {
public:
    // `requested` empty: the level's own file "<resRoot>/Table/Output/level_NNNN.json".
    // `fromCommandLine`: the user typed the path, so it may lie outside the resources folder.
    static EditorSaveTarget Resolve(const std::string& resRoot, int level, const std::string& requested,
                                    bool fromCommandLine);
    // Checks the map with the loader and, when it passes and the path still resolves to itself
    // (no link planted since), replaces the file atomically. The
    // loader's lines (or the write's failure) are appended to `problems`.
    static bool Save(const EditorMap& map, const EditorSaveTarget& target, std::vector<std::string>& problems);
};
