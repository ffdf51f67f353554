#include "engine/render/FrameSignature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {

void FrameSignature::MixBytes(const void* data, std::size_t size) {
    // FNV-1a over eight bytes at a time: quick, and a collision only costs one frame drawn late.
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        m_hash = (m_hash ^ word) * 0x100000001b3ull;
    }
    if (i < size) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, p + i, size - i);
        m_hash = (m_hash ^ tail) * 0x100000001b3ull;
    }
}

template <typename T>
void FrameSignature::Mix(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        Mix(value.size());
        MixBytes(value.data(), value.size());
    } else if constexpr (std::is_same_v<T, std::vector<Vec2>>) {
        Mix(value.size());
        MixBytes(value.data(), value.size() * sizeof(Vec2));
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        MixBytes(&value, sizeof(T));
    }
}

std::uint64_t FrameSignature::Compute(const std::vector<DrawItem>& world, const std::vector<Canvas*>& canvases) {
    m_hash = 0xcbf29ce484222325ull;
    const Camera& cam = Camera::Main();
    Mix(cam.center);
    Mix(cam.orthographicSize);
    Mix(cam.background);
    for (const DrawItem& item : world) MixWorld(item);
    for (Canvas* c : canvases) {
        c->Layout();
        MixUiNode(*c->GetNode());
    }
    return m_hash;
}

void FrameSignature::MixWorld(const DrawItem& item) {
    Mix(item.kind);
    // The local transforms up to the root place the node as its world transform does, without
    // the trigonometry of working that out.
    for (const Node* n = item.drawable->GetNode(); n != nullptr; n = n->Parent()) {
        const struct {
            Vec3 position;
            Vec3 scale;
            float turnDeg;
        } local{n->LocalPosition(), n->LocalScale(), n->LocalEulerAngles().z};
        Mix(local);
    }
    switch (item.kind) {
        case DrawItem::Kind::Sprite: {
            const auto& s = *static_cast<const Sprite*>(item.drawable);
            Mix(s.path);
            Mix(s.sizeWorld);
            Mix(s.color);
            Mix(s.sourceRect);
            break;
        }
        case DrawItem::Kind::Line: {
            const auto& l = *static_cast<const LineShape*>(item.drawable);
            Mix(l.points);
            Mix(l.widthWorld);
            Mix(l.color);
            Mix(l.worldSpace);
            break;
        }
        case DrawItem::Kind::Filled: {
            const auto& f = *static_cast<const FilledShape*>(item.drawable);
            Mix(f.kind);
            Mix(f.sizeWorld);
            Mix(f.points);
            Mix(f.color);
            Mix(f.cornerRadiusWorld);
            break;
        }
        case DrawItem::Kind::Text: {
            const auto& t = *static_cast<const WorldText*>(item.drawable);
            Mix(t.text);
            Mix(t.font);
            Mix(t.heightWorld);
            Mix(t.color);
            Mix(t.align);
            break;
        }
    }
}

void FrameSignature::MixUiNode(const Node& node) {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* g = node.GetBehaviour<CanvasGroup>(); g != nullptr && g->Enabled()) Mix(g->alpha);
    if (const auto* rect = node.GetBehaviour<UiRect>()) {
        Mix(rect->Computed());
        Mix(rect->ComputedScale());
        if (const auto* button = node.GetBehaviour<UiButton>()) Mix(button->IsPressed());
        for (const auto& b : node.Behaviours()) {
            Mix(b->IsActiveAndEnabled());
            if (const auto* img = dynamic_cast<const UiImage*>(b.get())) {
                Mix(img->sprite);
                Mix(img->color);
                Mix(img->sourceRect);
                Mix(img->preserveAspect);
                Mix(img->fillAmount);
                Mix(img->fill);
                Mix(img->cornerRadius);
            } else if (const auto* txt = dynamic_cast<const UiText*>(b.get())) {
                Mix(txt->text);
                Mix(txt->font);
                Mix(txt->fontSize);
                Mix(txt->color);
                Mix(txt->align);
                Mix(txt->verticalAlign);
                Mix(txt->wrap);
            }
        }
    }
    Mix(node.Children().size());
    for (const auto& c : node.Children()) MixUiNode(*c);
}

}  // namespace engine
