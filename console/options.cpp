#include "options.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace {

bool ParseMegabytes(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

// A pause is written as a --since span: "30s", "2m", "1h".
bool ParseRollPause(const std::string& text, std::int32_t& nSeconds, std::string& error) {
    SSinceTime span;
    std::string spanError;
    if (!ParseSinceTime(text, span, spanError) || !span.m_bBackFromLastStamp ||
        span.m_nSeconds < 1 || span.m_nSeconds > kLongestRollPause) {
        error = "'" + text + "' is no pause from 1s to 1h, such as 30s or 2m";
        return false;
    }
    nSeconds = static_cast<std::int32_t>(span.m_nSeconds);
    return true;
}

} // namespace

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool ParseOptions(const std::vector<std::filesystem::path>& args, SScanOptions& options,
                  std::string& error) {
    SScanRequest& request = options.m_request;
    SReportOptions& reports = request.m_reports;
    std::vector<std::filesystem::path> logPaths;
    // Each of the two may be given again, the last one counting; only once
    // the line is read is it known whether both were given.
    std::optional<SLastMegabytes> lastMegabytes;
    std::optional<SSinceTime> sinceTime;
    bool optionsEnded = false;
    bool bJson = false;
    bool bCsv = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg = Utf8(args[i]);
        const bool hasValue = i + 1 < args.size();
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            logPaths.push_back(args[i]);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            options.m_bHelp = true;
        } else if (arg == "--version") {
            options.m_bVersion = true;
        } else if (arg == "--no-progress") {
            options.m_bProgress = false;
        } else if (arg == "--by-range") {
            reports.m_bByRange = true;
        } else if (arg == "--first-roll-only") {
            reports.m_bFirstRollOnly = true;
        } else if (arg == "--live-rolls") {
            reports.m_bClassicOneLineRolls = true;
        } else if (arg == "--current-forms") {
            reports.m_bCurrentForms = true;
        } else if (arg == "--follow") {
            request.m_bFollow = true;
        } else if (arg == "--json") {
            bJson = true;
        } else if (arg == "--csv") {
            bCsv = true;
        } else if (arg == "--last") {
            SLastMegabytes last;
            if (!hasValue || !ParseMegabytes(Utf8(args[++i]), last.m_nMegabytes)) {
                error = "--last needs a whole number of megabytes from 0 to 4294967295";
                return false;
            }
            lastMegabytes = last;
        } else if (arg == "--since") {
            SSinceTime since;
            std::string reason;
            if (!hasValue) {
                error = "--since needs a time: YYYY-MM-DD HH:MM[:SS], or a span back from the "
                        "log's last time stamp such as 90m, 2h or 1d";
                return false;
            }
            if (!ParseSinceTime(Utf8(args[++i]), since, reason)) {
                error = "--since: " + reason;
                return false;
            }
            sinceTime = since;
        } else if (arg == "--pause") {
            std::string reason = "a pause is needed, such as 30s or 2m";
            if (!hasValue ||
                !ParseRollPause(Utf8(args[++i]), reports.m_nRollPauseSeconds, reason)) {
                error = "--pause: " + reason;
                return false;
            }
        } else if (arg == "--pane") {
            const std::string pane = hasValue ? Utf8(args[++i]) : std::string();
            if (pane == "random") {
                options.m_output = EOutput::RollPane;
            } else if (pane == "looted") {
                options.m_output = EOutput::LootPane;
            } else {
                error = "--pane needs 'random' or 'looted'";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (options.m_bHelp || options.m_bVersion) {
        return true;
    }
    if (reports.m_bFirstRollOnly && !reports.m_bByRange) {
        error = "--first-roll-only needs --by-range (repeat rolls are told apart per range)";
        return false;
    }
    if (bJson && bCsv) {
        error = "--json and --csv both choose the output's form: give only one";
        return false;
    }
    if (bJson || bCsv) {
        options.m_format = bJson ? EOutputFormat::Json : EOutputFormat::Csv;
    }
    if (sinceTime && lastMegabytes) {
        error = "--since and --last both choose where reading starts: give only one";
        return false;
    }
    if (sinceTime) {
        request.m_readWindow = *sinceTime;
    } else if (lastMegabytes) {
        request.m_readWindow = *lastMegabytes;
    }
    if (logPaths.size() != 1) {
        error = logPaths.empty() ? "no log file given" : "give only one log file";
        return false;
    }
    request.m_logPath = logPaths.front();
    return true;
}

std::string UsageText() {
    return "usage: brindle-scan [options] LOGFILE\n"
           "       brindle-scan --follow [options] DIR\n"
           "\n"
           "Reads an EverQuest chat log and prints what Brindle's panes show: every\n"
           "/random roll set ranked highest first, and every \"looted\" message.\n"
           "\n"
           "options:\n"
           "  --last N          read only the last N megabytes (1,000,000 bytes each);\n"
           "                    0 reads the whole file\n"
           "  --since TIME      start at the first line stamped at TIME or later, found\n"
           "                    by a binary search over the log's time stamps; TIME is\n"
           "                    local time as the log writes it, YYYY-MM-DD HH:MM[:SS],\n"
           "                    or a span back from the log's last time stamp: 45s, 90m,\n"
           "                    2h, 1d. Not with --last\n"
           "  --pause DURATION  a roll set also closes when a roll comes more than\n"
           "                    DURATION after the set's last roll (by the log's time\n"
           "                    stamps) and, with --follow, once DURATION has passed\n"
           "                    since its last roll was read: 30s, 2m, up to 1h\n"
           "  --pane random     print only the /random pane, byte for byte (CR LF)\n"
           "  --pane looted     print only the looted pane, byte for byte (CR LF)\n"
           "  --follow          after the end, keep reading what the game appends: each\n"
           "                    roll block is printed when its set closes, each loot\n"
           "                    line at once; without --pane both panes' lines come\n"
           "                    mixed in the order they are reported, with no titles.\n"
           "                    Ctrl-C reports the open roll set and ends (status 0).\n"
           "                    With a folder DIR: follows its newest eqlog_*.txt, and\n"
           "                    once another eqlog_*.txt there is being written (the\n"
           "                    player logged in another character) and the followed\n"
           "                    one has not been for 10 s, reports the open roll set\n"
           "                    and goes on with that log from its end; each log\n"
           "                    followed so is named on stderr\n"
           "                    On a terminal the open roll set is drawn on stderr\n"
           "                    below the output as it grows (never into a pipe)\n"
           "  --json            one JSON object per line, in report order:\n"
           "                    {\"type\":\"rollset\",\"header\":...,\"rolls\":[{\"place\":1,\n"
           "                    \"name\":...,\"result\":...,\"low\":...,\"high\":...},...]}\n"
           "                    and {\"type\":\"loot\",\"looter\":...,\"item\":...};\n"
           "                    with --pane, only that pane's kind; with --by-range\n"
           "                    one rollset per range block, each roll also with\n"
           "                    \"range\":{\"low\":...,\"high\":...}, \"repeat\" and \"tie\";\n"
           "                    with --follow, each change of the open roll set is\n"
           "                    an object like a rollset's with \"type\":\"open_rollset\"\n"
           "  --csv             the table that Brindle's File > Save Results As... writes,\n"
           "                    byte for byte: UTF-8 with a byte-order mark, CR LF rows,\n"
           "                    the header kind,set,rank,name,result,low,high,marks,\n"
           "                    item,looter,count,source,how, then a \"roll\" row per\n"
           "                    ranked roll and a \"loot\" row per loot line (with\n"
           "                    --follow in report order); with --pane, only that\n"
           "                    pane's rows. Not with --json\n"
           "  --no-progress     no progress bar (it is shown only on a terminal)\n"
           "  --by-range        one block per roll range (low - high) in each roll set,\n"
           "                    in the order the ranges first appear, headed by the\n"
           "                    set's time stamp and \"range LOW - HIGH\"; a second or\n"
           "                    later roll by the same name in a block ends in\n"
           "                    \" (repeat)\", and every roll that shares the block's\n"
           "                    highest result with another in \" (tie)\"\n"
           "  --first-roll-only\n"
           "                    with --by-range: leave repeat rolls out of the ranking\n"
           "  --live-rolls      also read the one-line rolls of current servers\n"
           "                    (\"**A Magic Die is rolled by Name. It could have been\n"
           "                    any number from 1 to 1000, but this time it turned up\n"
           "                    a 11.\")\n"
           "  --current-forms   read current servers' lines: one-line rolls; loot with\n"
           "                    \"an\", a count or no article and \" from SOURCE\"\n"
           "                    (\"--You have looted 2 Gnome Spring from a corpse.--\"\n"
           "                    gives \"2 Gnome Spring - You\"); a roll, loot or /who\n"
           "                    line counts only with its text right after the time\n"
           "                    stamp, never typed into chat; also the need rolls,\n"
           "                    given items, grabs and auto-loot lines; a result\n"
           "                    line only right after its announcement. --json\n"
           "                    loot objects also get \"count\", \"source\" and \"how\"\n"
           "  -h, --help        show this help\n"
           "  --version         show the version\n"
           "\n"
           "exit status: 0 done, 1 the log cannot be opened or read (or DIR holds no\n"
           "log), 2 usage error,\n"
           "130 interrupted (Ctrl-C without --follow; what was read is still printed)\n";
}
