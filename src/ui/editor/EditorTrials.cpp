#include "ui/editor/EditorTrials.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/app/Engine.h"
#include "game/level/IngameMeta.h"

namespace {

constexpr int kMaxShots = 200;

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// The copy plays each seed in a copy of its own and reports one line per game.
[[noreturn]] void Work(int level, int seeds, AutoPlayerSkill skill, int fd) {
    // Silent and without progress: a copy must not play sounds, save or open popups.
    IngameMeta::Get() = IngameMeta{};
    for (int seed = 1; seed <= seeds; ++seed) {
        const pid_t game = fork();
        if (game == 0) {
            const std::string result = EditorTrials::PlayOne(level, seed, skill);
            WriteAll(fd, (result.empty() ? std::string("-") : result) + "\n");
            _exit(0);
        }
        int status = 0;
        if (game < 0 || waitpid(game, &status, 0) != game || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            WriteAll(fd, "E\n");
        }
    }
    _exit(0);
}

}  // namespace

EditorTrials::~EditorTrials() { Stop(); }

std::string EditorTrials::PlayOne(int level, int seed, const AutoPlayerSkill& skill) {
    const AutoplayResult r = PlayLevel(level, static_cast<std::uint64_t>(seed), kMaxShots, {}, skill);
    return r.result;
}

bool EditorTrials::Start(int level, int seeds, AutoPlayerSkill skill) {
    Stop();
    m_figures = {};
    m_seeds = seeds;
    m_partial.clear();
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFd[0]);
        Work(level, seeds, skill, pipeFd[1]);
    }
    close(pipeFd[1]);
    if (pid < 0) {
        close(pipeFd[0]);
        return false;
    }
    fcntl(pipeFd[0], F_SETFL, O_NONBLOCK);
    m_pid = pid;
    m_fd = pipeFd[0];
    return true;
}

void EditorTrials::Take(const std::string& line) {
    // "-": the map was refused; "E": the game's process died. Neither counts as played.
    if (line == "E" || line == "-") {
        ++m_figures.failed;
        return;
    }
    ++m_figures.played;
    if (line == "CLEAR") ++m_figures.cleared;
}

bool EditorTrials::Poll() {
    if (m_pid <= 0) return true;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_partial.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = m_partial.find('\n')) != std::string::npos;) {
                Take(m_partial.substr(0, nl));
                m_partial.erase(0, nl + 1);
            }
            continue;
        }
        if (n == 0) break;  // every game has reported
        return false;       // nothing more yet
    }
    close(m_fd);
    m_fd = -1;
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return true;
}

void EditorTrials::Stop() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
}
