#include "engine/app/ContactSheet.h"

#include <algorithm>
#include <memory>

#include "engine/app/PngFile.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"

namespace engine {
namespace {

constexpr int kGapPx = 16;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

bool WriteContactSheet(const std::vector<std::string>& pngPaths, const std::string& outPath, int columns,
                       int thumbWidthPx) {
    std::vector<SurfacePtr> pictures;
    int thumbHeight = 0;
    for (const auto& path : pngPaths) {
        SurfacePtr s(IMG_Load(path.c_str()));
        if (s == nullptr) {
            BF_LOG_ERROR("%s: not read for the contact sheet: %s", path.c_str(), IMG_GetError());
            continue;
        }
        thumbHeight = std::max(thumbHeight, s->h * thumbWidthPx / std::max(s->w, 1));
        pictures.push_back(std::move(s));
    }
    if (pictures.empty() || columns < 1) return false;
    const int cols = std::min(columns, static_cast<int>(pictures.size()));
    const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, cols * (thumbWidthPx + kGapPx) + kGapPx,
                                                    rows * (thumbHeight + kGapPx) + kGapPx, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (sheet == nullptr) return false;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 46));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SDL_Surface* p = pictures[i].get();
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        SDL_Rect to{kGapPx + col * (thumbWidthPx + kGapPx), kGapPx + row * (thumbHeight + kGapPx), thumbWidthPx,
                    p->h * thumbWidthPx / std::max(p->w, 1)};
        SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(p, nullptr, sheet.get(), &to);
    }
    return SavePngFile(sheet.get(), outPath);
}

}  // namespace engine
