// Soft-edged shapes drawn through one blend of their own must look as SDL's per-triangle blend
// draws them, wherever they lie: inside the target, across its edges, under a clip.
#include <gtest/gtest.h>

#include "engine/render/ShapeGeometry.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/TranslucentShapes.h"

namespace {

struct ShapeCase {
    const char* name;
    engine::Geometry geometry;
};

engine::Geometry SoftLine(std::vector<engine::Vec2> pts, float widthPx, engine::Color c) {
    engine::Geometry g;
    engine::shape::AppendPolyline(pts, widthPx, c, g);
    return g;
}

engine::Geometry SoftConvex(std::vector<engine::Vec2> pts, engine::Color c) {
    engine::Geometry g;
    engine::shape::AppendConvex(pts, c, g);
    return g;
}

std::vector<ShapeCase> ShapeCases() {
    const engine::Color flash{0.56f, 0.91f, 1.0f, 0.9f};
    return {
        {"an upright line inside", SoftLine({{60.5f, 10}, {60.5f, 180}}, 6, flash)},
        {"a line across the left edge", SoftLine({{1.5f, 5}, {1.5f, 190}}, 12, flash)},
        {"a line across the right and bottom edges", SoftLine({{150, 120}, {230, 230}}, 8, flash)},
        {"a bent line", SoftLine({{20, 20}, {90, 40}, {120, 110}}, 5, {1, 1, 1, 0.5f})},
        {"a faded polygon", SoftConvex({{30, 150}, {80, 140}, {95, 185}, {40, 195}}, {0.9f, 0.4f, 0.2f, 0.45f})},
        {"a shape wholly off the target", SoftConvex({{-50, -50}, {-10, -50}, {-10, -10}}, flash)},
    };
}

// A background that is not flat, so every blended pixel shows what it was blended onto.
void PaintBands(SDL_Renderer* sdl) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    for (int band = 0; band < 10; ++band) {
        SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(20 + band * 20), 30, static_cast<Uint8>(200 - band * 15), 255);
        const SDL_Rect r{band * 20, 0, 20, 200};
        SDL_RenderFillRect(sdl, &r);
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

}  // namespace

TEST(TranslucentShapes, LookLikeSdlsOwnBlendOfEachTriangle) {
    for (const ShapeCase& c : ShapeCases()) {
        SoftwareTarget reference(200, 200), drawn(200, 200);
        PaintBands(reference.sdl);
        PaintBands(drawn.sdl);
        const engine::Geometry& g = c.geometry;
        SDL_RenderGeometry(reference.sdl, nullptr, g.vertices.data(), static_cast<int>(g.vertices.size()),
                           g.indices.data(), static_cast<int>(g.indices.size()));
        engine::TranslucentShapes shapes(drawn.sdl);
        shapes.Draw(g);
        SDL_RenderFlush(reference.sdl);
        SDL_RenderFlush(drawn.sdl);
        EXPECT_EQ(drawn.DifferingPixels(reference), 0) << c.name;
    }
}

TEST(TranslucentShapes, KeepTheClipAndTheTargetTheyFound) {
    SoftwareTarget reference(200, 200), drawn(200, 200);
    const SDL_Rect clip{40, 40, 60, 60};
    for (SoftwareTarget* t : {&reference, &drawn}) {
        PaintBands(t->sdl);
        SDL_RenderSetClipRect(t->sdl, &clip);
    }
    const engine::Geometry g = SoftConvex({{10, 10}, {150, 20}, {120, 160}}, {1, 1, 1, 0.6f});
    SDL_RenderGeometry(reference.sdl, nullptr, g.vertices.data(), static_cast<int>(g.vertices.size()), g.indices.data(),
                       static_cast<int>(g.indices.size()));
    engine::TranslucentShapes shapes(drawn.sdl);
    shapes.Draw(g);
    SDL_Rect after{0, 0, 0, 0};
    SDL_RenderGetClipRect(drawn.sdl, &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(drawn.sdl));
    EXPECT_TRUE(SDL_RectEquals(&after, &clip));
    EXPECT_EQ(SDL_GetRenderTarget(drawn.sdl), nullptr);
    SDL_RenderFlush(reference.sdl);
    SDL_RenderFlush(drawn.sdl);
    EXPECT_EQ(drawn.DifferingPixels(reference), 0);
    EXPECT_TRUE(
        Near(drawn.Pixel(20, 20), reference.Pixel(20, 20).r, reference.Pixel(20, 20).g, reference.Pixel(20, 20).b, 0))
        << "outside the clip nothing is drawn";
}
