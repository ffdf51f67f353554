// The tour fails, naming the screen and the node, when a screen shows a missing sprite, a text key
// the table lacks or a character no font draws; on good content it writes every picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Modes.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/UiTemplateLibrary.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json& Child(nlohmann::json& node, const std::string& name) {
    for (auto& c : node["children"]) {
        if (c["name"] == name) return c;
    }
    // A child the screen takes from its frame is changed by naming it: it merges into the frame's.
    node["children"].push_back(nlohmann::json::object({{"name", name}}));
    return node["children"].back();
}

class TourTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        m_dir = fs::temp_directory_path() / ("bf_tour_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "res");
        // The shipped resources, but a folder of templates of our own.
        for (const auto& e : fs::directory_iterator(BRICKFALL_TEST_RES_DIR)) {
            if (e.path().filename() == "Template") continue;
            fs::create_symlink(e.path(), m_dir / "res" / e.path().filename());
        }
        fs::copy(fs::path(BRICKFALL_TEST_RES_DIR) / "Template", m_dir / "res/Template", fs::copy_options::recursive);
        engine::UiTemplateLibrary::Get().Clear();
    }
    void TearDown() override {
        RenderFixture::TearDown();
        engine::UiTemplateLibrary::Get().Clear();
        fs::remove_all(m_dir);
    }
    int Tour(std::string* err, std::optional<std::array<int, 4>> safeArea = {}) {
        brickfall::CommandLine o;
        o.safeArea = safeArea;
        o.tourDir = (m_dir / "shots").string();
        o.resDir = (m_dir / "res").string();
        o.width = 360;
        o.height = 640;
        o.lang = "EN";
        ::testing::internal::CaptureStderr();
        const int code = brickfall::RunTour(o);
        *err = ::testing::internal::GetCapturedStderr();
        return code;
    }
    fs::path m_dir;
};

TEST_F(TourTest, GoodContentWritesEveryScreenAndTheContactSheet) {
    std::string err;
    EXPECT_EQ(Tour(&err), 0) << err;
    for (const char* shot : {"SceneIntro", "SceneLobby", "UIPopupNotice", "UIPopupExit", "contact"}) {
        EXPECT_TRUE(fs::is_regular_file(m_dir / "shots" / (std::string(shot) + ".png"))) << shot;
    }
}

// On a full disk the tour wrote cut-off pictures and reported no problem.
TEST_F(TourTest, EveryPictureThatCannotBeWrittenIsAProblem) {
    engine::AtomicFile::FailTempsForTest(2, ENOSPC);
    std::string err;
    EXPECT_EQ(Tour(&err), 1);
    std::vector<std::string> unwritten;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        const auto end = line.find(": picture not written");
        if (end != std::string::npos)
            unwritten.push_back(line.substr(line.find("tour: ") + 6, end - line.find("tour: ") - 6));
    }
    ASSERT_EQ(unwritten.size(), 2u) << err;
    for (const std::string& shot : unwritten) EXPECT_FALSE(fs::exists(m_dir / "shots" / (shot + ".png"))) << shot;
    EXPECT_TRUE(fs::is_regular_file(m_dir / "shots/contact.png")) << "the rest is written";
}

TEST_F(TourTest, NamesTheScreenWithAMissingSpriteKeyOrGlyph) {
    const fs::path file = m_dir / "res/Template/UIPopupExit.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    auto& panel = Child(doc["root"], "Panel");
    Child(panel, "Header")["image"]["sprite"] = "ui/nowhere";
    Child(panel, "Title")["text"]["key"] = "Normal_gone";
    Child(panel, "Explain")["text"] = {{"literal", "\xee\x80\x80"}};  // U+E000, in no font
    std::ofstream(file) << doc.dump(2);
    std::string err;
    EXPECT_EQ(Tour(&err), 1);
    EXPECT_NE(err.find("tour: UIPopupExit: missing sprite 'ui/nowhere'"), std::string::npos) << err;
    EXPECT_NE(err.find("tour: UIPopupExit: missing text key 'Normal_gone'"), std::string::npos) << err;
    EXPECT_NE(err.find("tour: UIPopupExit: no glyph U+E000"), std::string::npos) << err;
    EXPECT_EQ(err.find("tour: UIPopupNotice"), std::string::npos) << "other screens are fine";
}

