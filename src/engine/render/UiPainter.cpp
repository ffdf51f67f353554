#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

constexpr float kPressedTint = 0.78f;

SDL_FRect ToScreen(const Rect& r) {
    const float s = Canvas::Scale();
    const Vec2 topLeft = Canvas::CanvasToScreen({r.x, r.YMax()});
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

Renderer::VAlign ToVAlign(UiText::VerticalAlign v) {
    switch (v) {
        case UiText::VerticalAlign::Top:
            return Renderer::VAlign::Top;
        case UiText::VerticalAlign::Bottom:
            return Renderer::VAlign::Bottom;
        default:
            return Renderer::VAlign::Middle;
    }
}

}  // namespace

void UiPainter::Paint(Canvas& canvas) {
    canvas.Layout();
    m_clips.clear();
    PaintNode(*canvas.GetNode(), 1.0f);
    SDL_RenderSetClipRect(m_renderer.Sdl(), nullptr);
}

void UiPainter::PaintNode(const Node& node, float parentAlpha) {
    if (!node.ActiveInHierarchy()) return;
    float alpha = parentAlpha;
    if (const auto* g = node.GetBehaviour<CanvasGroup>(); g != nullptr && g->Enabled()) alpha *= g->alpha;
    if (alpha <= 0.0f) return;  // an invisible group hides its whole subtree
    const auto* rect = node.GetBehaviour<UiRect>();
    if (rect != nullptr) {
        const SDL_FRect dst = ToScreen(rect->Computed());
        const auto* button = node.GetBehaviour<UiButton>();
        const float tint = button != nullptr && button->IsPressed() ? kPressedTint : 1.0f;
        for (const auto& b : node.Behaviours()) {
            if (!b->IsActiveAndEnabled()) continue;
            if (const auto* img = dynamic_cast<const UiImage*>(b.get())) PaintImage(*img, dst, alpha, tint);
            if (const auto* txt = dynamic_cast<const UiText*>(b.get())) {
                PaintText(*txt, dst, alpha, rect->ComputedScale().y);
            }
        }
        if (rect->clipChildren) PushClip(dst);
    }
    for (const auto& c : node.Children()) PaintNode(*c, alpha);
    if (rect != nullptr && rect->clipChildren) PopClip();
}

void UiPainter::PaintImage(const UiImage& image, const SDL_FRect& dst, float alpha, float tint) {
    Color c = image.color;
    c = {c.r * tint, c.g * tint, c.b * tint, c.a * alpha};
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    const bool horizontal = image.fill == UiImage::Fill::Horizontal;
    SDL_FRect box = dst;
    if (horizontal) {
        box.w *= fill;
    } else {
        box.y += box.h * (1.0f - fill);
        box.h *= fill;
    }
    if (image.sprite.empty()) {
        PaintPlain(box, c, image.cornerRadius * Canvas::Scale());
        return;
    }
    const TextureInfo* tex = m_renderer.Textures().Get(image.sprite);
    if (tex == nullptr) return;
    Rect src = image.sourceRect;
    if (src.width <= 0.0f || src.height <= 0.0f)
        src = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
    if (image.preserveAspect && fill >= 1.0f) {
        const float k = std::min(dst.w / src.width, dst.h / src.height);
        box = {dst.x + (dst.w - src.width * k) * 0.5f, dst.y + (dst.h - src.height * k) * 0.5f, src.width * k,
               src.height * k};
    } else if (horizontal) {
        src.width *= fill;  // crop the image rather than squeeze it
    } else {
        src.y += src.height * (1.0f - fill);
        src.height *= fill;
    }
    m_renderer.DrawTexture(*tex, src, box, 0.0, SDL_FLIP_NONE, c);
}

void UiPainter::PaintPlain(const SDL_FRect& box, const Color& c, float radiusPx) {
    if (radiusPx < 0.5f) {
        m_renderer.FillRect(box, c);
        return;
    }
    std::vector<Vec2> outline =
        shape::RectOutline({box.w, box.h}, radiusPx, std::max(shape::SegmentsForRadiusPx(radiusPx) / 4, 2));
    const Vec2 centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    for (Vec2& p : outline) p += centre;
    m_geometry.Clear();
    shape::AppendConvex(outline, c, m_geometry);
    m_renderer.DrawGeometry(m_geometry);
}

void UiPainter::PaintText(const UiText& text, const SDL_FRect& dst, float alpha, float scale) {
    const int px = static_cast<int>(std::lround(text.fontSize * scale * Canvas::Scale()));
    if (px < 2) return;
    const int shownPx = std::min(px, 256);
    const int rasterPx = m_renderer.TextRasterPx(&text, shownPx);
    const float drawScale = static_cast<float>(shownPx) / static_cast<float>(rasterPx);
    // The wrap width is in raster pixels, so a scaled text breaks its lines where it would unscaled.
    const int wrap = text.wrap ? std::max(static_cast<int>(dst.w / drawScale), 1) : 0;
    const TextRequest request{text.text, text.font, rasterPx, Color::White(), wrap, text.align};
    Color c = text.color;
    c.a *= alpha;
    m_renderer.DrawText(request, c, dst, ToVAlign(text.verticalAlign), 0.0, text.changesOften, drawScale);
}

void UiPainter::PushClip(const SDL_FRect& r) {
    SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    if (!m_clips.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&clip, &m_clips.back(), &out)) out = {clip.x, clip.y, 0, 0};
        clip = out;
    }
    m_clips.push_back(clip);
    SDL_RenderSetClipRect(m_renderer.Sdl(), &clip);
}

void UiPainter::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    SDL_RenderSetClipRect(m_renderer.Sdl(), m_clips.empty() ? nullptr : &m_clips.back());
}

}  // namespace engine
