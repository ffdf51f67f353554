// Renders a sample of every language with the shaping rasterizer onto one image, to look at
// joining, direction, marks and wrapping by eye. Usage: brickfall_text_panel RES_DIR OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/res/Resources.h"
#include "engine/text/ShapingTextRasterizer.h"
#include "text/TranslateManager.h"

namespace {

constexpr int kWidth = 900;
constexpr int kLabelWidth = 70;
constexpr int kTextWidth = kWidth - kLabelWidth - 30;
constexpr int kGap = 14;

// A bold title with a number and a highlighted count, then a sentence that wraps: the mix of
// weights, numbers, scripts and colours the screens show.
std::string Title(TranslateManager& tm) {
    return tm.GetTranslateText("Normal23") + " 25 · <color=#DBE45A>" + tm.GetTranslateText("Item_Name_GOLDEN_AIM") +
           "</color>";
}

void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    if (src == nullptr) return;
    SDL_Rect r{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &r);
    SDL_FreeSurface(src);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RES_DIR OUT.png\n", argv[0]);
        return 2;
    }
    engine::Resources::SetRoot(argv[1]);
    if (TTF_Init() != 0) return 1;
    {
        engine::ShapingTextRasterizer raster;
        TranslateManager tm;
        tm.LoadData();
        std::vector<SDL_Surface*> rows;
        int height = kGap;
        for (int l = 0; l < kLanguageCount; ++l) {
            const auto language = static_cast<LANGUAGE_TYPE>(l);
            tm.SetLanguageData(language);
            engine::TextRequest title;
            title.text = Title(tm);
            title.font = TranslateManager::LanguageFont(language, true);
            title.pixelSize = 24;
            engine::TextRequest body = title;
            body.text = tm.GetTranslateText("Normal19");
            body.font = TranslateManager::LanguageFont(language, false);
            body.wrapWidthPx = kTextWidth;
            SDL_Surface* top = raster.Render(title);
            SDL_Surface* bottom = raster.Render(body);
            const int h = (top != nullptr ? top->h : 0) + (bottom != nullptr ? bottom->h : 0);
            SDL_Surface* row =
                SDL_CreateRGBSurfaceWithFormat(0, kTextWidth, std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_SetSurfaceBlendMode(row, SDL_BLENDMODE_NONE);
            const int topHeight = top != nullptr ? top->h : 0;
            if (top != nullptr) SDL_SetSurfaceBlendMode(top, SDL_BLENDMODE_NONE);
            if (bottom != nullptr) SDL_SetSurfaceBlendMode(bottom, SDL_BLENDMODE_NONE);
            Blit(top, row, 0, 0);
            Blit(bottom, row, 0, topHeight);
            SDL_SetSurfaceBlendMode(row, SDL_BLENDMODE_BLEND);
            rows.push_back(row);
            height += std::max(h, 24) + kGap;
        }
        SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(panel, nullptr, SDL_MapRGB(panel->format, 0x1d, 0x24, 0x33));
        int y = kGap;
        for (int l = 0; l < kLanguageCount; ++l) {
            engine::TextRequest label;
            label.text = std::string(LanguageColumn(static_cast<LANGUAGE_TYPE>(l)));
            label.pixelSize = 22;
            label.color = engine::Color::Hex(0x3AD0FF);
            Blit(raster.Render(label), panel, 16, y);
            const int h = rows[static_cast<size_t>(l)] != nullptr ? rows[static_cast<size_t>(l)]->h : 24;
            Blit(rows[static_cast<size_t>(l)], panel, kLabelWidth, y);
            y += h + kGap;
            SDL_Rect rule{kLabelWidth, y - kGap / 2, kTextWidth, 1};
            SDL_FillRect(panel, &rule, SDL_MapRGB(panel->format, 0x3a, 0x44, 0x58));
        }
        const int rc = IMG_SavePNG(panel, argv[2]);
        SDL_FreeSurface(panel);
        if (rc != 0) {
            std::fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError());
            return 1;
        }
    }
    TTF_Quit();
    return 0;
}
