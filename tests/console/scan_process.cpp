#include "scan_process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr auto kDeadline = std::chrono::seconds(10);

// The read end of a new pipe, made non-blocking; the write end goes to fd.
int PipeTo(int fd, posix_spawn_file_actions_t& actions, int& writeEnd) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return -1;
    }
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
    writeEnd = ends[1];
    return ends[0];
}

void Drain(int fd, std::string& text) {
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// The state letter of /proc/PID/stat: 'R' running, 'S' asleep in a wait, ...
char ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < text.size() ? text[nameEnd + 2] : '?';
}

// The read position of the process's handle on the file that path names, or
// -1 when it holds none.
long long ReadPosition(pid_t pid, const fs::path& path) {
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const fs::directory_entry& fd : fs::directory_iterator(fds, error)) {
        std::error_code linkError;
        if (fs::read_symlink(fd.path(), linkError) != path) {
            continue;
        }
        std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" +
                           fd.path().filename().string());
        std::string field;
        long long position = -1;
        if (info >> field >> position && field == "pos:") {
            return position;
        }
    }
    return -1;
}

} // namespace

CScanProcess::CScanProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = BRINDLE_SCAN_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int outWrite = -1;
    int errWrite = -1;
    m_nOut = PipeTo(STDOUT_FILENO, actions, outWrite);
    m_nErr = PipeTo(STDERR_FILENO, actions, errWrite);
    if (posix_spawn(&m_nPid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        m_nPid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outWrite);
    close(errWrite);
}

CScanProcess::~CScanProcess() {
    if (m_nPid > 0) {
        kill(m_nPid, SIGKILL);
        waitpid(m_nPid, nullptr, 0);
    }
    close(m_nOut);
    close(m_nErr);
}

template <typename Condition> bool CScanProcess::WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    for (;;) {
        Collect();
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pollfd out{m_nOut, POLLIN, 0};
        poll(&out, 1, 5);
    }
}

void CScanProcess::Collect() {
    Drain(m_nOut, m_strOut);
    Drain(m_nErr, m_strErr);
}

bool CScanProcess::WaitForOutputEnding(const std::string& text) {
    return WaitFor([this, &text] { return m_strOut.ends_with(text); });
}

bool CScanProcess::WaitUntilRead(const fs::path& log) {
    const fs::path path = fs::canonical(log);
    const auto size = static_cast<long long>(fs::file_size(path));
    return WaitFor([this, &path, size] { return ReadPosition(m_nPid, path) == size; });
}

bool CScanProcess::WaitUntilAsleep() {
    return WaitFor([this] { return ProcessState(m_nPid) == 'S'; });
}

bool CScanProcess::WaitUntilFollowing(const fs::path& log) {
    return WaitUntilRead(log) && WaitUntilAsleep();
}

bool CScanProcess::WaitUntilReadPast(const fs::path& log, long long nBytes) {
    const fs::path path = fs::canonical(log);
    return WaitFor([this, &path, nBytes] { return ReadPosition(m_nPid, path) > nBytes; });
}

int CScanProcess::Interrupt() {
    if (m_nPid <= 0) {
        return -1;
    }
    kill(m_nPid, SIGINT);
    int status = 0;
    const bool exited = WaitFor([this, &status] { return waitpid(m_nPid, &status, WNOHANG) > 0; });
    if (!exited) {
        return -1;
    }
    m_nPid = -1;
    Collect();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CScanProcess::EndFollow() {
    return WaitUntilAsleep() ? Interrupt() : -1;
}
