/*
 * Draws a frame through SDL: the collected world items first, then the canvases on top, with extra
 * paths that spare a software renderer slow blending. World lines and shapes gather in one batch,
 * which is flushed before other kinds of draw so that drawing order holds. Where occlusion
 * applies, the canvases are walked twice: the first walk only records opaque fills, the second
 * draws and leaves out what later fills cover. Text tries a glyph atlas, then the text cache, and
 * textures may go through kept copies already scaled and tinted. Code that changes the draw blend
 * mode sets it back to SDL_BLENDMODE_BLEND.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Caps the height world text is shown at, not just rastered at: a text that works out at 400 px is
// drawn as 256.
constexpr int kMaxTextPx = 256;

Uint8 Byte(float v) { return shape::ToByte(v); }

bool IsSoftware(SDL_Renderer* sdl) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A box of zero width acts as an anchor point: centred text 80 wide at x 100 starts at 60,
// right-aligned text at 20. DrawWorldText relies on this.
float AlignedX(const SDL_FRect& box, float width, TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return box.x + (box.w - width) * 0.5f;
        case TextAlign::Right:
            return box.x + box.w - width;
        default:
            return box.x;
    }
}

float AlignedY(const SDL_FRect& box, float height, Renderer::VAlign valign) {
    switch (valign) {
        case Renderer::VAlign::Top:
            return box.y;
        case Renderer::VAlign::Bottom:
            return box.y + box.h - height;
        default:
            return box.y + (box.h - height) * 0.5f;
    }
}

}  // namespace

void Renderer::ApplyHints() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

// The frame surface is kept only for a software renderer with ARGB8888 pixels, the one layout the
// direct writes handle. Otherwise it stays null, WritableFrame refuses, and the drawing goes
// through SDL.
Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* frame)
    : m_sdl(sdl),
      m_software(IsSoftware(sdl)),
      m_frameSurface(m_software && frame != nullptr && frame->format->format == SDL_PIXELFORMAT_ARGB8888 ? frame
                                                                                                         : nullptr),
      m_textures(sdl, m_software),
      m_texts(sdl),
      m_spriteCopies(sdl),
      m_boxCopies(sdl),
      m_translucent(sdl),
      m_painter(*this) {
    ApplyHints();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    m_atlases.clear();
    m_spriteCopies.Clear();
    m_boxCopies.Clear();
}

// Every cache that holds textures is emptied together, and m_atlasBytes has to return to zero with
// the atlases, because Atlas measures its budget by that sum.
void Renderer::OnDeviceReset() {
    m_spriteCopies.Clear();
    m_boxCopies.Clear();
    m_translucent.Clear();
    m_textures.Clear();
    m_texts.Clear();
    m_atlases.clear();
    m_atlasBytes = 0;
}

// Leaves the collected lists in place and notes the frame number, so that a RenderFrame in the
// same frame draws those lists without collecting again.
std::uint64_t Renderer::CollectFrame() {
    DrawList::Collect(m_world, m_canvases);
    m_collectedFrame = Time::Get().frameCount;
    return m_signature.Compute(m_world, m_canvases);
}

void Renderer::RenderFrame() {
    // Glyphs rastered under an earlier generation must not be mixed with new ones, so a changed
    // number empties everything that holds text pixels before anything is drawn.
    if (m_rasterizerGeneration != TextRasterizerGeneration()) {
        m_rasterizerGeneration = TextRasterizerGeneration();
        m_texts.Clear();
        m_spriteCopies.Clear();  // some are of the atlases' glyphs
        m_atlases.clear();
        m_atlasBytes = 0;
    }
    const std::int64_t rendersBefore = m_texts.RasterizeCount();
    m_stats = {};
    if (m_collectedFrame != Time::Get().frameCount) DrawList::Collect(m_world, m_canvases);
    // Uses up the collected lists: a second RenderFrame within the same frame number collects
    // afresh.
    m_collectedFrame = -1;
    const bool occludes = Occludes();
    if (occludes) GatherOccluders();
    // Asked while the cursor still stands before the first occluder, so an opaque canvas fill
    // anywhere in the order can make the clear needless. GatherOccluders must have run, since it
    // also sets m_target.
    m_stats.clearLeftOut = occludes && m_occlusion.CoversAll(m_target.w, m_target.h);
    if (!m_stats.clearLeftOut) {
        const Color bg = Camera::Main().background;
        SDL_SetRenderDrawColor(m_sdl, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        PixelRows frame;
        SDL_Rect clip;
        // The clip is not used here: a clear covers the whole target whatever the clip, and so
        // does FillAll.
        if (WritableFrame(frame, clip)) {
            FillAll(frame, SDL_MapRGBA(m_frameSurface->format, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255));
        } else {
            SDL_RenderClear(m_sdl);
        }
    }
    for (const auto& item : m_world) DrawWorld(item);
    FlushShapes();
    // Only canvas fills were gathered, so only they may advance the occlusion cursor. If an opaque
    // world fill called Pass, it would not match the list and would switch occlusion off.
    m_paintingCanvases = true;
    // The second argument is true on just one walk per frame: on the gathering walk when there was
    // one, otherwise here.
    for (Canvas* c : m_canvases) m_painter.Paint(*c, !occludes);
    m_paintingCanvases = false;
    // The list describes this frame only, so fills made after this point are drawn in full.
    m_occlusion.Stop();
    m_texts.EndFrame();
    m_spriteCopies.EndFrame();
    m_boxCopies.EndFrame();
    m_sizes.EndFrame();
    ++m_frame;
    m_stats.worldItems = static_cast<int>(m_world.size());
    m_stats.canvases = static_cast<int>(m_canvases.size());
    m_stats.textRenders = static_cast<int>(m_texts.RasterizeCount() - rendersBefore);
}

// Occluders are compared in target pixels, so this asks for an unscaled software renderer that
// draws to the frame itself with a viewport over all of it. In other cases coordinates passed to a
// draw would not be the pixels it lands on.
bool Renderer::Occludes() const {
    if (!m_occlusionOn || !DrawsCopies() || SDL_GetRenderTarget(m_sdl) != nullptr) return false;
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_sdl, &w, &h) != 0) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_sdl, &viewport);
    return viewport.x == 0 && viewport.y == 0 && viewport.w == w && viewport.h == h;
}

void Renderer::GatherOccluders() {
    SDL_GetRendererOutputSize(m_sdl, &m_target.w, &m_target.h);
    // While m_gathering is set, the drawing methods return before they reach SDL, and FillRect
    // adds its pixels to the list instead.
    m_occlusion.BeginGathering();
    // The same walk as the painting, so the k-th opaque fill gathered is the k-th one drawn.
    m_gathering = true;
    for (Canvas* c : m_canvases) m_painter.Paint(*c, true);
    m_gathering = false;
    m_occlusion.BeginDrawing();
}

// Gives the pixels a fill touches inside the target and the clip. False means the rectangle cannot
// be worked out, and callers then draw without occlusion. True with an empty px means it lies
// wholly outside. A fill at x 3.7 that is 0.4 wide becomes x 3 and 1 wide.
bool Renderer::FillPixels(const SDL_FRect& dst, SDL_Rect& px) const {
    constexpr float kFar = 1.0e8f;
    // Written as a negated "all in range" so that NaN fails too. The limit keeps the casts to int
    // defined and leaves room to add a position and a size without overflow.
    if (!(dst.w >= 0.0f && dst.h >= 0.0f && std::abs(dst.x) < kFar && std::abs(dst.y) < kFar && dst.w < kFar &&
          dst.h < kFar)) {
        return false;
    }
    // As SDL's software fill rounds: corners toward zero, at least a pixel each way.
    const SDL_Rect filled{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                          std::max(static_cast<int>(dst.h), 1)};
    SDL_Rect bounds = m_target;
    if (SDL_RenderIsClipEnabled(m_sdl)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_sdl, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {0, 0, 0, 0};
    }
    if (!SDL_IntersectRect(&filled, &bounds, &px)) px = {filled.x, filled.y, 0, 0};
    return true;
}

bool Renderer::Hidden(const SDL_FRect& dst) {
    // A small draw costs less than the look-up: balls and glyphs are drawn without asking.
    constexpr float kMinAreaPx = 64.0f * 64.0f;
    if (!m_occlusion.Active() || !(dst.w >= 0.0f && dst.h >= 0.0f) || dst.w * dst.h < kMinAreaPx) return false;
    // A pixel of margin all round: a scaled copy may round its edges either way.
    const SDL_FRect reach{std::floor(dst.x) - 1.0f, std::floor(dst.y) - 1.0f, std::ceil(dst.w) + 3.0f,
                          std::ceil(dst.h) + 3.0f};
    SDL_Rect px;
    // A draw clipped away entirely gives false here and is left to SDL. For x 10.5 and width 100.2
    // the reach runs from 9 to 113, so the occluder has to extend past both edges of the copy,
    // except where the target or clip cuts the reach short.
    if (!FillPixels(reach, px) || px.w <= 0 || px.h <= 0 || !m_occlusion.Covered(px)) return false;
    ++m_stats.drawsLeftOut;
    return true;
}

// The casts are unchecked: each item's kind must name the real type of its drawable.
void Renderer::DrawWorld(const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Sprite:
            DrawSprite(*static_cast<const Sprite*>(item.drawable));
            break;
        case DrawItem::Kind::Line:
            DrawLine(*static_cast<const LineShape*>(item.drawable));
            break;
        case DrawItem::Kind::Filled:
            DrawFilled(*static_cast<const FilledShape*>(item.drawable));
            break;
        case DrawItem::Kind::Text:
            DrawWorldText(*static_cast<const WorldText*>(item.drawable));
            break;
    }
}

// Has to run before a draw that bypasses the batch, or shapes added earlier would land on top of
// it.
void Renderer::FlushShapes() {
    if (m_batch.indices.empty()) return;
    SubmitGeometry(m_batch);
    m_batch.Clear();
}

void Renderer::SubmitGeometry(const Geometry& g) {
    // The software renderer blends each triangle through a surface of its own, made and freed per
    // triangle; opaque shapes look the same unblended and are drawn straight into the frame.
    const bool opaque =
        std::all_of(g.vertices.begin(), g.vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    // Translucent shapes on an unscaled software renderer go to m_translucent. With a render scale
    // set, or on a hardware renderer, SDL blends them itself.
    if (!opaque && DrawsCopies()) {
        m_translucent.Draw(g);
        return;
    }
    if (opaque) SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(m_sdl, nullptr, g.vertices.data(), static_cast<int>(g.vertices.size()), g.indices.data(),
                       static_cast<int>(g.indices.size()));
    // Fills and later geometry count on blending being on, as the constructor set it.
    if (opaque) SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawTexture(const TextureInfo& tex, const Rect& sourcePx, const SDL_FRect& dst, double angleDeg,
                           SDL_RendererFlip flip, Color color) {
    if (m_gathering) return;
    // Comes before the early returns, so the batch is submitted even when this texture turns out
    // invisible or hidden.
    FlushShapes();
    if (color.a <= 0.0f) return;
    // dst is the drawn area only when unrotated; a turned texture reaches outside it, so it is not
    // tested.
    if (angleDeg == 0.0 && Hidden(dst)) return;
    SDL_SetTextureColorMod(tex.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(tex.texture, Byte(color.a));
    SDL_Rect src{0, 0, tex.width, tex.height};
    // An empty source rectangle stands for the whole texture, which is how DrawText passes its
    // own.
    if (sourcePx.width > 0.0f && sourcePx.height > 0.0f) {
        src = {static_cast<int>(sourcePx.x), static_cast<int>(sourcePx.y), static_cast<int>(sourcePx.width),
               static_cast<int>(sourcePx.height)};
    }
    if (angleDeg == 0.0 && flip == SDL_FLIP_NONE) {
        if (DrawCopy(tex, src, dst, color)) return;
        SDL_RenderCopyF(m_sdl, tex.texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(m_sdl, tex.texture, &src, &dst, angleDeg, nullptr, flip);
    }
}

// Kept copies are made at their size in pixels, so they fit only while one unit is one pixel. A
// render scale would resize them again.
bool Renderer::DrawsCopies() const {
    if (!m_software) return false;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(m_sdl, &scaleX, &scaleY);
    return scaleX == 1.0f && scaleY == 1.0f;
}

// Draws through a copy already scaled and tinted, or returns false so that DrawTexture uses the
// original. The colour and alpha set on the original texture play no part here, since the copy
// carries the tint itself.
bool Renderer::DrawCopy(const TextureInfo& tex, const SDL_Rect& src, const SDL_FRect& dst, Color color) {
    if (!tex.keepsCopies || !DrawsCopies()) return false;
    const int w = static_cast<int>(dst.w);
    const int h = static_cast<int>(dst.h);
    SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    if (w == src.w && h == src.h && !tinted && tint.a == 255) return false;  // the plain copy is the fast one
    // A software renderer blends a faded copy through its slow per-channel path: a copy with the
    // fade in its pixels takes the fast one. A fade that changes every frame never gets one, and
    // uses the unfaded copy.
    SDL_Texture* copy = tint.a != 255 ? m_spriteCopies.Get(tex.texture, src, w, h, tint) : nullptr;
    // The fade must be applied once. At alpha 128, a copy with the fade in its pixels is drawn
    // with 255, while the unfaded copy asked for next is drawn with 128.
    const Uint8 alphaMod = copy != nullptr ? 255 : tint.a;
    if (copy == nullptr) {
        tint.a = 255;
        copy = m_spriteCopies.Get(tex.texture, src, w, h, tint);
    }
    if (copy == nullptr) return false;
    SDL_SetTextureAlphaMod(copy, alphaMod);
    // The size is cut to whole pixels, the same w and h the copy was asked for, so drawing it does
    // not scale it again. A width of 40.8 is drawn as 40.
    const SDL_FRect whole{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
    // BlendOver takes no alpha modulation, so only a copy drawn at full alpha can be written
    // directly.
    if (alphaMod == 255 && WriteCopy(copy, whole)) return true;
    SDL_RenderCopyF(m_sdl, copy, nullptr, &whole);
    return true;
}

// Tells whether pixels may be written straight into the frame surface, and with which clip. An
// empty clip still gives true: the caller then has nothing to write, which is not a reason to fall
// back on SDL. The viewport must start at the origin, because positions are used as frame
// coordinates without an offset.
bool Renderer::WritableFrame(PixelRows& frame, SDL_Rect& clip) {
    if (m_frameSurface == nullptr || !DrawsCopies() || SDL_GetRenderTarget(m_sdl) != nullptr) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_sdl, &viewport);
    if (viewport.x != 0 || viewport.y != 0) return false;
    const SDL_Rect whole{0, 0, m_frameSurface->w, m_frameSurface->h};
    if (!SDL_IntersectRect(&viewport, &whole, &clip)) clip = {0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(m_sdl)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(m_sdl, &set);
        if (!SDL_IntersectRect(&set, &clip, &clip)) clip = {0, 0, 0, 0};
    }
    // What SDL still holds queued goes first, so the frame is written in draw order.
    SDL_RenderFlush(m_sdl);
    frame = {m_frameSurface->pixels, m_frameSurface->pitch, m_frameSurface->w, m_frameSurface->h};
    return true;
}

// The copy must be exactly as large as whole says, since its rows are read by that size. False
// means nothing was written, including when the texture cannot be locked, and the caller then
// draws the copy through SDL.
bool Renderer::WriteCopy(SDL_Texture* copy, const SDL_FRect& whole) {
    PixelRows frame;
    SDL_Rect clip;
    if (!WritableFrame(frame, clip)) return false;
    PixelRows pixels;
    if (SDL_LockTexture(copy, nullptr, &pixels.pixels, &pixels.pitchBytes) != 0) return false;
    pixels.w = static_cast<int>(whole.w);
    pixels.h = static_cast<int>(whole.h);
    // Placed as SDL places a copy: the corner's coordinates cut toward zero.
    BlendOver(pixels, frame, {static_cast<int>(whole.x), static_cast<int>(whole.y)}, clip);
    SDL_UnlockTexture(copy);
    ++m_stats.copiesWritten;
    return true;
}

void Renderer::DrawGeometry(const Geometry& g) {
    if (m_gathering) return;
    FlushShapes();
    if (g.indices.empty()) return;
    SubmitGeometry(g);
}

void Renderer::FillRect(const SDL_FRect& dst, Color color) {
    SDL_Rect px;
    if (m_gathering) {
        // Tested on the byte, not the float, as is the drawing branch below, so both walks agree
        // on which fills are opaque.
        if (Byte(color.a) == 255 && FillPixels(dst, px)) m_occlusion.Add(px);
        return;
    }
    FlushShapes();
    if (color.a <= 0.0f) return;
    const Uint8 a = Byte(color.a);
    SDL_Rect visible{0, 0, 0, 0};
    bool trimmed = false;
    if (m_occlusion.Active() && FillPixels(dst, px)) {
        // Pass must come before Visible: it moves the cursor beyond this fill, which would
        // otherwise be found in the list and hide itself. If Pass fails, occlusion is off and
        // Visible returns px whole.
        if (a == 255 && m_paintingCanvases) m_occlusion.Pass(px);
        visible = m_occlusion.Visible(px);
        // Trimming takes whole bands off, so a changed size is enough to show it. A 100 by 50 fill
        // trimmed to 100 by 30 counts 5000 - 3000 = 2000 pixels left out.
        trimmed = visible.w != px.w || visible.h != px.h;
        m_stats.fillPixelsLeftOut += std::int64_t{px.w} * px.h - std::int64_t{visible.w} * visible.h;
        if (visible.w <= 0 || visible.h <= 0) return;
    }
    SDL_SetRenderDrawColor(m_sdl, Byte(color.r), Byte(color.g), Byte(color.b), a);
    // An opaque fill looks the same either way, and unblended it is a plain store per pixel:
    // the software renderer blends every pixel even at full alpha.
    if (a == 255) SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    if (trimmed) {
        SDL_RenderFillRect(m_sdl, &visible);
    } else {
        // Untrimmed, the float rectangle goes to SDL as it came, and SDL does the rounding and
        // clipping.
        SDL_RenderFillRectF(m_sdl, &dst);
    }
    if (a == 255) SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
}

void Renderer::FillRoundedRect(const SDL_FRect& box, Color color, float radiusPx) {
    // A radius under half a pixel is drawn square, and so can be an occluder. Larger ones are not
    // gathered, since their corners leave pixels uncovered.
    if (radiusPx < 0.5f) {
        FillRect(box, color);
        return;
    }
    if (m_gathering || color.a <= 0.0f) return;
    if (Hidden(box)) return;
    if (DrawsCopies()) {
        const int w = static_cast<int>(box.w);
        const int h = static_cast<int>(box.h);
        if (SDL_Texture* copy = m_boxCopies.Get(w, h, radiusPx, color)) {
            FlushShapes();
            SDL_SetTextureAlphaMod(copy, Byte(color.a));
            const SDL_FRect whole{box.x, box.y, static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(m_sdl, copy, nullptr, &whole);
            return;
        }
    }
    // The outline is built around the origin and then moved to the box's centre. Each corner gets
    // a quarter of a full circle's segments, but at least two.
    shape::RectOutline({box.w, box.h}, radiusPx, std::max(shape::SegmentsForRadiusPx(radiusPx) / 4, 2), m_boxOutline);
    const Vec2 centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    for (Vec2& p : m_boxOutline) p += centre;
    m_boxGeometry.Clear();
    shape::AppendConvex(m_boxOutline, color, m_boxGeometry, m_boxScratch);
    DrawGeometry(m_boxGeometry);
}

// A negative size or scale mirrors the sprite: the sign becomes a flip and the absolute value
// gives the size. A sprite 2 by 1 units with scale -1, 1 at 50 pixels per unit is 100 by 50 px,
// flipped horizontally, with its corner 50 left of and 25 above the centre.
void Renderer::DrawSprite(const Sprite& s) {
    const TextureInfo* tex = m_textures.Get(s.path);
    if (tex == nullptr) return;
    const Node& node = *s.GetNode();
    const Camera& cam = Camera::Main();
    const Vec3 scale = node.LossyScale();
    const float ppu = cam.PixelsPerUnit();
    const float w = std::abs(s.sizeWorld.x * scale.x) * ppu;
    const float h = std::abs(s.sizeWorld.y * scale.y) * ppu;
    const Vec2 c = cam.WorldToScreen(node.Position().XY());
    int flip = SDL_FLIP_NONE;
    if (s.sizeWorld.x * scale.x < 0.0f) flip |= SDL_FLIP_HORIZONTAL;
    if (s.sizeWorld.y * scale.y < 0.0f) flip |= SDL_FLIP_VERTICAL;
    // World angles turn counter-clockwise with y up; SDL turns clockwise with y down.
    DrawTexture(*tex, s.sourceRect, {c.x - w * 0.5f, c.y - h * 0.5f, w, h}, -node.RotationZ(),
                static_cast<SDL_RendererFlip>(flip), s.color);
}

void Renderer::DrawLine(const LineShape& l) {
    if (l.points.size() < 2) return;
    const Node& node = *l.GetNode();
    const Camera& cam = Camera::Main();
    std::vector<Vec2>& px = m_shapePoints;
    px.clear();
    // Points in world space skip the node's transform, and for the same reason their width ignores
    // the node's scale below.
    for (Vec2 p : l.points) px.push_back(cam.WorldToScreen(l.worldSpace ? p : node.TransformPoint(p).XY()));
    const float widthScale = l.worldSpace ? 1.0f : std::abs(node.LossyScale().x);
    // Where the CPU draws, a shape's soft edges go through one blend of its own (TranslucentShapes),
    // which keeps overlapping shapes apart only one by one.
    const bool alone = DrawsCopies();
    // Flushed before and after, so the batch holds this one line when it is submitted.
    if (alone) FlushShapes();
    shape::AppendPolyline(px, l.widthWorld * widthScale * cam.PixelsPerUnit(), l.color, m_batch, m_boxScratch);
    if (alone) FlushShapes();
}

void Renderer::DrawFilled(const FilledShape& f) {
    const Node& node = *f.GetNode();
    const Camera& cam = Camera::Main();
    // Used only to choose how many segments a curve needs; the larger axis scale keeps a stretched
    // shape smooth.
    const float ppu = cam.PixelsPerUnit() * std::max(std::abs(node.LossyScale().x), std::abs(node.LossyScale().y));
    // An upright plain rectangle has pixel edges already: the cheap fill is exact enough.
    if (f.kind == FilledShape::Kind::Rect && f.cornerRadiusWorld <= 0.0f &&
        std::fmod(node.RotationZ(), 360.0f) == 0.0f) {
        const Vec3 s = node.LossyScale();
        const Vec2 half{std::abs(f.sizeWorld.x * s.x) * 0.5f, std::abs(f.sizeWorld.y * s.y) * 0.5f};
        const Vec2 c = node.Position().XY();
        // World y points up, so the top edge is the centre plus half the height. Going through
        // FillRect also lets later canvas fills trim this rectangle.
        const Vec2 topLeft = cam.WorldToScreen({c.x - half.x, c.y + half.y});
        const float k = cam.PixelsPerUnit();
        FillRect({topLeft.x, topLeft.y, half.x * 2.0f * k, half.y * 2.0f * k}, f.color);
        return;
    }
    std::vector<Vec2>& local = m_shapePoints;
    switch (f.kind) {
        case FilledShape::Kind::Rect: {
            const int segs = f.cornerRadiusWorld > 0.0f ? shape::SegmentsForRadiusPx(f.cornerRadiusWorld * ppu) / 4 : 0;
            shape::RectOutline(f.sizeWorld, f.cornerRadiusWorld, std::max(segs, 2), local);
            break;
        }
        case FilledShape::Kind::Circle: {
            // A circle's sizeWorld.x is its diameter; the y size is not read.
            const float r = f.sizeWorld.x * 0.5f;
            shape::CircleOutline(r, shape::SegmentsForRadiusPx(r * ppu), local);
            break;
        }
        case FilledShape::Kind::Polygon:
            local.assign(f.points.begin(), f.points.end());
            break;
    }
    // The outline is built in local units, so the node's rotation and scale apply to rounded
    // corners and circles as well.
    for (Vec2& p : local) p = cam.WorldToScreen(node.TransformPoint(p).XY());
    const bool alone = DrawsCopies();  // as a line's
    if (alone) FlushShapes();
    shape::AppendConvex(local, f.color, m_batch, m_boxScratch);
    if (alone) FlushShapes();
}

void Renderer::DrawWorldText(const WorldText& t) {
    const Node& node = *t.GetNode();
    const Camera& cam = Camera::Main();
    const int px = static_cast<int>(std::lround(t.heightWorld * std::abs(node.LossyScale().y) * cam.PixelsPerUnit()));
    if (px < 4) return;  // too small to read: skip the raster work
    const Vec2 c = cam.WorldToScreen(node.Position().XY());
    const int shownPx = std::min(px, kMaxTextPx);
    const int rasterPx = TextRasterPx(&t, shownPx);
    // Rastered in white and coloured when drawn, so the colour is not part of the request.
    const TextRequest request{t.text, t.font, rasterPx, Color::White(), 0, t.align};
    // The last argument stretches the raster to the shown size: shown at 60 and rastered at 48 it
    // is 1.25. The empty box makes the node's position the anchor.
    DrawText(request, t.color, {c.x, c.y, 0.0f, 0.0f}, VAlign::Middle, -node.RotationZ(), t.changesOften,
             static_cast<float>(shownPx) / static_cast<float>(rasterPx));
}

std::size_t Renderer::TextTextureBytes() const { return m_atlasBytes + m_texts.TextureBytes(); }

// Returns null when there is no room or the atlas has no texture; the caller then uses the text
// cache. An atlas without a texture keeps its slot, so it is not built again on each call.
GlyphAtlas* Renderer::Atlas(const std::string& font, int pixelSize) {
    const std::pair<std::string, int> key{font, pixelSize};
    auto it = m_atlases.find(key);
    if (it == m_atlases.end()) {
        const std::size_t side = static_cast<std::size_t>(GlyphAtlas::SideFor(pixelSize));
        const std::size_t bytes = side * side * 4;
        while (m_atlases.size() >= kMaxAtlases || m_atlasBytes + bytes > kAtlasBudgetBytes) {
            auto oldest = std::min_element(m_atlases.begin(), m_atlases.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsedFrame < b.second.lastUsedFrame;
            });
            // Only an atlas idle since before the last frame goes: with more texts than room, the
            // ones without an atlas keep to the text cache instead of evicting each other in turn.
            if (oldest == m_atlases.end() || oldest->second.lastUsedFrame >= m_frame - 1) return nullptr;
            m_atlasBytes -= oldest->second.atlas->Bytes();
            // The copies are keyed by the atlas's texture, so they are forgotten while the atlas
            // still exists to name it.
            m_spriteCopies.Forget(oldest->second.atlas->Texture());
            m_atlases.erase(oldest);
        }
        it =
            m_atlases.emplace(key, AtlasSlot{std::make_unique<GlyphAtlas>(m_sdl, font, pixelSize, m_software), m_frame})
                .first;
        m_atlasBytes += it->second.atlas->Bytes();
    }
    it->second.lastUsedFrame = m_frame;
    return it->second.atlas->Texture() != nullptr ? it->second.atlas.get() : nullptr;
}

// Draws the text glyph by glyph, or returns false before any glyph is drawn, so the caller can
// draw the whole text another way. Prepare has to succeed before the widths and source rectangles
// are read.
bool Renderer::DrawFromAtlas(const TextRequest& request, Color color, const SDL_FRect& box, VAlign valign,
                             float scale) {
    FlushShapes();
    GlyphAtlas* atlas = Atlas(request.font, request.pixelSize);
    if (atlas == nullptr || !atlas->Prepare(request.text)) return false;
    SDL_Texture* tex = atlas->Texture();
    SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(tex, Byte(color.a));
    float x = AlignedX(box, static_cast<float>(atlas->WidthOf(request.text)) * scale, request.align);
    const float y = AlignedY(box, static_cast<float>(atlas->LineHeight()) * scale, valign);
    const SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), 255};
    // White text at its raster size gains nothing from a tinted or scaled copy and comes straight
    // from the atlas.
    const bool copies = DrawsCopies() && (scale != 1.0f || tint.r != 255 || tint.g != 255 || tint.b != 255);
    for (char ch : request.text) {
        const SDL_Rect& src = atlas->GlyphFor(ch).source;
        const float w = static_cast<float>(src.w) * scale;
        const SDL_FRect dst{x, y, w, static_cast<float>(src.h) * scale};
        // The pen moves by the unrounded width, so cutting each copy to whole pixels does not add
        // up along the text.
        x += w;
        // Glyphs are white: a software renderer tints each pixel of each one unless a tinted copy is kept.
        SDL_Texture* copy =
            copies ? m_spriteCopies.Get(tex, src, static_cast<int>(dst.w), static_cast<int>(dst.h), tint) : nullptr;
        if (copy != nullptr) {
            SDL_SetTextureAlphaMod(copy, Byte(color.a));
            const SDL_FRect whole{dst.x, dst.y, std::floor(dst.w), std::floor(dst.h)};
            SDL_RenderCopyF(m_sdl, copy, nullptr, &whole);
            continue;
        }
        SDL_RenderCopyF(m_sdl, tex, &src, &dst);
    }
    return true;
}

void Renderer::DrawText(const TextRequest& request, Color color, const SDL_FRect& box, VAlign valign, double angleDeg,
                        bool changesOften, float scale) {
    if (m_gathering) return;
    if (request.text.empty() || color.a <= 0.0f || request.pixelSize <= 0) return;
    // The atlas path has no wrapping or rotation. Text marked as changing often may use any
    // printable ASCII; other text must look numeric, and the rest is drawn as one texture from the
    // cache.
    const bool atlasPath = request.wrapWidthPx == 0 && angleDeg == 0.0 &&
                           (changesOften ? GlyphAtlas::CanDraw(request.text) : GlyphAtlas::LooksNumeric(request.text));
    if (atlasPath && DrawFromAtlas(request, color, box, valign, scale)) return;
    const TextureInfo* tex = m_texts.Get(request);
    if (tex == nullptr) return;
    const float w = static_cast<float>(tex->width) * scale;
    const float h = static_cast<float>(tex->height) * scale;
    const SDL_FRect dst{AlignedX(box, w, request.align), AlignedY(box, h, valign), w, h};
    DrawTexture(*tex, {}, dst, angleDeg, SDL_FLIP_NONE, color);
}

}  // namespace engine
