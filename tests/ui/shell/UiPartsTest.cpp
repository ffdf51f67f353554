// The words screens build from the table: a level's name, a label and its value, a count in its
// plural form, and a sign before its number that stays there in right-to-left text.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/ShapingTextRasterizer.h"
#include "support/TextFixture.h"
#include "text/TranslateManager.h"
#include "ui/shell/UiParts.h"

namespace {

class UiPartsTest : public TextFixture {
protected:
    void SetUp() override { TranslateManager::Instance().LoadData(); }
    void TearDown() override { TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN); }
};

TEST_F(UiPartsTest, LevelsLabelsAndCountsAreWrittenAsEachLanguageWritesThem) {
    using L = LANGUAGE_TYPE;
    const struct {
        L language;
        std::string level;  // level 12
        std::string label;  // the language label with "English"
        std::string one;    // +1 ball
        std::string twentyOne;
        std::string three;
    } cases[] = {
        {L::EN, "Level 12", "Language: English", "+1 Ball", "+21 Balls", "+3 Balls"},
        {L::SC, "第12关", "语言：English", "+1个球", "+21个球", "+3个球"},
        {L::TR, "Seviye 12", "Dil: English", "+1 Top", "+21 Top", "+3 Top"},
        {L::FR, "Niveau 12", "Langue\u00a0: English", "+1 balle", "+21 balles", "+3 balles"},
        {L::RU, "Уровень 12", "Язык: English", "+1 мяч", "+21 мяч", "+3 мяча"},
        {L::AR, "المستوى 12", "اللغة: English", "\u200e+1\u200e كرة", "\u200e+21\u200e كرة", "\u200e+3\u200e كرات"},
    };
    TranslateManager& tm = TranslateManager::Instance();
    for (const auto& c : cases) {
        tm.SetLanguageData(c.language);
        SCOPED_TRACE(LanguageColumn(c.language));
        EXPECT_EQ(UiParts::LevelName(12), c.level);
        EXPECT_EQ(UiParts::Label(UiParts::Text("Normal69"), "English"), c.label);
        EXPECT_EQ(UiParts::Counted("Normal01", 1), c.one);
        EXPECT_EQ(UiParts::Counted("Normal01", 21), c.twentyOne);
        EXPECT_EQ(UiParts::Counted("Normal01", 3), c.three);
    }
}

// "Balls +3" in Arabic: laid out, the "+" must sit right before the 3 (left of it), not after it
// at the right as a bare "+" in a right-to-left line lands.
TEST_F(UiPartsTest, ASignStaysBeforeItsNumberInArabic) {
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::AR);
    engine::ShapingTextRasterizer raster;
    engine::TextRequest req;
    req.font = "arabic";
    for (const long long value : {3LL, 50LL, -7LL}) {
        const std::string sign = value < 0 ? "-" : "+";
        const std::string digits = std::to_string(value < 0 ? -value : value);
        req.text = UiParts::Text("Normal75") + " " + UiParts::Signed(value);
        const auto lines = raster.Layout(req);
        ASSERT_EQ(lines.size(), 1u);
        std::string visual;  // left to right, marks dropped
        for (const auto& piece : lines[0].pieces) {
            const std::string& t = piece.utf8;
            for (std::size_t i = 0; i < t.size(); ++i) {
                if (t.compare(i, 3, "\u200e") == 0) {
                    i += 2;
                    continue;
                }
                visual += t[i];
            }
            visual += "|";
        }
        EXPECT_NE(visual.find(sign + digits), std::string::npos) << visual;
    }
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(UiParts::Signed(3), "+3") << "no marks where the line runs left to right";
}

}  // namespace
