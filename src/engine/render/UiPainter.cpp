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

void UiPainter::Paint(Canvas& canvas, bool layout) {
    if (layout) canvas.Layout();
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
            if (const auto* img = dynamic_cast<const UiImage*>(b.get())) {
                PaintImage(*img, dst, alpha, tint, -node.LocalEulerAngles().z);
            }
            if (const auto* txt = dynamic_cast<const UiText*>(b.get())) {
                PaintText(*txt, dst, alpha, rect->ComputedScale().y);
            }
        }
        if (rect->clipChildren) PushClip(dst);
    }
    for (const auto& c : node.Children()) PaintNode(*c, alpha);
    if (rect != nullptr && rect->clipChildren) PopClip();
}

void UiPainter::PaintImage(const UiImage& image, const SDL_FRect& dst, float alpha, float tint, double angleDeg) {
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
        m_renderer.FillRoundedRect(box, c, image.cornerRadius * Canvas::Scale());
        return;
    }
    if (m_renderer.Gathering()) return;  // only plain fills hide what is under them
    const TextureInfo* tex = m_renderer.Textures().Get(image.sprite);
    if (tex == nullptr) return;
    Rect src = image.sourceRect;
    if (src.width <= 0.0f || src.height <= 0.0f)
        src = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
    if (image.IsSliced() && fill >= 1.0f) {
        PaintSliced(*tex, src, image.slice, dst, c);
        return;
    }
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
    m_renderer.DrawTexture(*tex, src, box, angleDeg, SDL_FLIP_NONE, c);
}

void UiPainter::PaintSliced(const TextureInfo& tex, const Rect& src, const float* slice, const SDL_FRect& dst,
                            Color c) {
    // Borders are sprite pixels drawn one per canvas unit, shrunk together when the box is too small.
    const float s = Canvas::Scale();
    float left = slice[0] * s, right = slice[1] * s, top = slice[2] * s, bottom = slice[3] * s;
    const float kx = left + right > dst.w && left + right > 0.0f ? dst.w / (left + right) : 1.0f;
    const float ky = top + bottom > dst.h && top + bottom > 0.0f ? dst.h / (top + bottom) : 1.0f;
    left *= kx;
    right *= kx;
    top *= ky;
    bottom *= ky;
    const float sx[4] = {src.x, src.x + slice[0], src.XMax() - slice[1], src.XMax()};
    const float sy[4] = {src.y, src.y + slice[2], src.YMax() - slice[3], src.YMax()};
    // Whole pixels: pieces that each round their own fractional edges leave seams between them.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + left), std::round(dst.x + dst.w - right),
                         std::round(dst.x + dst.w)};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + top), std::round(dst.y + dst.h - bottom),
                         std::round(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect part{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (part.width <= 0.0f || part.height <= 0.0f || to.w <= 0.0f || to.h <= 0.0f) continue;
            m_renderer.DrawTexture(tex, part, to, 0.0, SDL_FLIP_NONE, c);
        }
    }
}

void UiPainter::PaintText(const UiText& text, const SDL_FRect& dst, float alpha, float scale) {
    if (m_renderer.Gathering() || scale <= 0.0f) return;
    // Fitted in the unscaled box, so a text that pops in keeps its lines and size as it grows.
    const float toCanvas = Canvas::Scale() * scale;
    const FittedText& fitted = text.Fit(dst.w / toCanvas, dst.h / toCanvas);
    const int px = static_cast<int>(std::lround(fitted.fontSize * toCanvas));
    if (px < 2) return;
    const int shownPx = std::min(px, 256);
    const int rasterPx = m_renderer.TextRasterPx(&text, shownPx);
    const float drawScale = static_cast<float>(shownPx) / static_cast<float>(rasterPx);
    // The wrap width is in raster pixels, so a scaled text breaks its lines where it would unscaled.
    const int wrap = fitted.wrap ? std::max(static_cast<int>(dst.w / drawScale), 1) : 0;
    const TextRequest request{fitted.text, text.font, rasterPx, Color::White(), wrap, text.align};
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
