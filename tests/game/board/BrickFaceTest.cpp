// A brick's digits read: their ink stands out from every face colour, they fit the piece, and no
// badge, arrow, padlock or colour glyph covers them, on every start board and on a board in play.

#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "GameplayFixture.h"
#include "game/content/BrickInk.h"
#include "game/effects/GameEffectManager.h"

namespace {

// Reads a whole file below the source directory fixed at build time. A file that cannot be opened
// gives an empty string and no error here, so the callers assert on what the parser makes of the
// text.
std::string ReadFaceSource(const std::string& relative) {
    std::ifstream in(std::string(BRICKFALL_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A FaceBox is a centre and half extents, so the full size is halved. The local position keeps the
// box in the same frame as the digits' box.
FaceBox FaceBoxOf(const engine::Node* n, engine::Vec2 size) { return {n->LocalPosition().XY(), size / 2}; }

// What the real object shows, read back from its nodes: the digits' box and every mark drawn.
struct ShownFace {
    FaceBox digits;
    float height = 0;
    // Holds visible marks only, each with the name used for it in failure messages.
    std::vector<std::pair<std::string, FaceBox>> marks;
};

ShownFace ReadShownFace(const GameBrickItem& item) {
    ShownFace f;
    const engine::WorldText* label = item.Label();
    f.height = label->heightWorld;
    // The width comes from the number of characters. The text's byte count serves for that because
    // a digit takes one byte.
    f.digits = BrickFaceLayout::DigitBox(item.LabelNode()->LocalPosition().XY(), label->heightWorld,
                                         static_cast<int>(label->text.size()));
    auto add = [&f](const char* what, const engine::Sprite* s) {
        // Both padlocks and all four arrows are offered to this helper, whatever the brick is.
        // Those not showing are dropped here, so a hidden mark over the digits is no problem.
        if (s->GetNode()->ActiveInHierarchy()) f.marks.push_back({what, FaceBoxOf(s->GetNode(), s->sizeWorld)});
    };
    add("event badge", item.EventMark());
    add("colour glyph", item.ColorCue());
    add("padlock", item.ClosedMark()->GetBehaviour<engine::Sprite>());
    add("open padlock", item.OpenMark()->GetBehaviour<engine::Sprite>());
    for (int i = 0; i < 4; ++i) add("arrow", item.ArrowTip(i)->GetBehaviour<engine::Sprite>());
    return f;
}

// The piece as its collider has it, in the object's frame (a large square's collider is centred
// on its footprint).
std::vector<engine::Vec2> FacePieceOutline(const GameBrickItem& item) {
    const auto& def = item.ColliderShape();
    const GameBrickData& b = *item.Brick();
    std::vector<engine::Vec2> outline;
    if (def.type == engine::physics::ShapeType::Circle) {
        // The circle becomes 32 corners lying on it. The sides between them run inside the true
        // edge by about 0.5 % of the radius, so the check is slightly stricter than the circle
        // itself.
        for (int i = 0; i < 32; ++i) {
            const float t = static_cast<float>(i) * 6.2831853f / 32.0f;
            outline.push_back({def.radius * std::cos(t), def.radius * std::sin(t)});
        }
        return outline;
    }
    // Moves the points from the footprint's centre to the object's origin: a 2 x 2 square shifts
    // by 0.32 on both axes, a 1 x 1 square by nothing. Other shapes are taken as they are.
    const engine::Vec2 offset = b.type == BRICK_SHAPE::square || b.type == BRICK_SHAPE::open_and_close
                                    ? engine::Vec2{(b.width - 1) * 0.32f, (b.height - 1) * 0.32f}
                                    : engine::Vec2{};
    for (engine::Vec2 p : def.points) outline.push_back(p + offset);
    return outline;
}

}  // namespace

TEST(BrickInkTest, DigitsStandOutFromEveryFaceColourInEveryPaletteAndLook) {
    std::vector<std::string> problems;
    ASSERT_TRUE(BrickInk::Build(ReadFaceSource("resources/Table/brickFace.json"), &problems)) << problems.front();
    const char* palettes[] = {"Cool", "Pastel", "Passion"};
    // The names follow the order of BRICK_COLOR_TYPE, as the palettes follow BRICK_TYPE, because
    // the loop index is used for both. They serve only the printout and messages.
    const char* colours[] = {"blue", "green", "lightgreen", "mint", "orange", "pink", "purple", "red", "yellow"};
    std::printf("contrast of the digits over the face's light and base ends (normal | colour-safe)\n");
    for (int p = 0; p < 3; ++p) {
        for (int c = 0; c < kBrickColorTypeCount; ++c) {
            const auto palette = static_cast<BRICK_TYPE>(p);
            const auto colour = static_cast<BRICK_COLOR_TYPE>(c);
            const BrickFace* face = BrickInk::Face(palette, colour);
            ASSERT_NE(face, nullptr) << palettes[p] << " " << colours[c];
            const engine::Color ink = BrickInk::On(palette, colour, false).digits;
            // The digits lie over both ends of the face's shading, so the worse of the two
            // contrasts counts: 9 at one end and 4 at the other is a failure.
            const double normal = std::min(BrickInk::Contrast(ink, face->light), BrickInk::Contrast(ink, face->base));
            const engine::Color safeInk = BrickInk::On(palette, colour, true).digits;
            // In the colour-safe look a plate lies between face and digits, so the ink is measured
            // against the plate blended over the face colour.
            const double safe = std::min(BrickInk::Contrast(safeInk, BrickInk::Over(BrickInk::kPlate, face->light)),
                                         BrickInk::Contrast(safeInk, BrickInk::Over(BrickInk::kPlate, face->base)));
            std::printf("  %-8s %-10s %-5s %5.2f | %5.2f\n", palettes[p], colours[c],
                        ink == BrickInk::kDark ? "dark" : "white", normal, safe);
            EXPECT_GE(normal, 4.5) << palettes[p] << " " << colours[c];
            EXPECT_GE(safe, 4.5) << palettes[p] << " " << colours[c] << " in the colour-safe look";
        }
    }
    // Build fills tables shared by the whole process. Clearing them keeps a later test from
    // passing on faces it did not load.
    BrickInk::Clear();
}

namespace {

// CIELAB under D65 from sRGB, for colour differences (CIE76: the distance in Lab).
std::array<double, 3> PaletteLab(engine::Color c) {
    // The Lab formulas need linear light, so the sRGB curve is undone first. Near black that curve
    // is a straight line, hence the two branches.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    // Each sum is divided by the D65 white of its axis, which is 1 for the middle one, so white
    // comes out as 1, 1, 1.
    const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i) {
        // The cube root is too steep near zero, so a straight line replaces it below about
        // 0.00886. Both branches give 6/29 at the join, and zero gives 16/116, which makes the
        // lightness of black exactly 0.
        f[i] = xyz[i] > 216.0 / 24389.0 ? std::cbrt(xyz[i]) : (24389.0 / 27.0 * xyz[i] + 16.0) / 116.0;
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

double PaletteDistance(engine::Color a, engine::Color b) {
    const auto la = PaletteLab(a), lb = PaletteLab(b);
    // The plain distance between the two Lab points. Alpha plays no part in it.
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

}  // namespace

TEST(BrickInkTest, ColourDistanceIsZeroForOneColourAndLargeForBlackAndWhite) {
    EXPECT_NEAR(PaletteDistance(engine::Color::Hex(0x337DEA), engine::Color::Hex(0x337DEA)), 0.0, 1e-9);
    // Black and white differ in lightness alone, 0 against 100. This and the red below check the
    // measure itself before the palettes are judged by it.
    EXPECT_NEAR(PaletteDistance(engine::Color::Black(), engine::Color::White()), 100.0, 0.01);
    // Lab of sRGB red, as published: (53.24, 80.09, 67.20).
    const auto red = PaletteLab(engine::Color::Hex(0xFF0000));
    EXPECT_NEAR(red[0], 53.24, 0.05);
    EXPECT_NEAR(red[1], 80.09, 0.1);
    EXPECT_NEAR(red[2], 67.20, 0.1);
}

// The theme chooser offers three looks: each colour of a theme must differ from the same colour
// of every other theme, or two cards show the same board (Cool and Passion once did: 7.7 apart
// for yellow, 16.6 on average).
TEST(BrickInkTest, EveryPairOfPalettesDiffersAtAGlanceColourByColour) {
    std::vector<std::string> problems;
    ASSERT_TRUE(BrickInk::Build(ReadFaceSource("resources/Table/brickFace.json"), &problems)) << problems.front();
    const char* palettes[] = {"Cool", "Pastel", "Passion"};
    for (int a = 0; a < 3; ++a) {
        // Starting at a + 1 visits each of the three pairs once and never compares a palette with
        // itself.
        for (int b = a + 1; b < 3; ++b) {
            double sum = 0, least = 1e9;
            for (int c = 0; c < kBrickColorTypeCount; ++c) {
                const auto colour = static_cast<BRICK_COLOR_TYPE>(c);
                // Only the base colours are compared, not the light ends of the shading.
                const double d = PaletteDistance(BrickInk::Face(static_cast<BRICK_TYPE>(a), colour)->base,
                                                 BrickInk::Face(static_cast<BRICK_TYPE>(b), colour)->base);
                sum += d;
                least = std::min(least, d);
            }
            const double mean = sum / kBrickColorTypeCount;
            std::printf("  %s / %s: mean %.1f, least %.1f\n", palettes[a], palettes[b], mean, least);
            EXPECT_GE(mean, 20.0) << palettes[a] << " / " << palettes[b];
            // The mean alone could hide one colour that hardly changes: eight distances of 25 and
            // one of 5 average 22.8 and pass the first limit, but the 5 fails this one.
            EXPECT_GE(least, 12.0) << palettes[a] << " / " << palettes[b];
        }
    }
    BrickInk::Clear();
}

TEST(BrickInkTest, ContrastFollowsTheRelativeLuminanceRatio) {
    // The ratio adds 0.05 to both luminances, so the extremes give 1.05 / 0.05 = 21, and a colour
    // against itself gives 1.
    EXPECT_NEAR(BrickInk::Contrast(engine::Color::White(), engine::Color::Black()), 21.0, 1e-6);
    EXPECT_NEAR(BrickInk::Contrast(engine::Color::Hex(0x777777), engine::Color::Hex(0x777777)), 1.0, 1e-9);
    // #767676 on white is the published threshold grey: just over 4.5.
    EXPECT_NEAR(BrickInk::Contrast(engine::Color::Hex(0x767676), engine::Color::White()), 4.54, 0.01);
}

TEST(BrickInkTest, AFaceMissingFromTheTableIsNamedAndKeepsWhiteDigits) {
    std::vector<std::string> problems;
    EXPECT_FALSE(BrickInk::Build(R"({"Cool": [{"name": "blue", "light": "#FFFFFF", "base": "#EEEEEE"}]})", &problems));
    ASSERT_FALSE(problems.empty());
    // The table holds Cool blue alone, so the first gap found is the next colour of the same
    // palette.
    EXPECT_NE(problems.front().find("Cool green"), std::string::npos) << problems.front();
    // A failed Build still keeps the entries it could read: blue gets ink chosen for its face, and
    // the absent Pastel face falls back to light digits.
    EXPECT_EQ(BrickInk::On(BRICK_TYPE::Cool, BRICK_COLOR_TYPE::blue, false).digits, BrickInk::kDark)
        << "a white face takes dark digits";
    EXPECT_EQ(BrickInk::On(BRICK_TYPE::Pastel, BRICK_COLOR_TYPE::blue, false).digits, BrickInk::kLight);
    EXPECT_FALSE(BrickInk::Build("not json", &problems));
    BrickInk::Clear();
}

// The box the layout gives the digits holds every pixel Noto Sans Bold draws for them.
TEST(BrickFaceLayoutTest, TheDigitBoxHoldsTheInkOfTheBoldFont) {
    ASSERT_EQ(TTF_Init(), 0);
    // At a size of 200 a pixel is 1/200 of the label height, fine enough to compare with the
    // layout's fractions.
    TTF_Font* font = TTF_OpenFont((std::string(BRICKFALL_TEST_RES_DIR) + "/Fonts/NotoSans-Bold.ttf").c_str(), 200);
    ASSERT_NE(font, nullptr);
    for (const char* text : {"8", "10", "47", "106", "999"}) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(s, nullptr);
        // The conversion fixes the byte order, so that alpha is the fourth byte of each pixel on
        // every platform.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        // The bounds start inside out, so the first inked pixel sets all four.
        int minX = rgba->w, maxX = -1, minY = rgba->h, maxY = -1;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are pitch bytes apart, which can be more than four times the width.
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                // Skips the faint rim of antialiasing. Alpha below 32 of 255 does not count as
                // ink.
                if (row[x * 4 + 3] < 32) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        // The label is drawn with its line centred on the node; y grows downwards in the picture.
        const float em = 200.0f, cx = rgba->w / 2.0f, cy = rgba->h / 2.0f;
        const FaceBox box = BrickFaceLayout::DigitBox({0, 0}, 1.0f, static_cast<int>(std::strlen(text)));
        // Pixels become fractions of the label height, measured from the picture's centre. The far
        // edges take + 1 because a pixel has width: in a picture 240 wide, ink ending in pixel 219
        // reaches (220 - 120) / 200 = 0.5.
        EXPECT_GE((minX - cx) / em, box.centre.x - box.half.x) << text;
        EXPECT_LE((maxX + 1 - cx) / em, box.centre.x + box.half.x) << text;
        EXPECT_LE((cy - minY) / em, box.centre.y + box.half.y) << text;
        EXPECT_GE((cy - maxY - 1) / em, box.centre.y - box.half.y) << text;
        SDL_FreeSurface(rgba);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

// Reads the faces of real brick items after the board has laid them out. CheckBoard adds to a
// Tally that runs across boards and looks, so a test can report once at its end and assert on the
// totals.
class BrickFaceBoardTest : public GameplayFixture {
protected:
    struct Tally {
        // boards counts calls of CheckBoard, so a level looked at in two looks counts twice.
        int boards = 0, bricks = 0, problems = 0;
        std::map<std::string, float> smallest;  // per kind and look
    };

    // Every brick object on the board: no mark over the digits, the digits inside the piece.
    void CheckBoard(const std::string& where, const std::string& look, Tally& tally) {
        ++tally.boards;
        for (const auto& tile : Data::Play().board.TileStore()) {
            GameBrickData* b = tile->AsBrick();
            // The store also holds buffs and bricks without an item or with a hidden one. Only
            // what the player can see is judged.
            if (b == nullptr || b->brickItem == nullptr || !b->brickItem->GetNode()->ActiveInHierarchy()) continue;
            if (!b->brickItem->LabelNode()->ActiveSelf()) continue;  // unbreakable: no digits
            ++tally.bricks;
            const ShownFace f = ReadShownFace(*b->brickItem);
            const std::string id = where + " " + look + " brick at " + std::to_string(b->posiX) + "," +
                                   std::to_string(b->posiY) + " kind " + std::to_string(static_cast<int>(b->type)) +
                                   " " + std::to_string(b->width) + "x" + std::to_string(b->height) + " hp " +
                                   std::to_string(b->hp);
            const std::string kind = std::to_string(static_cast<int>(b->type)) + " " + std::to_string(b->width) + "x" +
                                     std::to_string(b->height) + " " + look;
            // The entry starts at 1.0 and only shrinks, so digits taller than that are reported as
            // 1.0.
            auto& smallest = tally.smallest.try_emplace(kind, 1.0f).first->second;
            smallest = std::min(smallest, f.height);
            for (const auto& [what, box] : f.marks) {
                if (!box.Overlaps(f.digits)) continue;
                // Every problem is counted but only the first ten of the tally are printed, so one
                // bad layout does not flood the log.
                if (++tally.problems <= 10) ADD_FAILURE() << id << ": the " << what << " covers the digits";
            }
            // A large brick whose upper rows are still above the board is spared the edge check. A
            // 2 x 2 brick on row mapY - 1 is such a case: its end, mapY + 1, lies past the top.
            // Marks over its digits still count.
            const bool comingIn = b->height > 1 && b->posiY + b->height > ConstData::mapY;
            if (!comingIn && !BrickFaceLayout::Inside(FacePieceOutline(*b->brickItem), f.digits, 0.0f)) {
                if (++tally.problems <= 10) ADD_FAILURE() << id << ": the digits run over the piece's edge";
            }
        }
    }

    void SetLooks(bool safe, bool large) {
        // The flags are captured by value because the functions stay in the shared settings after
        // this call returns.
        IngameMeta::Get().colorSafe = [safe] { return safe; };
        IngameMeta::Get().largeNumbers = [large] { return large; };
        // Sent last, so that whatever answers the event already reads the new settings.
        Controller::Ingame::m_eventChangeBrick.Invoke();
    }

    // Returns an empty optional when the map cannot be parsed, which the callers must check before
    // using it.
    static std::optional<TableMap> Shipped(int level) {
        const std::string name = Table::Map::ResourceName(level);
        return Table::Map::ParseTableMap(ReadFaceSource("resources/" + name + ".json"), name, nullptr);
    }

    static void Report(const Tally& t) {
        std::printf("%d boards, %d brick faces, %d problems; the smallest digits by kind, size and look:\n", t.boards,
                    t.bricks, t.problems);
        for (const auto& [kind, h] : t.smallest) std::printf("  kind %s: %.2f\n", kind.c_str(), h);
    }
};

TEST_F(BrickFaceBoardTest, LargerPiecesGetLargerDigitsAndTrianglesCentreThemInTheirInscribedCircle) {
    FaceRequest one;
    one.digits = 2;
    FaceRequest big = one;
    big.width = big.height = 2;
    // Doubling both sides must give clearly larger digits, with a margin of 30 %, not just a
    // rounding difference.
    EXPECT_GT(BrickFaceLayout::LayOut(big).labelHeight, BrickFaceLayout::LayOut(one).labelHeight * 1.3f);
    for (int turn = 0; turn < 4; ++turn) {
        const BrickShapeData* shape = Data::Brick::GetBrickShapeData(static_cast<int>(BRICK_SHAPE::triangle), turn);
        const BrickHpPosiData* label = Data::Brick::GetBrickHpPosiData(static_cast<int>(BRICK_SHAPE::triangle), turn);
        ASSERT_TRUE(shape != nullptr && label != nullptr && shape->arrayPoints.size() == 3u);
        const auto& p = shape->arrayPoints;
        // Each length is the side opposite the corner of the same rank: a lies opposite p[0], b
        // opposite p[1], c opposite p[2]. The weights below depend on this pairing.
        const float a = (p[1] - p[2]).Length(), b = (p[0] - p[2]).Length(), c = (p[0] - p[1]).Length();
        // The incentre is the mean of the corners weighted by their opposite sides. Corners 0,0
        // then 3,0 then 0,4 give sides 5, 4 and 3, and so (3 * 4) / 12 and (4 * 3) / 12, the point
        // 1,1.
        const engine::Vec2 incentre = (p[0] * a + p[1] * b + p[2] * c) / (a + b + c);
        EXPECT_NEAR(label->position.x, incentre.x, 1e-3f) << "turn " << turn;
        EXPECT_NEAR(label->position.y, incentre.y, 1e-3f) << "turn " << turn;
    }
}

TEST_F(BrickFaceBoardTest, NoMarkCoversTheDigitsOnAnyStartBoard) {
    Tally tally;
    for (int level = 1; level <= ConstData::levelCount; ++level) {
        auto map = Shipped(level);
        ASSERT_TRUE(map.has_value()) << level;
        MakeBoard(*map);
        const std::string where = "level " + std::to_string(level);
        SetLooks(false, false);
        CheckBoard(where, "normal", tally);
        SetLooks(true, true);
        CheckBoard(where, "colour-safe large", tally);
        // The old board goes, and a frame runs, before the next level is built, so the lookup by
        // name does not meet boards of earlier levels.
        TestScene().Find("Board")->Destroy();
        engine::HeadlessRunner::RunFrames(1, 0.016f);
    }
    Report(tally);
    EXPECT_EQ(tally.problems, 0);
    // No problems would also be the result of checking nothing. This shows that every level was
    // looked at in both looks.
    EXPECT_EQ(tally.boards, 2 * ConstData::levelCount);
}

TEST_F(BrickFaceBoardTest, NoMarkCoversTheDigitsOnABoardInPlayWithEvents) {
    // Level 1000 has line bombs, padlocks and large bricks; a few rounds move them down and take
    // points off, so labels change length and the large bricks come all the way in.
    auto map = Shipped(1000);
    ASSERT_TRUE(map.has_value());
    MakeBoard(*map);
    SetLooks(true, false);
    Tally tally;
    for (int round = 0; round < 6; ++round) {
        Data::Play().m_state = GAME_STATE::SHOT;
        board->ShotBall();
        int hits = 0;
        const auto& store = Data::Play().board.TileStore();
        // The size is read once and the tiles are reached by index, so the walk would stay valid
        // if a hit added tiles to the store.
        for (std::size_t i = 0, n = store.size(); i < n; ++i) {
            GameBrickData* b = store[i]->AsBrick();
            // Bricks with one point are passed over, so a direct hit lowers a number without
            // breaking its brick, and 10 becoming 9 shortens the label. At most 25 are hit each
            // round.
            if (b != nullptr && b->brickItem != nullptr && b->enableBreak && b->hp > 1 && hits < 25) {
                board->OnCollisionBrick(b);
                ++hits;
            }
        }
        // A cleared or lost board has no next round to play, so the run ends early with what it
        // has tallied.
        if (board->IsClear() || board->IsDie()) break;
        Data::Play().m_state = GAME_STATE::NEXT_ROUND;
        board->SetNextRound();
        ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 300));
        CheckBoard("level 1000 round " + std::to_string(round), "colour-safe", tally);
    }
    Report(tally);
    // Guards against an early end that would leave too few faces for the zero below to mean
    // anything.
    EXPECT_GT(tally.bricks, 100);
    EXPECT_EQ(tally.problems, 0);
}

TEST_F(BrickFaceBoardTest, BreakShardsTakeTheColourTheBrickLastShowed) {
    MakeBoard(Map({B(2, 5, 30), B(4, 5, 3, static_cast<int>(BRICK_SHAPE::unbreakable))}));
    GameBrickData* brick = BrickAt(2, 5);
    brick->hp = 1;
    // Writing hp directly does not touch the item. SetHp brings the face up to date before its
    // colour is read.
    brick->brickItem->SetHp();
    // Must be read before the hit, because a broken brick no longer has an item to ask.
    const BRICK_COLOR_TYPE shown = brick->brickItem->CurrentColor();
    board->OnCollisionBrick(brick);
    ASSERT_EQ(BrickAt(2, 5), nullptr) << "broken";
    const BrickFace* face = BrickInk::Face(Controller::Ingame::GetBrickType(), shown);
    ASSERT_NE(face, nullptr);
    const engine::Color shards = GameEffectManager::ShardColor(*brick);
    // Only the colour is compared: the shards' alpha is replaced by 1 to match the opaque face.
    EXPECT_EQ((engine::Color{shards.r, shards.g, shards.b, 1}), face->base);
    EXPECT_EQ(GameEffectManager::ShardColor(*BrickAt(4, 5)).r, 1.0f) << "an unbreakable brick has no ramp: white";
}
