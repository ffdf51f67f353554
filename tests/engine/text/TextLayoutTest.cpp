#include <SDL.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "engine/text/ShapingTextRasterizer.h"
#include "engine/text/TextLayout.h"
#include "support/TextFixture.h"

namespace {

std::string Utf8(const icu::UnicodeString& s, int32_t start, int32_t end) {
    std::string out;
    s.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

// The text of a line in logical order (pieces sorted by their offsets).
std::string LogicalText(const engine::TextLine& line) {
    auto pieces = line.pieces;
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    std::string out;
    for (const auto& p : pieces) out += p.utf8;
    return out;
}

const std::vector<std::string> kThaiWords = {"ยินดี", "ต้อนรับ", "สู่", "เกม", "ลูกบอล"};

std::string Join(const std::vector<std::string>& words) {
    std::string s;
    for (const auto& w : words) s += w;
    return s;
}

}  // namespace

using TextLayoutTest = TextFixture;

TEST_F(TextLayoutTest, ArabicSentenceRunsRightToLeftWithNumberAndLatinInTheirOwnDirection) {
    // "level 25 in Brickfall": the number and the Latin word keep their left-to-right order inside
    // a right-to-left sentence.
    const icu::UnicodeString line = icu::UnicodeString::fromUTF8("المستوى 25 في Brickfall");
    const auto runs = engine::BidiVisualRuns(line);
    std::vector<std::string> texts;
    std::vector<bool> rtl;
    for (const auto& r : runs) {
        texts.push_back(Utf8(line, r.start, r.end));
        rtl.push_back(r.rtl);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Brickfall", " في ", "25", "المستوى "}));
    EXPECT_EQ(rtl, (std::vector<bool>{false, true, false, true}));
}

TEST_F(TextLayoutTest, LaidOutArabicLineStartsAtTheRightAndUsesTheArabicFontOnlyForArabic) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "المستوى 25 في Brickfall";
    req.font = "arabic";
    const auto lines = raster.Layout(req);
    ASSERT_EQ(lines.size(), 1u);
    const auto& pieces = lines[0].pieces;
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_TRUE(lines[0].rtlParagraph);
    EXPECT_EQ(pieces.front().utf8, "Brickfall");
    EXPECT_EQ(pieces.front().font, "default");  // the Arabic font has no Latin letters
    EXPECT_FALSE(pieces.front().rtl);
    EXPECT_NE(pieces.back().utf8.find("المستوى"), std::string::npos);
    EXPECT_EQ(pieces.back().font, "arabic");
    EXPECT_EQ(pieces.back().script, "Arab");
    EXPECT_TRUE(pieces.back().rtl);
}

TEST_F(TextLayoutTest, ThaiBreakOpportunitiesFallOnWordBoundariesOnly) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(Join(kThaiWords));
    std::vector<int32_t> expected;
    int32_t at = 0;
    for (const auto& w : kThaiWords) {
        at += icu::UnicodeString::fromUTF8(w).length();
        expected.push_back(at);
    }
    EXPECT_EQ(engine::LineBreakOpportunities(text), expected);
}

TEST_F(TextLayoutTest, ThaiWrapsBetweenWordsAtEveryWidth) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = Join(kThaiWords);
    req.font = "thai";
    req.pixelSize = 28;
    const int fullWidth = raster.Layout(req).at(0).widthPx;
    ASSERT_GT(fullWidth, 0);
    // Down to the widest word: narrower boxes cut words by necessity (tested below).
    int widestWord = 0;
    for (const auto& w : kThaiWords) {
        engine::TextRequest one = req;
        one.text = w;
        widestWord = std::max(widestWord, raster.Layout(one).at(0).widthPx);
    }
    for (const int width : {widestWord, std::max(widestWord, fullWidth / 3), fullWidth / 2, fullWidth - 1}) {
        req.wrapWidthPx = width;
        const auto lines = raster.Layout(req);
        EXPECT_GT(lines.size(), 1u) << "width " << width;
        std::string rest = req.text;
        for (const auto& line : lines) {
            // Each line is a run of whole words, and the lines together give back the text.
            std::string text = LogicalText(line);
            std::string words;
            int wordCount = 0;
            for (const auto& w : kThaiWords) {
                if (words.size() < text.size() && text.compare(words.size(), w.size(), w) == 0) {
                    words += w;
                    ++wordCount;
                }
            }
            EXPECT_EQ(words, text) << "width " << width;
            ASSERT_EQ(rest.compare(0, text.size(), text), 0);
            rest.erase(0, text.size());
            // Only a single word too long for the width may overflow it.
            if (wordCount > 1) EXPECT_LE(line.widthPx, width) << text;
        }
        EXPECT_TRUE(rest.empty());
    }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "Clear every brick";
    req.font = "default";
    // As wide as the widest word: no two words fit together, no word is cut.
    for (const char* w : {"Clear", "every", "brick"}) {
        engine::TextRequest one = req;
        one.text = w;
        one.wrapWidthPx = 0;
        req.wrapWidthPx = std::max(req.wrapWidthPx, raster.Layout(one).at(0).widthPx);
    }
    const auto lines = raster.Layout(req);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(LogicalText(lines[0]), "Clear");
    EXPECT_EQ(LogicalText(lines[1]), "every");
    EXPECT_EQ(LogicalText(lines[2]), "brick");
}

