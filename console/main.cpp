// brindle-scan: runs Brindle's scan of an EverQuest log from the command line
// and prints what the window's two panes would show.
#include "console_sink.h"
#include "discord_post.h"
#include "discord_posted_file.h"
#include "folder_as_night.h"
#include "followed_log.h"
#include "options.h"
#include "reading/archive_old_lines.h"
#include "terminal.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#ifndef BRINDLE_VERSION
#define BRINDLE_VERSION "unknown"
#endif

namespace {

constexpr int kExitDone = 0;
constexpr int kExitReadError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNotPosted = 3;

// The webhook's address is a password: it comes only from the environment.
constexpr const char* kWebhookVariable = "BRINDLE_DISCORD_WEBHOOK";
constexpr int kExitInterrupted = 130;

CCancelFlag g_bCancel{0};
std::atomic<bool> g_bScanning{false};

// Ctrl-C cancels like the window's Cancel button: the scan stops after the
// current line and what it found is still printed; a follow ends the same way.
// A second Ctrl-C quits.
extern "C" void OnInterrupt(int) {
    if (!g_bScanning || g_bCancel.exchange(1) == 1) {
        std::_Exit(kExitInterrupted);
    }
    std::signal(SIGINT, OnInterrupt);
}

// Why the log could not be read, in one line.
std::string ReadErrorLine(const std::filesystem::path& logPath, const std::error_code& error) {
    if (error == std::errc::is_a_directory) {
        return Utf8(logPath) + " is a folder, not a log file.";
    }
    return "cannot read '" + Utf8(logPath) + "': " + error.message();
}

int Scan(SScanOptions options) {
    if (options.m_output != EOutput::BothPanes || options.m_format != EOutputFormat::PaneText) {
        SetBinaryMode(stdout);
    }
    // Only a correction names an award's item after the scan.
    options.m_request.m_bKeepEveryNight = !options.m_corrections.Empty();
    const SScanRequest& request = options.m_request;
    std::string strNoLog;
    if (!ChooseFollowedLog(options.m_request, strNoLog)) {
        std::fprintf(stderr, "brindle-scan: %s\n", strNoLog.c_str());
        return kExitReadError;
    }
    if (request.m_bFollowNewest) {
        PrintFollowedLog(stderr, request.m_logPath);
    }
    if (!ChooseFolderNight(options.m_request, stderr, strNoLog)) {
        std::fprintf(stderr, "brindle-scan: %s\n", strNoLog.c_str());
        return kExitReadError;
    }
    // Made before the first read, so that no write after it goes unnoticed.
    std::unique_ptr<CLogWatcher> pWatcher;
    if (request.m_bFollow) {
        // A countdown moves each second, and a set closes on the clock at its
        // look: looking five times a second keeps both within a fifth of it.
        constexpr int kCountdownLookMs = 200;
        pWatcher = std::make_unique<CLogWatcher>(
            request.m_logPath,
            std::holds_alternative<SCloseOnTimer>(request.m_reports.m_closeRollSets)
                ? kCountdownLookMs
                : INT_MAX);
    }
    std::unique_ptr<CDiscordPosting> pDiscord;
    if (options.m_bPostDiscord) {
        const std::string strWebhookUrl = std::getenv(kWebhookVariable);
        std::optional<CDiscordPostedFile> postedFile;
        if (const std::optional<std::filesystem::path> folder = BrindleStateFolder()) {
            postedFile.emplace(*folder, request.m_logPath, strWebhookUrl, stderr);
        } else {
            std::fprintf(stderr,
                         "brindle-scan: %s is not set, so nothing is kept of what was posted; "
                         "every row is posted\n",
                         kStateFolderVariable);
        }
        pDiscord = std::make_unique<CDiscordPosting>(MakeDiscordPoster(strWebhookUrl), stderr,
                                                     std::move(postedFile));
    }
    CConsoleSink sink(options, stdout, stderr, pWatcher.get(), pDiscord.get());
    g_bScanning = true;
    std::signal(SIGINT, OnInterrupt);
    // On this thread, so that Ctrl-C also ends a follow's wait at once.
    const CAwardBookPtr pAwardBook = ScanLog(request, sink, g_bCancel);
    sink.NameItems(pAwardBook.get());
    std::signal(SIGINT, SIG_DFL);
    g_bScanning = false;

    const bool written = sink.Finish();
    if (const std::error_code& error = sink.ReadError()) {
        std::fprintf(stderr, "brindle-scan: %s\n", ReadErrorLine(sink.LogPath(), error).c_str());
        return kExitReadError;
    }
    if (!written) {
        std::fprintf(stderr, "brindle-scan: cannot write the output\n");
        return kExitReadError;
    }
    if (!sink.PostedAll()) {
        return kExitNotPosted;
    }
    // Ctrl-C is how a follow ends.
    return g_bCancel == 1 && !request.m_bFollow ? kExitInterrupted : kExitDone;
}

// Archives the log's old lines; one line on stdout says where they went, or
// one on stderr why nothing changed.
int Archive(const SScanOptions& options) {
    const std::filesystem::path& logPath = options.m_request.m_logPath;
    SArchived archived;
    if (const std::error_code error =
            ArchiveOldLines(logPath, *options.m_archiveBefore, archived)) {
        std::fprintf(stderr, "brindle-scan: cannot archive '%s': %s\n", Utf8(logPath).c_str(),
                     error.message().c_str());
        return kExitReadError;
    }
    std::printf("brindle-scan: archived %llu bytes into '%s'; the log keeps %llu bytes\n",
                static_cast<unsigned long long>(archived.m_nArchivedBytes),
                Utf8(archived.m_archivePath).c_str(),
                static_cast<unsigned long long>(archived.m_nKeptBytes));
    return kExitDone;
}

int Run(const std::vector<std::filesystem::path>& args) {
    SScanOptions options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        // The reason alone, not buried under the whole help.
        std::fprintf(stderr, "brindle-scan: %s\nTry 'brindle-scan --help' for more information.\n",
                     error.c_str());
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
    if (const char* pszWebhook = std::getenv(kWebhookVariable);
        options.m_bPostDiscord && (pszWebhook == nullptr || *pszWebhook == '\0')) {
        std::fprintf(stderr,
                     "brindle-scan: --post-discord needs the webhook's address in %s\n"
                     "Try 'brindle-scan --help' for more information.\n",
                     kWebhookVariable);
        return kExitUsage;
    }
    return options.m_archiveBefore ? Archive(options) : Scan(options);
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    return Run(std::vector<std::filesystem::path>(argv + 1, argv + argc));
}
