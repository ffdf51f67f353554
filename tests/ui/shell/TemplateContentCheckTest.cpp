// --check-content over the screen templates: the shipped ones are clean, a broken one is named.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ui/TemplateContentCheck.h"

namespace {

namespace fs = std::filesystem;

class TemplateContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("bf_tmplcheck_" + std::to_string(::getpid()));
        const fs::path shipped(BRICKFALL_TEST_RES_DIR);
        fs::create_directories(m_dir / "Fonts");
        fs::create_directories(m_dir / "Table");
        fs::copy(shipped / "Template", m_dir / "Template", fs::copy_options::recursive);
        fs::copy_file(shipped / "Fonts/fonts.json", m_dir / "Fonts/fonts.json");
        fs::copy_file(shipped / "Table/translate.json", m_dir / "Table/translate.json");
        fs::create_directory_symlink(shipped / "Sprites", m_dir / "Sprites");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    brickfall::ContentReport Check() {
        brickfall::ContentReport report;
        CheckTemplateContent(m_dir.string(), report);
        return report;
    }
    // Edits one shipped template as JSON.
    template <typename Edit>
    void EditTemplate(const char* name, Edit edit) {
        const fs::path file = m_dir / "Template" / (std::string(name) + ".json");
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        edit(doc);
        std::ofstream(file) << doc.dump(2);
    }
    static nlohmann::json& Child(nlohmann::json& node, const std::string& name) {
        for (auto& c : node["children"]) {
            if (c["name"] == name) return c;
        }
        // A child the screen takes from its frame is changed by naming it: it merges into the frame's.
        node["children"].push_back(nlohmann::json::object({{"name", name}}));
        return node["children"].back();
    }

    fs::path m_dir;
};

bool Has(const brickfall::ContentReport& r, const std::string& line) {
    return std::find(r.problems.begin(), r.problems.end(), line) != r.problems.end();
}

TEST_F(TemplateContentCheckTest, ShippedTemplatesAreClean) {
    const auto report = Check();
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_GE(report.counts.at("templates"), 4);
}

TEST_F(TemplateContentCheckTest, AMissingChildKeySpriteOrFontIsNamedWithTemplateAndPath) {
    EditTemplate("UIPopupExit", [](nlohmann::json& doc) {
        auto& panel = Child(doc["root"], "Panel");
        auto& children = panel["children"];
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const nlohmann::json& c) { return c["name"] == "BtnNo"; }),
                       children.end());
        Child(panel, "Explain")["text"]["key"] = "Normal_gone";
        Child(panel, "Title")["text"]["font"] = "fancy";
        Child(panel, "Header")["image"]["sprite"] = "ui/nowhere";
    });
    const auto report = Check();
    EXPECT_TRUE(Has(report, "Template/UIPopupExit: Panel/BtnNo: no child at this path (the code binds it)"));
    EXPECT_TRUE(Has(report, "Template/UIPopupExit: Panel/BtnNo/Text: no child at this path (the code binds it)"));
    EXPECT_TRUE(Has(report, "Template/UIPopupExit: Panel/Explain: no translation key 'Normal_gone'"));
    EXPECT_TRUE(Has(report, "Template/UIPopupExit: Panel/Title: no font 'fancy'"));
    EXPECT_TRUE(Has(report, "Template/UIPopupExit: Panel/Header: no sprite 'ui/nowhere'"));
    EXPECT_EQ(report.problems.size(), 5u);
}

TEST_F(TemplateContentCheckTest, AMissingOrBrokenTemplateFileIsNamed) {
    fs::remove(m_dir / "Template/UIGem.json");
    std::ofstream(m_dir / "Template/UIPopupNotice.json") << "{\"root\": ";
    const auto report = Check();
    EXPECT_TRUE(Has(report, "Template/UIGem: not found"));
    EXPECT_TRUE(Has(report, "Template/UIPopupNotice: not a JSON object"));
}

}  // namespace
