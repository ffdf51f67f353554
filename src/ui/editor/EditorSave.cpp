#include "ui/editor/EditorSave.h"

#include <filesystem>

#include "engine/prefs/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// Symbolic links and ".." resolved, so neither can lead a path out of the folder.
fs::path Normalised(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? fs::path() : abs;
}

bool Inside(const fs::path& folder, const fs::path& p) {
    auto f = folder.begin(), q = p.begin();
    for (; f != folder.end(); ++f, ++q) {
        if (f->empty()) continue;  // the trailing separator of a folder
        if (q == p.end() || *f != *q) return false;
    }
    return q != p.end();
}

}  // namespace

EditorSaveTarget EditorSave::Resolve(const std::string& resRoot, int level, const std::string& requested,
                                     bool fromCommandLine) {
    EditorSaveTarget t;
    const fs::path root = Normalised(resRoot);
    t.root = root.string();
    t.mayLeave = fromCommandLine;
    if (root.empty()) {
        t.error = "the resources folder '" + resRoot + "' cannot be resolved";
        return t;
    }
    const fs::path wanted = requested.empty() ? root / (Table::Map::ResourceName(level) + ".json")
                            : fs::path(requested).is_absolute() || fromCommandLine ? fs::path(requested)
                                                                                   : root / requested;
    const fs::path p = Normalised(wanted);
    if (p.empty()) {
        t.error = "the path '" + wanted.string() + "' cannot be resolved";
    } else if (p.extension() != ".json") {
        t.error = "a level file ends in .json: '" + p.string() + "'";
    } else if (!fromCommandLine && !Inside(root, p)) {
        t.error = "'" + p.string() + "' is outside the resources folder " + root.string() +
                  " (give it with --edit-file to write there)";
    } else if (std::error_code ec; fs::is_directory(p, ec)) {
        t.error = "'" + p.string() + "' is a folder";
    } else {
        t.path = p.string();
    }
    return t;
}

bool EditorSave::Save(const EditorMap& map, const EditorSaveTarget& target, std::vector<std::string>& problems) {
    if (target.path.empty()) {
        problems.push_back(target.error.empty() ? "no file to save to" : target.error);
        return false;
    }
    if (!map.Check(fs::path(target.path).filename().string(), problems)) return false;
    std::error_code ec;
    fs::create_directories(fs::path(target.path).parent_path(), ec);
    // Resolved again at the write: a link put in the way while the editor was open leads nowhere.
    const fs::path now = Normalised(target.path);
    if (now != fs::path(target.path) || (!target.mayLeave && !Inside(fs::path(target.root), now))) {
        problems.push_back(target.path + ": not written: it now leads to " + now.string());
        return false;
    }
    if (!engine::AtomicFile::Replace(target.path, map.ToText())) {
        problems.push_back(target.path + ": could not be written: " + engine::AtomicFile::LastError());
        return false;
    }
    return true;
}
