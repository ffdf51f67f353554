#pragma once
// A layout's mirror image for a right-to-left language: the text layer orders the letters of each
// line, but where a caption and its icon, switch or tick box sit is the screen's. A mirror
// remembers what the template made and switches between that and its mirror image whenever the
// language changes; left-aligned captions align right.

#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiText.h"

class RtlMirror {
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
