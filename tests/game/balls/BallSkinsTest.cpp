// Every ball skin is its own picture, not another skin recoloured: compared as the player sees a
// ball in play (35 px), by the shape of its light and dark, whatever its colours.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kInPlayPixels = 35;  // a ball's diameter on a 720-wide board

struct SkinShape {
    std::vector<double> luma;  // standardised over the disc's inside, rim left out
    double spread = 0;         // the luma's standard deviation before that
};

// Area-averages the sprite down to `size` pixels (as the renderer's scaling roughly does), keeps
// the pixels well inside the rim and standardises their luma, so two pictures whose colours
// differ but whose light and dark fall in the same places come out equal.
SkinShape ShapeOf(SDL_Surface* rgba, int size) {
    const double scaleX = static_cast<double>(rgba->w) / size, scaleY = static_cast<double>(rgba->h) / size;
    std::vector<double> values;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double cx = x + 0.5 - size / 2.0, cy = y + 0.5 - size / 2.0;
            if (std::hypot(cx, cy) > 0.7 * size / 2.0) continue;
            double sum = 0, weight = 0;
            const double x0 = x * scaleX, x1 = (x + 1) * scaleX, y0 = y * scaleY, y1 = (y + 1) * scaleY;
            for (int sy = static_cast<int>(y0); sy < std::min(rgba->h, static_cast<int>(std::ceil(y1))); ++sy) {
                const auto* row = static_cast<const unsigned char*>(rgba->pixels) + sy * rgba->pitch;
                for (int sx = static_cast<int>(x0); sx < std::min(rgba->w, static_cast<int>(std::ceil(x1))); ++sx) {
                    const double cover = (std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx))) *
                                         (std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy)));
                    const unsigned char* p = row + sx * 4;
                    sum += cover * (p[3] / 255.0) * (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
                    weight += cover;
                }
            }
            values.push_back(sum / weight);
        }
    }
    double mean = 0;
    for (double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    double var = 0;
    for (double v : values) var += (v - mean) * (v - mean);
    SkinShape shape;
    shape.spread = std::sqrt(var / static_cast<double>(values.size()));
    for (double& v : values) v = shape.spread > 0 ? (v - mean) / shape.spread : 0;
    shape.luma = std::move(values);
    return shape;
}

double Likeness(const SkinShape& a, const SkinShape& b) {
    double dot = 0;
    for (std::size_t i = 0; i < a.luma.size(); ++i) dot += a.luma[i] * b.luma[i];
    return std::abs(dot / static_cast<double>(a.luma.size()));
}

SkinShape LoadShape(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return {};
    SkinShape shape = ShapeOf(rgba, kInPlayPixels);
    SDL_FreeSurface(rgba);
    return shape;
}

// A two-tone picture drawn in memory: a band across a disc, in the colours given.
SDL_Surface* BandBall(Uint32 body, Uint32 band, int bandTop) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 128; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 128; ++x) {
            const bool inside = std::hypot(x - 63.5, y - 63.5) < 56;
            const bool onBand = y >= bandTop && y < bandTop + 28;
            const Uint32 c = onBand ? band : body;
            row[x] = inside ? SDL_MapRGBA(s->format, c >> 16 & 255, c >> 8 & 255, c & 255, 255) : 0;
        }
    }
    return s;
}

}  // namespace

// The measure itself: the same band in other colours is the same picture; a band elsewhere is not.
TEST(BallSkinsTest, TheLikenessIgnoresColoursButNotWhereThePatternLies) {
    SDL_Surface* whiteBlue = BandBall(0xFFFFFF, 0x2F8FE0, 50);
    SDL_Surface* darkGold = BandBall(0x2E2E3A, 0xFFCF3D, 50);
    SDL_Surface* lower = BandBall(0xFFFFFF, 0x2F8FE0, 84);
    const SkinShape a = ShapeOf(whiteBlue, kInPlayPixels), b = ShapeOf(darkGold, kInPlayPixels),
                    c = ShapeOf(lower, kInPlayPixels);
    EXPECT_GT(Likeness(a, b), 0.99) << "a recoloured band is the same picture";
    EXPECT_LT(Likeness(a, c), 0.5) << "a band moved is another picture";
    for (SDL_Surface* s : {whiteBlue, darkGold, lower}) SDL_FreeSurface(s);
}

TEST(BallSkinsTest, NoTwoSkinsDrawTheSamePictureInAnyColoursAndEachShowsItsPattern) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    constexpr int kSkins = 40;  // the ball table's records
    std::vector<SkinShape> skins;
    for (int i = 0; i < kSkins; ++i) {
        const std::string path =
            std::string(BRICKFALL_TEST_RES_DIR) + "/Sprites/balls/ball_" + std::to_string(i) + ".png";
        skins.push_back(LoadShape(path));
        ASSERT_FALSE(skins.back().luma.empty()) << path << ": " << IMG_GetError();
    }
    // The starter is plain on purpose; every other skin's pattern must show at play size.
    for (int i = 1; i < kSkins; ++i) EXPECT_GE(skins[static_cast<std::size_t>(i)].spread, 0.08) << "ball " << i;
    double closest = 0;
    for (int i = 0; i < kSkins; ++i) {
        for (int j = i + 1; j < kSkins; ++j) {
            const double like = Likeness(skins[static_cast<std::size_t>(i)], skins[static_cast<std::size_t>(j)]);
            closest = std::max(closest, like);
            EXPECT_LT(like, 0.85) << "balls " << i << " and " << j << " draw the same picture";
        }
    }
    std::printf("closest pair of skins: likeness %.2f\n", closest);
    IMG_Quit();
}
