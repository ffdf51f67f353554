#include <gtest/gtest.h>

#include <vector>

#include "data/JsonText.h"
#include "data/SaveRecords.h"
#include "data/TableRecords.h"

using Util::JsonText::FromText;
using Util::JsonText::ToText;

TEST(JsonText, MissingKeysKeepDefaultsAndExtraKeysAreIgnored) {
    SaveSetting s;
    s.language = 7;
    std::string error;
    ASSERT_TRUE(FromText(R"({"EnableBGM":true,"unknown":{"deep":[1,2]},"EnablePush":false})", s, &error)) << error;
    EXPECT_TRUE(s.EnableBGM);
    EXPECT_TRUE(s.EnableSFX);  // missing: default
    EXPECT_FALSE(s.EnablePush);
    EXPECT_EQ(s.language, 0);  // a parse starts from a value-initialised record
}

TEST(JsonText, WrongTypeIsAnErrorNamingRecordAndKey) {
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {R"([{"index":0,"price":5},{"index":1,"price":"cheap"}])", "record 1, key \"price\""},
        {R"([{"index":0,"name":7}])", "record 0, key \"name\""},
        {R"([{"index":2.5}])", "record 0, key \"index\""},
        {R"([{"index":3000000000}])", "record 0, key \"index\": integer out of range"},
        {R"([{"index":null}])", "record 0, key \"index\""},
        {R"([5])", "record 0, expected an object"},
        {R"({"index":0})", "expected an array"},
        {R"([{"index":0},)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::vector<TableItem> items = {TableItem{}};
        std::string error;
        EXPECT_FALSE(FromText(c.text, items, &error)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(items.size(), 1u) << "a failed parse leaves the target alone";
    }
}

TEST(JsonText, BoolFieldsAcceptOnlyBooleans) {
    SaveBall b;
    std::string error;
    EXPECT_FALSE(FromText(R"({"isSelect":1})", b, &error));
    EXPECT_NE(error.find("isSelect"), std::string::npos);
}

TEST(JsonText, WritesCompactlyInDeclarationOrder) {
    SaveUserData u{1, 2, 3, 4, 5};
    EXPECT_EQ(ToText(u), R"({"gem":1,"prevGem":2,"clearLevel":3,"rewardClearLevel":4,"additiveBall":5})");
    std::deque<SaveLevel> levels = {{1, 3, 2, false}, {2, 0, 1, true}};
    EXPECT_EQ(ToText(levels), R"([{"level":1,"star":3,"state":2,"enableAdsSplash":false,"bestScore":0},)"
                              R"({"level":2,"star":0,"state":1,"enableAdsSplash":true,"bestScore":0}])");
}

TEST(JsonText, InvalidUtf8InATextDoesNotThrowOnWrite) {
    TableItem item;
    item.name = std::string("bad\xff", 4);
    const std::string text = ToText(item);
    EXPECT_NE(text.find("\"name\""), std::string::npos);
}
