// The preferences file: an accepted file keeps every value through a flush and a reload; a
// refused one is moved aside byte for byte and nothing of it is used. Runs in a folder on
// /dev/shm when there is one, so a run costs a few file operations in memory.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogEnabled(false);
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    g_folder = base / ("brickfall-fuzz-prefs-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(g_folder, ec)) fs::remove(e.path(), ec);
    fs::create_directories(g_folder, ec);
    std::ofstream(g_folder / "prefs.json", std::ios::binary) << text;

    engine::FilePrefs prefs(g_folder.string());
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    const bool valid = !parsed.is_discarded() && parsed.is_object();
    if (!valid) {
        FUZZ_REQUIRE(prefs.LoadedFrom() == engine::FilePrefs::Source::Empty, "nothing of a refused file is used");
        int kept = 0;
        for (const auto& e : fs::directory_iterator(g_folder)) {
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) != 0) continue;
            FUZZ_REQUIRE(ReadFile(e.path()) == text, "the refused file is kept byte for byte");
            ++kept;
        }
        FUZZ_REQUIRE(kept == 1, "the refused file is kept once");
        return 0;
    }
    FUZZ_REQUIRE(prefs.LoadedFrom() == engine::FilePrefs::Source::Main, "a JSON object is accepted");
    prefs.SetInt("fuzz.written", 1);  // forces a flush
    FUZZ_REQUIRE(prefs.Flush(), "an accepted file can be written again");
    const engine::FilePrefs back(g_folder.string());
    FUZZ_REQUIRE(back.LoadedFrom() == engine::FilePrefs::Source::Main, "our own file is accepted");
    for (const auto& [key, value] : parsed.items()) {
        if (key == "fuzz.written") continue;
        FUZZ_REQUIRE(back.GetStoredText(key) == prefs.GetStoredText(key), "every value survives the flush");
        FUZZ_REQUIRE(back.GetInt(key, -7) == prefs.GetInt(key, -7), "integers read the same");
    }
    return 0;
}
