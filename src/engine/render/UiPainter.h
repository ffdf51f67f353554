#pragma once
// Draws one canvas: lays it out, then paints its nodes in tree order (a parent under its
// children), applying canvas-group alpha, pressed-button tint and scroll-view clipping.

#include <vector>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/Rect.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Canvas;
class Node;
class Renderer;
class UiImage;
class UiText;

class UiPainter {
public:
    explicit UiPainter(Renderer& renderer) : m_renderer(renderer) {}
    // Lays the canvas out first unless the caller has this frame already.
    void Paint(Canvas& canvas, bool layout = true);

private:
    void PaintNode(const Node& node, float parentAlpha);
    void PaintImage(const UiImage& image, const SDL_FRect& dst, float alpha, float tint, double angleDeg);
    void PaintSliced(const TextureInfo& tex, const Rect& src, const float* slice, const SDL_FRect& dst, Color c);
    void PaintText(const UiText& text, const SDL_FRect& dst, float alpha, float scale);
    void PushClip(const SDL_FRect& r);
    void PopClip();

    Renderer& m_renderer;
    std::vector<SDL_Rect> m_clips;
};

}  // namespace engine