TEST_F(TourTest, NamesATextTooLongForItsBoxWithTheLanguage) {
    const fs::path file = m_dir / "res/Template/UIPopupExit.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    auto& panel = Child(doc["root"], "Panel");
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "bricks ";
    // No rule at all: it runs out of its box.
    Child(panel, "Explain")["text"] = {{"literal", longText},
                                       {"fit", {{"shrink", false}, {"wrap", false}, {"ellipsis", false}}}};
    // The rule's last resort is an ellipsis: the player loses words.
    Child(panel, "Title")["text"] = {{"literal", longText}};
    std::ofstream(file) << doc.dump(2);
    std::string err;
    EXPECT_EQ(Tour(&err), 1);
    EXPECT_NE(err.find("tour: UIPopupExit: text overflows its box in EN ("), std::string::npos) << err;
    EXPECT_NE(err.find("Explain): \"bricks bricks"), std::string::npos) << err;
    EXPECT_NE(err.find("tour: UIPopupExit: text cut to fit its box in EN ("), std::string::npos) << err;
    EXPECT_EQ(err.find("tour: UIPopupNotice"), std::string::npos) << "other screens are fine";
}

TEST_F(TourTest, NamesATextThatBreaksInsideAWord) {
    const fs::path file = m_dir / "res/Template/UIPopupExit.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    auto& panel = Child(doc["root"], "Panel");
    Child(panel, "Explain")["text"] = {{"literal", "Unbreakablebrickswithoutanyspaceinthemthatnoboxcanhold"},
                                       {"wrap", true},
                                       {"fit", {{"ellipsis", false}}}};
    std::ofstream(file) << doc.dump(2);
    std::string err;
    EXPECT_EQ(Tour(&err), 1);
    EXPECT_NE(err.find("tour: UIPopupExit: text breaks inside a word in EN ("), std::string::npos) << err;
}

TEST_F(TourTest, NamesATouchTargetTooSmallOrTooCloseForAThumb) {
    std::string err;
    Tour(&err);
    ASSERT_EQ(err.find("tour: UIPopupExit: touch"), std::string::npos)
        << "the exit question passes as shipped: " << err;
    const fs::path file = m_dir / "res/Template/UIPopupExit.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    auto& panel = Child(doc["root"], "Panel");
    // A 40 dp help button 2 dp beside "Yes", once grown to a thumb's 48 dp.
    panel["children"].push_back({{"name", "BtnHelp"},
                                 {"rect", {{"anchor", {0.5, 0}}, {"pos", {319, 96}}, {"size", {80, 80}}}},
                                 {"image", {{"color", "#FFFFFF"}, {"touch", true}}},
                                 {"button", true}});
    // And one at the panel's corner, half off the screen's edge.
    panel["children"].push_back({{"name", "BtnEdge"},
                                 {"rect", {{"anchor", {0, 1}}, {"pos", {-60, 0}}, {"size", {80, 80}}}},
                                 {"image", {{"color", "#FFFFFF"}, {"touch", true}}},
                                 {"button", true}});
    std::ofstream(file) << doc.dump(2);
    engine::UiTemplateLibrary::Get().Clear();  // the first tour read the shipped one
    EXPECT_EQ(Tour(&err), 1);
    EXPECT_NE(err.find("tour: UIPopupExit: touch targets "), std::string::npos) << err;
    EXPECT_NE(err.find("dp apart, under 8 (UIManager/PopupRoot/UIPopupExit/Panel/BtnYes, "
                       "UIManager/PopupRoot/UIPopupExit/Panel/BtnHelp)"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("dp, under 48 (UIManager/PopupRoot/UIPopupExit/Panel/BtnEdge)"), std::string::npos) << err;
    EXPECT_NE(err.find("outside the safe area, under a notch, a gesture bar or the screen's edge "
                       "(UIManager/PopupRoot/UIPopupExit/Panel/BtnEdge)"),
              std::string::npos)
        << err;
}

TEST_F(TourTest, NamesAButtonLeftUnderTheNotch) {
    // A tall phone's 100 px notch and 48 px gesture bar, at half the canvas's pixels.
    const std::array<int, 4> insets{50, 24, 0, 0};
    std::string err;
    Tour(&err, insets);
    EXPECT_EQ(err.find("outside the safe area"), std::string::npos) << "every screen keeps clear as shipped: " << err;
    const fs::path file = m_dir / "res/Template/UIPopupExit.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    Child(doc["root"], "GemRoot")["rect"].erase("safe");
    std::ofstream(file) << doc.dump(2);
    engine::UiTemplateLibrary::Get().Clear();
    EXPECT_EQ(Tour(&err, insets), 1);
    EXPECT_NE(err.find("tour: UIPopupExit: touch target outside the safe area, under a notch, a gesture bar or the "
                       "screen's edge (UIManager/PopupRoot/UIPopupExit/GemRoot/UIGem/Counter)"),
              std::string::npos)
        << err;
}

}  // namespace
