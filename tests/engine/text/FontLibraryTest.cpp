// A face is opened once whatever the sizes asked of it, and a text drawn after its face has been
// at other sizes is the same, pixel for pixel, as one drawn with the face just opened.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "engine/res/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/ShapingTextRasterizer.h"
#include "support/TextFixture.h"

namespace {

using FontLibraryTest = TextFixture;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Draw(engine::ShapingTextRasterizer& raster, const std::string& text, const std::string& font, int px) {
    engine::TextRequest req;
    req.text = text;
    req.font = font;
    req.pixelSize = px;
    return Surface(raster.Render(req));
}

// Empty when equal, else what differs first.
std::string Compare(const SDL_Surface* a, const SDL_Surface* b) {
    if (a == nullptr || b == nullptr) return "no surface";
    if (a->w != b->w || a->h != b->h) {
        return std::to_string(a->w) + "x" + std::to_string(a->h) + " vs " + std::to_string(b->w) + "x" +
               std::to_string(b->h);
    }
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            if (ra[x] != rb[x]) return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

TEST_F(FontLibraryTest, SizesTakenInTurnDrawAsFreshlyOpenedFontsFromOneFontAFace) {
    struct Case {
        const char* text;
        const char* font;
    };
    // Korean from a collection's face, Latin with a Korean word falling back, Arabic shaped.
    const Case cases[] = {{"레벨 25 클리어", "korean_bold"}, {"Level 25 레벨", "default"}, {"المستوى 25", "arabic"}};
    const int sizes[] = {24, 56, 31, 24, 76, 31};
    engine::ShapingTextRasterizer shared;
    for (const Case& c : cases) {
        for (int px : sizes) {
            engine::ShapingTextRasterizer fresh;
            const Surface want = Draw(fresh, c.text, c.font, px);
            const Surface got = Draw(shared, c.text, c.font, px);
            ASSERT_NE(want, nullptr) << c.font;
            EXPECT_EQ(Compare(got.get(), want.get()), "") << c.font << " at " << px;
        }
    }
    // korean_bold, default, arabic, and thai and korean, tried in turn for the Latin line's Korean
    // word: five, however many sizes.
    EXPECT_EQ(shared.Fonts().OpenCount(), 5u);
}

}  // namespace

namespace {

// A FIFO in place of a font file used to hold the game in its open for good.
TEST_F(FontLibraryTest, AFontFileThatIsAFifoIsRefusedWithoutWaiting) {
    const std::string root = engine::Resources::Root();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bf_font_fifo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Fonts");
    ASSERT_EQ(::mkfifo((dir / "Fonts/pipe.ttf").c_str(), 0600), 0);
    engine::Resources::SetRoot(dir.string());
    auto opened = std::async(std::launch::async, [] {
        engine::FontLibrary fonts;
        fonts.AddFace({"pipe", "Fonts/pipe.ttf"});
        const bool got = fonts.Get("pipe", 24) != nullptr;
        SDL_TLSCleanup();  // SDL's error text for this thread
        return got;
    });
    const bool answered = opened.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!answered) std::ofstream(dir / "Fonts/pipe.ttf") << "x";  // a writer releases the blocked open
    EXPECT_TRUE(answered) << "opening the font waited on the FIFO";
    EXPECT_FALSE(opened.get());
    engine::Resources::SetRoot(root);
    std::filesystem::remove_all(dir);
}

}  // namespace
