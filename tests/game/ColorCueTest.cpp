// The colour-safe look: every colour a brick can take has a glyph of its own shape, the glyph
// follows the brick's colour as its points fall, and the looks switch with the setting.

#include <SDL_image.h>

#include <set>

#include "GameplayFixture.h"
#include "game/board/SpriteManager.h"

namespace {

// Which pixels of a 64 x 64 glyph are drawn (alpha above half), row by row.
std::vector<bool> Mask(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<bool> mask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) mask.push_back(row[x * 4 + 3] > 127);
    }
    SDL_FreeSurface(s);
    return mask;
}

// Shared drawn pixels over all drawn pixels of either: 1 for the same shape.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

}  // namespace

class ColorCueTest : public GameplayFixture {};

TEST_F(ColorCueTest, EveryColourOfEveryRampHasAGlyphOfItsOwnShape) {
    std::set<int> ramp;
    for (const BrickColorData& c : Data::Brick::brickColors) {
        for (BRICK_COLOR_TYPE t : c.m_arrayColor) ramp.insert(static_cast<int>(t));
    }
    ASSERT_EQ(ramp.size(), static_cast<std::size_t>(kBrickColorTypeCount)) << "the ramps use every colour";
    std::vector<std::pair<int, std::vector<bool>>> masks;
    for (int c : ramp) {
        const std::string path = std::string(BRICKFALL_TEST_RES_DIR) + "/Sprites/" +
                                 SpriteManager::GetColorCue(static_cast<BRICK_COLOR_TYPE>(c)) + ".png";
        std::vector<bool> mask = Mask(path);
        ASSERT_EQ(mask.size(), 64u * 64u) << path;
        masks.emplace_back(c, std::move(mask));
    }
    // Shapes, not tints: a glyph tells its colour apart from every other by its outline alone.
    for (std::size_t i = 0; i < masks.size(); ++i) {
        for (std::size_t j = i + 1; j < masks.size(); ++j) {
            EXPECT_LT(Overlap(masks[i].second, masks[j].second), 0.8)
                << "colours " << masks[i].first << " and " << masks[j].first << " have glyphs of nearly one shape";
        }
    }
}

TEST_F(ColorCueTest, TheGlyphFollowsTheColourAndTheLooksFollowTheSettings) {
    bool safe = false, large = false;
    IngameMeta::Get().colorSafe = [&] { return safe; };
    IngameMeta::Get().largeNumbers = [&] { return large; };
    MakeBoard(Map({B(2, 5, 100), B(4, 5, 100, static_cast<int>(BRICK_SHAPE::unbreakable)), B(6, 5, 9)}));
    GameBrickItem* item = BrickAt(2, 5)->brickItem;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->ColorCue()->GetNode()->ActiveSelf()) << "off by default";
    EXPECT_FALSE(item->LabelPlate()->ActiveSelf());
    // A single digit has the room to grow; three take the width of the brick either way.
    const engine::WorldText* nine = BrickAt(6, 5)->brickItem->Label();
    const float normalHeight = nine->heightWorld;

    safe = large = true;
    Controller::Ingame::m_eventChangeBrick.Invoke();
    EXPECT_TRUE(item->ColorCue()->GetNode()->ActiveSelf());
    EXPECT_TRUE(item->LabelPlate()->ActiveSelf());
    EXPECT_GT(nine->heightWorld, normalHeight * 1.2f);
    EXPECT_EQ(item->ColorCue()->path, SpriteManager::GetColorCue(item->CurrentColor()));
    EXPECT_FALSE(BrickAt(4, 5)->brickItem->ColorCue()->GetNode()->ActiveSelf()) << "unbreakable bricks have no colour";

    const BRICK_COLOR_TYPE before = item->CurrentColor();
    BrickAt(2, 5)->hp = 55;
    item->SetHp();
    ASSERT_NE(item->CurrentColor(), before) << "the fixture's ramp changes colour by 55 points";
    EXPECT_EQ(item->ColorCue()->path, SpriteManager::GetColorCue(item->CurrentColor()));

    safe = large = false;
    Controller::Ingame::m_eventChangeBrick.Invoke();
    EXPECT_FALSE(item->ColorCue()->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(nine->heightWorld, normalHeight);
}
