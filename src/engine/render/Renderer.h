#pragma once
// Draws a frame with SDL_Renderer: the world's drawables through the main camera, then the
// canvases. Owns the texture, text and glyph caches of its SDL renderer.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Renderer {
public:
    enum class VAlign { Top, Middle, Bottom };

    struct FrameStats {
        int worldItems = 0;
        int canvases = 0;
        int textRenders = 0;  // texts rasterised this frame (0 while nothing changes)
    };

    // Texture filtering is read when a texture is made: call before the first one.
    static void ApplyHints();

    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the camera's background and draws everything; the caller presents.
    void RenderFrame();
    // The device lost its textures: drop every cache so they are made again.
    void OnDeviceReset();

    SDL_Renderer* Sdl() const { return m_sdl; }
    TextureCache& Textures() { return m_textures; }
    TextCache& Texts() { return m_texts; }
    const FrameStats& LastFrame() const { return m_stats; }

    // Painting helpers shared by the world and interface passes.
    void DrawTexture(const TextureInfo& tex, const Rect& sourcePx, const SDL_FRect& dst, double angleDeg,
                     SDL_RendererFlip flip, Color color);
    void DrawGeometry(const Geometry& g);
    void FillRect(const SDL_FRect& dst, Color color);
    // Text inside `box` (pixels, y down); a zero-size box is an anchor point.
    void DrawText(const TextRequest& request, Color color, const SDL_FRect& box, VAlign valign, double angleDeg,
                  bool changesOften);

private:
    void DrawWorld(const DrawItem& item);
    void FlushShapes();
    void DrawSprite(const class Sprite& s);
    void DrawLine(const class LineShape& l);
    void DrawFilled(const class FilledShape& f);
    void DrawWorldText(const class WorldText& t);
    bool DrawFromAtlas(const TextRequest& request, Color color, const SDL_FRect& box, VAlign valign);
    GlyphAtlas* Atlas(const std::string& font, int pixelSize);

    SDL_Renderer* m_sdl;
    TextureCache m_textures;
    TextCache m_texts;
    std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>> m_atlases;
    std::vector<DrawItem> m_world;
    std::vector<Canvas*> m_canvases;
    // Consecutive lines and shapes go to the device as one geometry call.
    Geometry m_batch;
    FrameStats m_stats;
    std::uint64_t m_rasterizerGeneration = TextRasterizerGeneration();
};

}  // namespace engine
