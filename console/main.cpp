// brindle-scan: runs Brindle's scan of an EverQuest log from the command line
// and prints what the window's two panes would show.
#include "console_host.h"
#include "follow_log.h"
#include "options.h"
#include "terminal.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#ifndef BRINDLE_VERSION
#define BRINDLE_VERSION "unknown"
#endif

namespace {

constexpr int kExitDone = 0;
constexpr int kExitReadError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;

std::atomic<CConsoleHost*> g_pHost{nullptr};

// Ctrl-C cancels like the window's Cancel button: the scan stops after the
// current line and what it found is still printed; a follow ends the same way.
// A second Ctrl-C quits.
extern "C" void OnInterrupt(int) {
    CConsoleHost* host = g_pHost.load();
    if (host == nullptr || host->m_bCancel.exchange(1) == 1) {
        std::_Exit(kExitInterrupted);
    }
    std::signal(SIGINT, OnInterrupt);
}

void ScanOnWorker(CConsoleHost& host) {
    std::thread worker;
    host.m_pScanThread = &worker; // stored before the worker can clear it
    worker = std::thread([&host] { ScanLogThread(host); });
    worker.join();
}

int Scan(const SScanOptions& options) {
    if (options.m_output != EOutput::BothPanes || options.m_bJson) {
        SetBinaryMode(stdout);
    }
    CConsoleHost host(options, stdout, stderr);
    g_pHost = &host;
    std::signal(SIGINT, OnInterrupt);
    if (options.m_bFollow) {
        // On this thread, so that Ctrl-C ends the watcher's wait at once.
        CLogWatcher watcher(options.m_logPath);
        FollowLog(host, watcher);
    } else {
        ScanOnWorker(host);
    }
    std::signal(SIGINT, SIG_DFL);
    g_pHost = nullptr;

    const bool written = host.Finish();
    if (host.ReadError()) {
        std::fprintf(stderr, "brindle-scan: cannot read '%s': %s\n",
                     Utf8(options.m_logPath).c_str(), host.ReadError().message().c_str());
        return kExitReadError;
    }
    if (!written) {
        std::fprintf(stderr, "brindle-scan: cannot write the output\n");
        return kExitReadError;
    }
    // Ctrl-C is how a follow ends.
    return host.m_bCancel == 1 && !options.m_bFollow ? kExitInterrupted : kExitDone;
}

int Run(const std::vector<std::filesystem::path>& args) {
    SScanOptions options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        std::fprintf(stderr, "brindle-scan: %s\n\n%s", error.c_str(), UsageText().c_str());
        return kExitUsage;
    }
    if (options.m_bHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return kExitDone;
    }
    if (options.m_bVersion) {
        std::puts("brindle-scan " BRINDLE_VERSION);
        return kExitDone;
    }
    return Scan(options);
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    return Run(std::vector<std::filesystem::path>(argv + 1, argv + argc));
}
