#pragma once
// Draws a frame with SDL_Renderer: the world's drawables through the main camera, then the
// canvases. Owns the texture, text and glyph caches of its SDL renderer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/FrameWrites.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Occlusion.h"
#include "engine/render/RoundedBoxCopies.h"
#include "engine/render/ScaledSprites.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextSizes.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TranslucentShapes.h"
#include "engine/render/UiPainter.h"

namespace engine {

class Renderer {
public:
    enum class VAlign { Top, Middle, Bottom };

    struct FrameStats {
        int worldItems = 0;
        int canvases = 0;
        int textRenders = 0;  // texts rasterised this frame (0 while nothing changes)
        bool clearLeftOut = false;
        std::int64_t fillPixelsLeftOut = 0;  // of plain fills that later opaque ones paint over
        int drawsLeftOut = 0;                // sprites and boxes wholly under a later opaque fill
        int copiesWritten = 0;               // kept copies blended straight into the frame
    };

    // Glyph atlases alive at once, and their texture bytes; beyond either a text takes the text
    // cache until an atlas has gone unused for a frame.
    static constexpr std::size_t kMaxAtlases = 32;
    static constexpr std::size_t kAtlasBudgetBytes = std::size_t{6} << 20;

    // Texture filtering is read when a texture is made: call before the first one.
    static void ApplyHints();

    // `frame`: the surface a software renderer was made on, when the caller has it; copies and
    // the clear are then written straight into it (engine/render/FrameWrites.h).
    explicit Renderer(SDL_Renderer* sdl, SDL_Surface* frame = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Gathers what this frame draws and returns its signature (see FrameSignature); a
    // RenderFrame in the same frame draws what was gathered.
    std::uint64_t CollectFrame();
    // Clears to the camera's background and draws everything; the caller presents.
    void RenderFrame();
    // The device lost its textures: drop every cache so they are made again.
    void OnDeviceReset();
    // Where the CPU draws, what a later opaque plain fill of the interface covers is left out
    // (the same pixels either way); on by default, off to compare.
    void SetOcclusion(bool on) { m_occlusionOn = on; }
    // True while the interface is walked only to learn its opaque fills: nothing is drawn.
    bool Gathering() const { return m_gathering; }

    SDL_Renderer* Sdl() const { return m_sdl; }
    TextureCache& Textures() { return m_textures; }
    TextCache& Texts() { return m_texts; }
    const ScaledSprites& SpriteCopies() const { return m_spriteCopies; }
    const FrameStats& LastFrame() const { return m_stats; }
    std::size_t AtlasCount() const { return m_atlases.size(); }
    // Bytes of every text texture held: the atlases and the cached texts.
    std::size_t TextTextureBytes() const;
    // The size `owner`'s text is rasterised at when shown at `shownPx` (see TextSizes).
    int TextRasterPx(const void* owner, int shownPx) { return m_sizes.RasterPx(owner, shownPx); }

    // Painting helpers shared by the world and interface passes.
    void DrawTexture(const TextureInfo& tex, const Rect& sourcePx, const SDL_FRect& dst, double angleDeg,
                     SDL_RendererFlip flip, Color color);
    void DrawGeometry(const Geometry& g);
    void FillRect(const SDL_FRect& dst, Color color);
    // A plain box with corners of `radiusPx` (a plain rectangle below half a pixel).
    void FillRoundedRect(const SDL_FRect& box, Color color, float radiusPx);
    // Text inside `box` (pixels, y down); a zero-size box is an anchor point. The text is
    // rasterised at the request's size and drawn `scale` times that.
    void DrawText(const TextRequest& request, Color color, const SDL_FRect& box, VAlign valign, double angleDeg,
                  bool changesOften, float scale = 1.0f);

private:
    void DrawWorld(const DrawItem& item);
    void FlushShapes();
    void SubmitGeometry(const Geometry& g);
    void DrawSprite(const class Sprite& s);
    void DrawLine(const class LineShape& l);
    void DrawFilled(const class FilledShape& f);
    void DrawWorldText(const class WorldText& t);
    bool DrawFromAtlas(const TextRequest& request, Color color, const SDL_FRect& box, VAlign valign, float scale);
    GlyphAtlas* Atlas(const std::string& font, int pixelSize);

    // Copies drawn pixel for pixel beat scaled or tinted ones only where the CPU draws.
    bool DrawCopy(const TextureInfo& tex, const SDL_Rect& src, const SDL_FRect& dst, Color color);
    // The frame's pixels and the clip SDL would use, when a draw may be written straight into it.
    bool WritableFrame(PixelRows& frame, SDL_Rect& clip);
    // A kept copy (per-pixel alpha, no fade) blended straight into the frame; false to let SDL draw it.
    bool WriteCopy(SDL_Texture* copy, const SDL_FRect& whole);
    bool DrawsCopies() const;
    bool Occludes() const;
    void GatherOccluders();
    // The pixels SDL's software fill writes for `dst`, within the clip and the target.
    bool FillPixels(const SDL_FRect& dst, SDL_Rect& px) const;
    // Whether a later opaque fill covers every pixel a draw into `dst` can reach.
    bool Hidden(const SDL_FRect& dst);

    SDL_Renderer* m_sdl;
    bool m_software;
    SDL_Surface* m_frameSurface = nullptr;
    TextureCache m_textures;
    TextCache m_texts;
    ScaledSprites m_spriteCopies;
    RoundedBoxCopies m_boxCopies;
    TranslucentShapes m_translucent;
    Geometry m_boxGeometry;
    std::vector<Vec2> m_boxOutline;   // reused: rounded boxes are drawn every frame
    std::vector<Vec2> m_boxScratch;   // and the lines' and shapes'
    std::vector<Vec2> m_shapePoints;  // a line's or shape's points, reused likewise
    UiPainter m_painter;
    Occlusion m_occlusion;
    bool m_occlusionOn = true;
    bool m_gathering = false;
    bool m_paintingCanvases = false;
    SDL_Rect m_target{0, 0, 0, 0};
    struct AtlasSlot {
        std::unique_ptr<GlyphAtlas> atlas;
        std::int64_t lastUsedFrame = 0;
    };
    std::map<std::pair<std::string, int>, AtlasSlot> m_atlases;
    TextSizes m_sizes;
    std::size_t m_atlasBytes = 0;
    std::int64_t m_frame = 0;
    std::vector<DrawItem> m_world;
    std::vector<Canvas*> m_canvases;
    // The engine frame the lists were gathered in (-1: none); older lists may point at freed nodes.
    std::int64_t m_collectedFrame = -1;
    FrameSignature m_signature;
    // Consecutive lines and shapes go to the device as one geometry call.
    Geometry m_batch;
    FrameStats m_stats;
    std::uint64_t m_rasterizerGeneration = TextRasterizerGeneration();
};

}  // namespace engine
