#pragma once
// Right-to-left screens. The text layer orders the letters of each line, but a layout is the
// screen's: for Arabic the lobby's rows put their caption on the right and their icon or switch on
// the left, and left-aligned captions align right. A Mirror remembers what the template made and
// switches between that and its mirror image whenever the language changes.

#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

namespace LobbyRtl {

// Whether the current language reads right to left.
bool IsRightToLeft();
// `text` kept left to right inside a right-to-left line (a date, a time), so its numbers keep
// their order; unchanged in a left-to-right language.
std::string LeftToRight(const std::string& text);

class Mirror {
public:
    // `node` (with its placement in its parent and its text's alignment) takes part.
    void Add(engine::Node* node);
    // The children of `parent` that are named in `names`.
    void AddChildren(engine::Node* parent, const std::vector<std::string>& names);
    // The mirror image for a right-to-left language, the template's placement otherwise.
    void Apply(bool rightToLeft);

private:
    struct Entry {
        engine::Node* node;
        engine::Vec2 anchorMin, anchorMax, pivot;
        float x;
        engine::TextAlign align;
    };
    std::vector<Entry> m_entries;
    bool m_mirrored = false;
};

}  // namespace LobbyRtl