TEST_F(TextLayoutTest, NewlinesStartParagraphsAndEmptyLinesKeepTheirHeight) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "one\n\ntwo";
    const auto lines = raster.Layout(req);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].pieces.empty());
    EXPECT_GT(lines[1].heightPx, 0);
}

TEST_F(TextLayoutTest, RenderedSurfaceHoldsInkInTheRequestedColour) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "สวัสดี مرحبا 안녕 Hello";
    req.color = engine::Color::Hex(0x3AD0FF);
    SDL_Surface* s = raster.Render(req);
    ASSERT_NE(s, nullptr);
    long ink = 0;
    bool colourKept = true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            ++ink;
            colourKept = colourKept && (row[x] & 0xffffff) == 0x3AD0FF;
        }
    }
    SDL_FreeSurface(s);
    EXPECT_GT(ink, 200);
    EXPECT_TRUE(colourKept);
    // A translucent colour scales the coverage.
    req.color.a = 0.5f;
    SDL_Surface* faint = raster.Render(req);
    ASSERT_NE(faint, nullptr);
    Uint32 strongest = 0;
    for (int y = 0; y < faint->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(faint->pixels) + y * faint->pitch);
        for (int x = 0; x < faint->w; ++x) strongest = std::max(strongest, row[x] >> 24);
    }
    SDL_FreeSurface(faint);
    EXPECT_GT(strongest, 100u);
    EXPECT_LE(strongest, 128u);
    req.text.clear();
    EXPECT_EQ(raster.Render(req), nullptr);
}

TEST_F(TextLayoutTest, ShapingIsCompiledIntoSdlTtf) {
    engine::FontLibrary fonts;
    ASSERT_TRUE(fonts.LoadTable());
    TTF_Font* f = fonts.Get("arabic", 24);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TTF_SetFontScriptName(f, "Arab"), 0);
    EXPECT_EQ(TTF_SetFontDirection(f, TTF_DIRECTION_RTL), 0);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirTextAndLeaveNoTrace) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "Start <color=#0dfe18>50</color> balls";
    const auto lines = raster.Layout(req);
    ASSERT_EQ(lines.size(), 1u);
    std::string text;
    int32_t green = 0;
    for (const auto& p : lines[0].pieces) {
        text += p.utf8;
        if (p.color == 0x0dfe18) green += p.end - p.start;
        if (p.utf8.find("balls") != std::string::npos) EXPECT_EQ(p.color, -1);
    }
    EXPECT_EQ(text, "Start 50 balls");
    EXPECT_EQ(green, 2);
    SDL_Surface* s = raster.Render(req);
    ASSERT_NE(s, nullptr);
    bool sawGreen = false;
    bool sawWhite = false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) < 128) continue;
            sawGreen = sawGreen || (row[x] & 0xffffff) == 0x0dfe18;
            sawWhite = sawWhite || (row[x] & 0xffffff) == 0xffffff;
        }
    }
    SDL_FreeSurface(s);
    EXPECT_TRUE(sawGreen);
    EXPECT_TRUE(sawWhite);
}

TEST_F(TextLayoutTest, MalformedColourTagsStayAsText) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    for (const char* text : {"<color=#12>x</color>", "a < b", "</color>", "<color=#zzzzzz>q"}) {
        req.text = text;
        const auto lines = raster.Layout(req);
        ASSERT_EQ(lines.size(), 1u);
        std::string out;
        for (const auto& p : lines[0].pieces) out += p.utf8;
        EXPECT_EQ(out, text);
    }
}

TEST_F(TextLayoutTest, UnknownFontNamesResolveToFontFilesOrTheDefault) {
    engine::FontLibrary fonts;
    ASSERT_TRUE(fonts.LoadTable());
    EXPECT_EQ(fonts.Get("NotoSansThai-Bold", 20), fonts.Get("NotoSansThai-Bold", 20));
    EXPECT_NE(fonts.Get("NotoSansThai-Bold", 20), fonts.Get("default", 20));
    EXPECT_EQ(fonts.Get("no-such-font", 20), fonts.Get("default", 20));
    EXPECT_EQ(fonts.Get("../Table/translate", 20), fonts.Get("default", 20));
    // Without a font table nothing renders, and nothing crashes.
    auto none = std::make_unique<engine::FontLibrary>();
    EXPECT_FALSE(none->LoadTable("Fonts/none"));
    engine::ShapingTextRasterizer blind(std::move(none));
    engine::TextRequest req;
    req.text = "Level 1";
    EXPECT_EQ(blind.Render(req), nullptr);
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsCutBetweenCharactersAndKeepsThemAll) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "Spielzeitbonusbelohnung ok";
    req.pixelSize = 24;
    req.wrapWidthPx = 80;
    const auto lines = raster.Layout(req);
    ASSERT_GT(lines.size(), 2u);
    std::string all;
    for (const auto& line : lines) {
        EXPECT_LE(line.widthPx, req.wrapWidthPx) << LogicalText(line);
        all += LogicalText(line);
    }
    EXPECT_EQ(all, "Spielzeitbonusbelohnungok");
    EXPECT_EQ(LogicalText(lines.back()).back(), 'k');
    // A box narrower than one letter still shows one letter per line instead of looping.
    req.wrapWidthPx = 1;
    req.text = "abc";
    EXPECT_EQ(raster.Layout(req).size(), 3u);
}

