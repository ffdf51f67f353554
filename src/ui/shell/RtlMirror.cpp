/*
 * Switches a set of nodes between their recorded placement and its left-right mirror image. Apply
 * works out both directions from the values Add copied, not from the current ones, so repeated
 * switches do not drift. Nodes are held by bare pointer and must stay alive as long as Apply may
 * run.
 */
#include "ui/shell/RtlMirror.h"

#include "engine/ui/UiRect.h"

namespace {

engine::TextAlign Mirrored(engine::TextAlign align) {
    if (align == engine::TextAlign::Left) return engine::TextAlign::Right;
    if (align == engine::TextAlign::Right) return engine::TextAlign::Left;
    return align;
}

}  // namespace

void RtlMirror::Add(engine::Node* node) {
    if (node == nullptr) return;
    const auto* rect = node->GetBehaviour<engine::UiRect>();
    const auto* text = node->GetBehaviour<engine::UiText>();
    if (rect == nullptr) return;
    m_entries.push_back({node, rect->anchorMin, rect->anchorMax, rect->pivot, node->LocalPosition().x,
                         text != nullptr ? text->align : engine::TextAlign::Center});
}

void RtlMirror::AddChildren(engine::Node* parent, const std::vector<std::string>& names) {
    if (parent == nullptr) return;
    for (const std::string& name : names) Add(parent->Find(name));
}

void RtlMirror::Apply(bool rightToLeft) {
    // Nodes added while the mirror is on are therefore not placed until the direction next
    // changes.
    if (rightToLeft == m_mirrored) return;
    m_mirrored = rightToLeft;
    for (const Entry& e : m_entries) {
        auto* rect = e.node->GetBehaviour<engine::UiRect>();
        if (rect == nullptr) continue;
        if (rightToLeft) {
            // The edges trade places as they flip, which keeps min below max: anchors 0.1 to 0.4
            // become 0.6 to 0.9.
            rect->anchorMin = {1.0f - e.anchorMax.x, e.anchorMin.y};
            rect->anchorMax = {1.0f - e.anchorMin.x, e.anchorMax.y};
            rect->pivot = {1.0f - e.pivot.x, e.pivot.y};
        } else {
            rect->anchorMin = e.anchorMin;
            rect->anchorMax = e.anchorMax;
            rect->pivot = e.pivot;
        }
        // Starts from the current position, so changes to y and z since Add are kept.
        engine::Vec3 p = e.node->LocalPosition();
        p.x = rightToLeft ? -e.x : e.x;
        e.node->SetLocalPosition(p);
        if (auto* text = e.node->GetBehaviour<engine::UiText>())
            text->align = rightToLeft ? Mirrored(e.align) : e.align;
    }
}
