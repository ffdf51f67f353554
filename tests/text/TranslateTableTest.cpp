#include <SDL.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <fstream>
#include <sstream>

#include "engine/text/ShapingTextRasterizer.h"
#include "support/TextFixture.h"
#include "text/TranslateManager.h"
#include "text/TranslateTableCheck.h"

namespace {

using L = LANGUAGE_TYPE;

// Words that really are written as in English in these languages.
const SameAsEnglish kSameAsEnglish = {
    {L::JA, "OK"},        {L::FR, "OK"},
    {L::PT, "OK"},        {L::DE, "OK"},
    {L::IT, "OK"},        {L::ID, "OK"},
    {L::MS, "OK"},        {L::FR, "Pause"},
    {L::DE, "Pause"},     {L::ES, "No"},
    {L::IT, "No"},        {L::DE, "Level"},
    {L::ID, "Level"},     {L::DE, "Level {0}"},
    {L::ID, "Level {0}"}, {L::DE, "Shop"},
    {L::FR, "Missions"},  {L::FR, "Passion"},
    {L::FR, "Pastel"},    {L::PT, "Pastel"},
    {L::ES, "Pastel"},    {L::ID, "Pastel"},
    {L::MS, "Pastel"},    {L::TR, "Pastel"},
    {L::FR, "{0} min"},   {L::PT, "{0} min"},
    {L::ES, "{0} min"},   {L::IT, "{0} min"},
    {L::DE, "+{0} Ball"}, {L::PT, "Use {0} item"},
    {L::ES, "Color"},     {L::FR, "Points -"},
    {L::FR, "Points +"},  {L::FR, "Notifications"},
    {L::DE, "Splash"},    {L::IT, "Splash"},
    {L::FR, "Replay"},    {L::PT, "Replay"},
    {L::IT, "Replay"},
};

std::string ReadTable() {
    std::ifstream in(std::string(BRICKFALL_TEST_RES_DIR) + "/Table/translate.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<TableLanguageData> LanguageRows() {
    std::string error;
    auto rows = ParseTranslateTable(ReadTable(), &error);
    EXPECT_TRUE(rows.has_value()) << error;
    EXPECT_TRUE(error.empty()) << error;
    return rows.value_or(std::vector<TableLanguageData>{});
}

// A complete, correct row: every column differs from English and holds its own script.
TableLanguageData GoodRow() {
    TableLanguageData row;
    row.Item = "Normal28";
    const std::array<const char*, kLanguageCount> texts = {
        "{0}일차", "Day {0}",    "{0}日目",  "Jour {0}", "День {0}", "Dia {0}",   "Tag {0}",  "Día {0}",
        "วันที่ {0}", "Giorno {0}", "Hari {0}", "第{0}天",  "第{0}天",  "اليوم {0}", "Hari {0}", "{0}. Gün"};
    for (int l = 0; l < kLanguageCount; ++l) row.texts[static_cast<size_t>(l)] = texts[static_cast<size_t>(l)];
    return row;
}

}  // namespace

using TranslateTableTest = TextFixture;

TEST_F(TranslateTableTest, CheckerNamesEachKindOfFault) {
    struct Case {
        const char* what;
        void (*spoil)(TableLanguageData&);
        std::string expected;
    };
    const Case cases[] = {
        {"missing cell", [](TableLanguageData& r) { r.texts[static_cast<size_t>(L::TH)].reset(); },
         "Normal28/TH: missing"},
        {"empty cell", [](TableLanguageData& r) { r.texts[static_cast<size_t>(L::DE)] = "  "; }, "Normal28/DE: empty"},
        {"lost placeholder", [](TableLanguageData& r) { r.texts[static_cast<size_t>(L::FR)] = "Jour"; },
         "Normal28/FR: placeholders differ from English"},
        {"added placeholder", [](TableLanguageData& r) { r.texts[static_cast<size_t>(L::JA)] = "{0}日目{1}"; },
         "Normal28/JA: placeholders differ from English"},
        {"English left in", [](TableLanguageData& r) { r.texts[static_cast<size_t>(L::IT)] = "Day {0}"; },
         "Normal28/IT: left in English"},
        {"English in a non-Latin column", [](TableLanguageData& r) { r.texts[static_cast<size_t>(L::RU)] = "Den {0}"; },
         "Normal28/RU: not written in the language's script"},
    };
    EXPECT_TRUE(FindTranslateProblems({GoodRow()}, &kSameAsEnglish).empty());
    for (const auto& c : cases) {
        TableLanguageData row = GoodRow();
        c.spoil(row);
        const auto problems = FindTranslateProblems({row}, &kSameAsEnglish);
        EXPECT_EQ(problems, std::vector<std::string>{c.expected}) << c.what;
    }
    EXPECT_EQ(FindTranslateProblems({GoodRow(), GoodRow()}, &kSameAsEnglish),
              std::vector<std::string>{"Normal28: key appears twice"});
}

TEST_F(TranslateTableTest, SharedWordsPassOnlyInTheLanguagesListedForThem) {
    TableLanguageData row = GoodRow();
    row.Item = "Normal09";
    for (auto& t : row.texts) t = "OK";
    row.texts[static_cast<size_t>(L::KO)] = "확인";
    row.texts[static_cast<size_t>(L::RU)] = "ОК";
    row.texts[static_cast<size_t>(L::ES)] = "Aceptar";
    row.texts[static_cast<size_t>(L::TH)] = "ตกลง";
    row.texts[static_cast<size_t>(L::SC)] = "确定";
    row.texts[static_cast<size_t>(L::TC)] = "確定";
    row.texts[static_cast<size_t>(L::AR)] = "حسنًا";
    row.texts[static_cast<size_t>(L::TR)] = "Tamam";
    EXPECT_TRUE(FindTranslateProblems({row}, &kSameAsEnglish).empty());
    row.texts[static_cast<size_t>(L::TR)] = "OK";
    EXPECT_EQ(FindTranslateProblems({row}, &kSameAsEnglish), std::vector<std::string>{"Normal09/TR: left in English"});
}

TEST_F(TranslateTableTest, PlaceholdersAreFoundWithTheirFormats) {
    EXPECT_EQ(Placeholders("{1} of {0:D2}, {0}"), (std::vector<std::string>{"{0:D2}", "{0}", "{1}"}));
    EXPECT_TRUE(Placeholders("no {braces} here").empty());
}

TEST_F(TranslateTableTest, ShippedTableHasNoFault) {
    const auto rows = LanguageRows();
    ASSERT_FALSE(rows.empty());
    for (const auto& p : FindTranslateProblems(rows, &kSameAsEnglish)) ADD_FAILURE() << p;
}

TEST_F(TranslateTableTest, ShippedTableHoldsEveryKeyTheScreensAndTablesUse) {
    const char* const keys[] = {"Normal01",
                                "Normal02",
                                "Normal03",
                                "Normal04",
                                "Normal05",
                                "Normal07",
                                "Normal09",
                                "Normal11",
                                "Normal12",
                                "Normal13",
                                "Normal19",
                                "Normal20",
                                "Normal23",
                                "Normal25",
                                "Normal26",
                                "Normal27",
                                "Normal28",
                                "Normal31",
                                "Normal39",
                                "Normal42",
                                "Normal56",
                                "Normal57",
                                "Normal58",
                                "Normal66",
                                "Normal67",
                                "Normal68",
                                "Normal69",
                                "Normal70",
                                "Normal71",
                                "Normal72",
                                "Normal73",
                                "Normal75",
                                "Normal77",
                                "Normal79",
                                "Normal80",
                                "Normal81",
                                "Normal83",
                                "Normal84",
                                "Normal85",
                                "Normal87",
                                "Normal88",
                                "Normal89",
                                "Normal90",
                                "Normal91",
                                "Normal92",
                                "Normal93",
                                "Normal94",
                                "Normal95",
                                "Normal96",
                                "Normal97",
                                "Normal99",
                                "Normal105",
                                "Normal114",
                                "Normal115",
                                "Normal116",
                                "Normal119",
                                "Normal122",
                                "Normal123",
                                "Normal124",
                                "Normal125",
                                "Normal130",
                                "Normal131",
                                "Normal132",
                                "Normal134",
                                "Normal146",
                                "Normal149",
                                "Normal153",
                                "Normal154",
                                "Normal155",
                                "Normal156",
                                "Normal157",
                                "Normal159",
                                "Normal160",
                                "Normal161",
                                "Normal162",
                                "Item_Name_REDUCE_HP",
                                "Item_Name_ADD_BALL",
                                "Item_Name_REMOVE_LASTLINE",
                                "Item_Name_GOLDEN_AIM",
                                "Item_Explain_REDUCE_HP",
                                "Item_Explain_ADD_BALL",
                                "Item_Explain_REMOVE_LASTLINE",
                                "Item_Explain_GOLDEN_AIM",
                                "Achievement_LEVEL_CLEAR",
                                "Achievement_USE_ITEM",
                                "Achievement_SHOW_ADS",
                                "Achievement_USE_SPLASH",
                                "Achievement_VISIT_SHOP",
                                "Achievement_INAPP_PURCHASE"};
    std::set<std::string> present;
    for (const auto& r : LanguageRows()) present.insert(r.Item);
    for (const char* k : keys) EXPECT_EQ(present.count(k), 1u) << k;
    // Texts filled with a count at runtime must carry its place.
    for (const auto& r : LanguageRows()) {
        const bool counted = r.Item == "Achievement_LEVEL_CLEAR" || r.Item == "Achievement_USE_ITEM" ||
                             r.Item == "Achievement_SHOW_ADS" || r.Item == "Achievement_USE_SPLASH" ||
                             r.Item == "Normal01" || r.Item == "Normal27" || r.Item == "Normal28" ||
                             r.Item == "Normal80" || r.Item == "Normal157" || r.Item == "Normal159";
        if (counted) EXPECT_EQ(Placeholders(r.Text(L::EN).value_or("")), std::vector<std::string>{"{0}"}) << r.Item;
    }
}

// Each language's text must show in full with that language's font: its letters from the font
// itself, spaces, digits and punctuation at least from the fallback the rasterizer uses.
TEST_F(TranslateTableTest, EveryTextRendersInItsLanguageWithNoMissingGlyph) {
    engine::ShapingTextRasterizer raster;
    auto& fonts = raster.Fonts();
    const int size = 24;
    for (const auto& row : LanguageRows()) {
        for (int k = 0; k < 2 * kLanguageCount; ++k) {
            const auto language = static_cast<L>(k / 2);
            const std::string fontName = TranslateManager::LanguageFont(language, k % 2 == 1);
            TTF_Font* font = fonts.Get(fontName, size);
            ASSERT_NE(font, nullptr) << fontName;
            const std::string text = row.Text(language).value_or("");
            const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
            bool inPlaceholder = false;
            for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
                const UChar32 c = u.char32At(i);
                if (c == '{') inPlaceholder = true;
                const bool skip = inPlaceholder;
                if (c == '}') inPlaceholder = false;
                if (skip) continue;
                UErrorCode err = U_ZERO_ERROR;
                const UScriptCode script = uscript_getScript(c, &err);
                bool shown = TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
                if (!shown && (script == USCRIPT_COMMON || script == USCRIPT_INHERITED)) {
                    for (const auto& name : fonts.Fallback(fontName)) {
                        TTF_Font* f = fonts.Get(name, size);
                        shown = shown || (f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0);
                    }
                }
                EXPECT_TRUE(shown) << row.Item << "/" << LanguageColumn(language) << ": U+" << std::hex << c
                                   << " missing from " << fontName;
            }
            engine::TextRequest req;
            req.text = text;
            req.font = fontName;
            req.pixelSize = size;
            req.wrapWidthPx = 400;
            SDL_Surface* s = raster.Render(req);
            ASSERT_NE(s, nullptr) << row.Item << "/" << LanguageColumn(language);
            EXPECT_GT(s->w, 0);
            SDL_FreeSurface(s);
        }
    }
}