// Where a line may break, as the text's pieces between the opportunities.
std::vector<std::string> BreakPieces(const std::string& utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::vector<std::string> out;
    int32_t from = 0;
    for (const int32_t at : engine::LineBreakOpportunities(text)) {
        out.push_back(Utf8(text, from, at));
        from = at;
    }
    return out;
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsInKoreanJapaneseAndThai) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        // Korean is set with breaks at spaces, never between the syllables of a word.
        {"너무 오래 걸리나요? 눌러서 공을 회수하세요.",
         {"너무 ", "오래 ", "걸리나요? ", "눌러서 ", "공을 ", "회수하세요."}},
        // Japanese: okurigana and particles stay with the word before them.
        {"ボールをタップして使用してください。", {"ボールを", "タップして", "使用してください。"}},
        // Thai by the dictionary; a word joiner keeps a compound whole.
        {"แตะลูกบอลที่มีเพื่อใช้\u2060งาน", {"แตะ", "ลูกบอล", "ที่", "มี", "เพื่อ", "ใช้\u2060งาน"}},
        {"Hello, world-wide (test)", {"Hello, ", "world-", "wide ", "(test)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakPieces(c.text), c.pieces) << c.text;
}

TEST_F(TextLayoutTest, WrappedLinesOfManyWordsNeverPassTheirWidth) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.font = "default";  // as the terms are set: Latin, and Korean from the fallback
    req.pixelSize = 22;
    req.text =
        "이 약관은 Brickfall 개발팀(이하 \"개발팀\")이 제공하는 모바일 게임 Brickfall(이하 \"게임\")의 이용과 관련하여 "
        "개발팀과 이용자의 권리, 의무 및 책임 사항을 정하는 것을 목적으로 합니다.";
    for (int width = 180; width <= 620; width += 23) {
        req.wrapWidthPx = width;
        for (const auto& line : raster.Layout(req)) {
            EXPECT_FALSE(line.cutInsideWord) << "width " << width;
            if (line.pieces.size() > 0)
                EXPECT_LE(line.widthPx, width) << "width " << width << ": " << LogicalText(line);
        }
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsCutAndSaysSo) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "Unbreakablebricks";
    req.wrapWidthPx = 60;
    const auto lines = raster.Layout(req);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_TRUE(lines.front().cutInsideWord);
    EXPECT_TRUE(raster.Measure(req).cutInsideWord);
    req.text = "Un bre ak";
    EXPECT_FALSE(raster.Measure(req).cutInsideWord);
}

// One right-to-left run split into several pieces (here by colour) must show its pieces right to
// left: the piece read first sits rightmost. A layout that keeps them in reading order shows the
// words of the run in the wrong order while each word still looks right.
TEST_F(TextLayoutTest, PiecesInsideOneRightToLeftRunAreShownRightToLeft) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.font = "arabic";
    const struct {
        const char* text;
        std::vector<std::string> visual;  // the pieces left to right
    } cases[] = {
        {"احصل على <color=#0dfe18>الجواهر</color> الآن", {" الآن", "الجواهر", "احصل على "}},
        {"<color=#ff0000>واحد</color> <color=#00ff00>اثنان</color> ثلاثة", {" ثلاثة", "اثنان", " ", "واحد"}},
    };
    for (const auto& c : cases) {
        req.text = c.text;
        const auto lines = raster.Layout(req);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        std::vector<std::string> visual;
        for (const auto& piece : lines[0].pieces) {
            EXPECT_TRUE(piece.rtl) << piece.utf8;
            visual.push_back(piece.utf8);
        }
        EXPECT_EQ(visual, c.visual) << c.text;
        for (size_t i = 1; i < lines[0].pieces.size(); ++i)
            EXPECT_GT(lines[0].pieces[i - 1].start, lines[0].pieces[i].start) << c.text;
    }
}

// A text saved on Windows ends its lines with CR LF: the CR is no glyph and takes no width.
TEST_F(TextLayoutTest, TheCarriageReturnOfALineEndIsDropped) {
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.text = "Level\nClear";
    const auto plain = raster.Layout(req);
    for (const char* text : {"Level\r\nClear", "Level\r\nClear\r\n"}) {
        req.text = text;
        const auto lines = raster.Layout(req);
        ASSERT_GE(lines.size(), 2u) << text;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(LogicalText(lines[i]), LogicalText(plain[i])) << text;
            EXPECT_EQ(lines[i].widthPx, plain[i].widthPx) << text;
        }
    }
    req.text = "\r\n";
    const auto empty = raster.Layout(req);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_TRUE(empty[0].pieces.empty()) << "a line of a CR alone is empty";
}
