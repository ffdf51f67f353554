#pragma once
// Runs the built game as a player's terminal would and keeps what it printed.

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout and stderr, without the development log's INFO lines
};

inline GameRun RunGame(const std::string& args, const char* redirect = " 2>&1") {
    GameRun run;
    const std::string command =
        // A game that hangs fails its test with 124 rather than stopping the suite.
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " BRICKFALL_BINARY_DIR "/brickfall " + args + redirect;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string all;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) all.append(buf, n);
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("INFO:", 0) != 0) run.lines.push_back(line);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}
