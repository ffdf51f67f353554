// A screen built for use whose template lacks a child its code binds reports it as an error.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/res/Resources.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "support/EngineFixture.h"
#include "ui/shell/UIGem.h"

namespace {

// Redirects two process-wide settings for the length of one test, the resource root and the
// missing-child handler, and gathers what the handler is told in m_reported, in the order it
// arrives.
class MissingChildTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id in the name keeps test processes running side by side out of one
        // another's folder.
        m_dir = std::filesystem::temp_directory_path() / ("bf_missing_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "Template");
        engine::Resources::SetRoot(m_dir.string());
        // Cleared once the root has moved, so a UIGem template kept from an earlier root can't
        // stand in for the one the test writes.
        engine::UiTemplateLibrary::Get().Clear();
        // The handler captures this, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        m_previous = engine::SetMissingChildHandler([this](const std::string& line) { m_reported.push_back(line); });
    }
    void TearDown() override {
        engine::SetMissingChildHandler(m_previous);
        engine::UiTemplateLibrary::Get().Clear();
        std::filesystem::remove_all(m_dir);
        EngineFixture::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the next line of a test can load it.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(m_dir / "Template" / (name + ".json")) << json;
    }

    std::filesystem::path m_dir;
    std::vector<std::string> m_reported;
    engine::MissingChildHandler m_previous;
};

TEST_F(MissingChildTest, AWidgetWhoseTemplateLacksAChildReportsItByTemplateAndPath) {
    // The counter has lost its gem icon and its back button.
    Write("UIGem", R"({"root": {"name": "UIGem", "children": [
        {"name": "Counter", "image": {"sprite": "ui/panel"}, "button": true,
         "children": [{"name": "Count", "text": {"literal": "0"}}]}]}})");
    engine::Node* parent = TestScene().CreateNode("Parent");
    ASSERT_NE(UIGem::Create(*parent), nullptr) << "the widget is still built, so a release build carries on";
    // Vectors compare by count and order: BtnBack must come before Counter/GemIcon, and Count,
    // which is in the template, must not appear.
    EXPECT_EQ(m_reported, (std::vector<std::string>{
                              "Template/UIGem: BtnBack: no child at this path (the code binds it)",
                              "Template/UIGem: Counter/GemIcon: no child at this path (the code binds it)",
                          }));
}

TEST_F(MissingChildTest, ACompleteTemplateReportsNothing) {
    Write("UIGem", R"({"root": {"name": "UIGem", "children": [
        {"name": "Counter", "image": {"sprite": "ui/panel"}, "button": true,
         "children": [{"name": "Count", "text": {"literal": "0"}}, {"name": "GemIcon"}]},
        {"name": "BtnBack", "image": {"sprite": "ui/panel"}, "button": true}]}})");
    engine::Node* parent = TestScene().CreateNode("Parent");
    ASSERT_NE(UIGem::Create(*parent), nullptr);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(m_reported.empty()) << m_reported.front();
}

}  // namespace
