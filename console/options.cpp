/*
 * Turns the command line into SScanOptions and writes the help from the same table that the parser
 * searches. ParseOptions walks the arguments: one that is no option is a log, any other goes to
 * ReadOption, which finds its row in kOptionTable and calls the row's setter. A setter writes
 * straight into the options, or into SOptionDraft where the choice can only be judged against
 * others. Finish then runs once, checks the combinations and moves the drafted choices into the
 * request. The first failure ends the parse with its reason in error and may leave the options
 * partly filled.
 */
#include "options.h"

#include "night/raid_characters.h"
#include "reading/time_stamp.h"
#include "writers/correction_records.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What the parse must remember beyond the options, which it holds by reference, so that a setter's
// writes reach the caller's object at once. ParseOptions initializes the first five members by
// position: a member put among them shifts the initializers after it.
struct SOptionDraft {
    SScanOptions& m_options;
    // Each of the two may be given again, the last one counting; only once
    // the line is read is it known whether both were given.
    std::optional<SLastMegabytes> m_lastMegabytes;
    std::optional<SSinceTime> m_sinceTime;
    // --pause and --timer likewise: the two given at once are a usage error.
    std::optional<SCloseOnPause> m_pause;
    std::optional<SCloseOnTimer> m_timer;
    bool m_bFormatsClash = false; // two different output formats were chosen
    bool m_bOptionsEnded = false; // after "--" every argument is the log
    // Finish goes by this flag and not by whether m_corrections holds anything, since a file could
    // add no record and the option would still need --awards.
    bool m_bCorrections = false;  // --corrections was given
};

namespace {

// The number must fill the whole text: "12x" stops from_chars before the x and fails, "-1" and
// "+1" have no digit where one is needed, and 4294967296 is out of range for 32 bits. After "12x"
// value already holds 12, so the caller must not use it on false.
bool ParseMegabytes(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

// A pause or a timer is written as a --since span: "30s", "2m", "1h".
bool ParseRollDuration(const std::string& text, std::string_view what, std::int32_t& nSeconds,
                       std::string& error) {
    // ParseSinceTime also takes a calendar time, which m_bBackFromLastStamp tells from a span and
    // which is refused here. Its own error text is dropped, because it would speak of a time: the
    // user reads "'0s' is no pause from 1s to 1h" instead. nSeconds is written only on success.
    SSinceTime span;
    std::string spanError;
    if (!ParseSinceTime(text, span, spanError) || !span.m_bBackFromLastStamp ||
        span.m_nSeconds < 1 || span.m_nSeconds > kLongestRollPause) {
        error = "'" + text + "' is no " + std::string(what) + " from 1s to 1h, such as 30s or 2m";
        return false;
    }
    nSeconds = static_cast<std::int32_t>(span.m_nSeconds);
    return true;
}

bool SetLast(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    SLastMegabytes last;
    if (pValue == nullptr || !ParseMegabytes(*pValue, last.m_nMegabytes)) {
        error = "--last needs a whole number of megabytes from 0 to 4294967295";
        return false;
    }
    // Held as an optional, so that "--last 0", which reads the whole file, still counts as given
    // and clashes with --since in Finish.
    draft.m_lastMegabytes = last;
    return true;
}

bool SetCharacters(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    if (pValue == nullptr) {
        error = "--characters needs the list's file";
        return false;
    }
    std::ifstream file(std::filesystem::path(*pValue), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // A file that did not open has its fail bit set and is neither good nor at its end, so it is
    // refused here and not parsed as an empty list.
    if (!file.good() && !file.eof()) {
        error = "--characters: " + *pValue + " cannot be read";
        return false;
    }
    std::string why;
    if (!ParseRaidCharacters(text, draft.m_options.m_request.m_characters, why)) {
        error = "--characters: " + *pValue + ", " + why;
        return false;
    }
    return true;
}

bool SetCorrections(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    if (pValue == nullptr) {
        error = "--corrections needs the corrections' file";
        return false;
    }
    std::ifstream file(std::filesystem::path(*pValue), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    if (!file.is_open() || (!file.good() && !file.eof())) {
        error = "--corrections: " + *pValue + " cannot be read";
        return false;
    }
    // Collected apart from the options first, so that a file with a damaged line adds none of its
    // records, not even those before that line.
    std::vector<SAwardCorrection> corrections;
    std::size_t nDamagedLine = 0;
    if (!ReadCorrectionRecords(text, corrections, nDamagedLine)) {
        error = "--corrections: " + *pValue + ", line " + std::to_string(nDamagedLine) +
                ": not a correction record";
        return false;
    }
    // Added to what is there, not put in its place: with --corrections given twice, the second
    // file's records follow the first's.
    for (const SAwardCorrection& correction : corrections) {
        draft.m_options.m_corrections.Add(correction);
    }
    draft.m_bCorrections = true;
    return true;
}

bool SetArchiveBefore(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    if (pValue == nullptr) {
        error = "--archive-before needs a time: YYYY-MM-DD HH:MM[:SS], or a span back from "
                "the log's last time stamp such as 90m, 2h or 1d";
        return false;
    }
    SSinceTime before;
    std::string reason;
    if (!ParseSinceTime(*pValue, before, reason)) {
        error = "--archive-before: " + reason;
        return false;
    }
    // Goes straight into the options, as its mere presence makes the program archive instead of
    // scan; Finish checks it against the number of logs and --follow.
    draft.m_options.m_archiveBefore = before;
    return true;
}

bool SetSince(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    if (pValue == nullptr) {
        error = "--since needs a time: YYYY-MM-DD HH:MM[:SS], or a span back from the "
                "log's last time stamp such as 90m, 2h or 1d";
        return false;
    }
    SSinceTime since;
    std::string reason;
    if (!ParseSinceTime(*pValue, since, reason)) {
        error = "--since: " + reason;
        return false;
    }
    // Waits in the draft, because --last may still come later on the command line and Finish must
    // see both.
    draft.m_sinceTime = since;
    return true;
}

// --pause and --timer: what each is called in its errors, and where it goes.
bool SetRollDuration(const std::string* pValue, std::string_view option, std::string_view what,
                     std::int32_t& nSeconds, std::string& error) {
    // The reason for a missing argument is set beforehand: with a null pValue the parse below is
    // skipped and this text stands. Otherwise a failed parse overwrites it, so "--timer 2h" ends
    // in "--timer: '2h' is no timer from 1s to 1h, such as 30s or 2m".
    std::string reason = "a " + std::string(what) + " is needed, such as 30s or 2m";
    if (pValue == nullptr || !ParseRollDuration(*pValue, what, nSeconds, reason)) {
        error = std::string(option) + ": " + reason;
        return false;
    }
    return true;
}

bool SetPause(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    SCloseOnPause pause;
    if (!SetRollDuration(pValue, "--pause", "pause", pause.m_nSeconds, error)) {
        return false;
    }
    // Reached only with a valid duration, as pause is a local until then; a second --pause
    // replaces the first here.
    draft.m_pause = pause;
    return true;
}

bool SetTimer(SOptionDraft& draft, const std::string* pValue, std::string& error) {
    SCloseOnTimer timer;
    if (!SetRollDuration(pValue, "--timer", "timer", timer.m_nSeconds, error)) {
        return false;
    }
    draft.m_timer = timer;
    return true;
}

bool ChooseFormat(SOptionDraft& draft, EOutputFormat format) {
    EOutputFormat& chosen = draft.m_options.m_format;
    // PaneText stands for no choice yet, so "--json --json" is no clash, while "--json --csv"
    // finds Json chosen and sets the flag. It is or-ed in, so that a third option that goes back
    // to --json does not clear it.
    draft.m_bFormatsClash |= chosen != EOutputFormat::PaneText && chosen != format;
    chosen = format;
    // A clash is no failure yet: Finish reports it, unless --help or --version was given too. The
    // result is true only so that a table row can return this call.
    return true;
}

using enum EOptionArgument;

// Help lines start in column kHelpColumn; a label too long for the gap stands
// on a line of its own.
constexpr std::size_t kHelpColumn = 20;

// The one list of options: a new row here is both parsed and shown in the help, in this order. A
// row holds its spellings, the kind of argument, the argument's name or word, the help text and
// the setter. A Value row's setter gets the argument, or null when the command line ends before
// it; None and Word rows get null. An option with fixed words has one row per word, and those rows
// must agree on the kind, because ReadOption takes it from the first of them.
const std::array kOptionTable = {
    SOptionRow{"--last", Value, "N",
               "read only the last N megabytes (1,000,000 bytes each),\n"
               "from 0 to 4294967295; 0 reads the whole file",
               SetLast},
    SOptionRow{"--since", Value, "TIME",
               "start at the first line stamped at TIME or later, found\n"
               "by a binary search over the log's time stamps; TIME is\n"
               "local time as the log writes it, YYYY-MM-DD HH:MM[:SS],\n"
               "or a span back from the log's last time stamp: 45s, 90m,\n"
               "2h, 1d. Not with --last",
               SetSince},
    SOptionRow{"--pause", Value, "DURATION",
               "a roll set also closes when a roll comes more than\n"
               "DURATION after the set's last roll (by the log's time\n"
               "stamps) and, with --follow, once DURATION has passed\n"
               "since its last roll was read: from 1s to 1h, such as\n"
               "30s or 2m",
               SetPause},
    SOptionRow{"--timer", Value, "DURATION",
               "each roll range has a roll set of its own, which also\n"
               "closes when a roll comes more than DURATION after the\n"
               "set's first roll (by the log's time stamps) and, with\n"
               "--follow, once DURATION has passed since its first roll\n"
               "was read; the open sets' headings count down\n"
               "(\" (open, N s left)\", --json \"closes_in\"): from 1s\n"
               "to 1h, such as 45s or 2m. Not with --pause",
               SetTimer},
    SOptionRow{"--pane", Word, "random", "print only the /random pane, byte for byte (CR LF)",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   // Each --pane overwrites the last, so "--pane random --pane looted" prints the
                   // looted pane.
                   draft.m_options.m_output = EOutput::RollPane;
                   return true;
               }},
    SOptionRow{"--pane", Word, "looted", "print only the looted pane, byte for byte (CR LF)",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_output = EOutput::LootPane;
                   return true;
               }},
    SOptionRow{"--follow", None, "",
               "after the end, keep reading what the game appends: each\n"
               "roll block is printed when its set closes, each loot\n"
               "line at once; without --pane both panes' lines come\n"
               "mixed in the order they are reported, with no titles.\n"
               "Ctrl-C reports the open roll sets and ends (status 0).\n"
               "With a folder DIR: follows its newest eqlog_*.txt, and\n"
               "once another eqlog_*.txt there is being written (the\n"
               "player logged in another character) and the followed\n"
               "one has not been for 10 s, reports the open roll set\n"
               "and goes on with that log from where it stood when the\n"
               "follow of the last log began, so that the lines that\n"
               "made it the newest are read; each log followed so is\n"
               "named on stderr.\n"
               "On a terminal the open roll set is drawn on stderr\n"
               "below the output as it grows (never into a pipe)",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   // Whether the log is a folder is not looked at here: ChooseFollowedLog does
                   // that after the parse, when the path is known.
                   draft.m_options.m_request.m_bFollow = true;
                   return true;
               }},
    SOptionRow{"--json", None, "",
               "one JSON object per line, in report order:\n"
               "{\"type\":\"rollset\",\"header\":...,\"rolls\":[{\"place\":1,\n"
               "\"name\":...,\"result\":...,\"low\":...,\"high\":...},...]}\n"
               "and {\"type\":\"loot\",\"looter\":...,\"item\":...};\n"
               "with --pane, only that pane's kind; with --by-range\n"
               "one rollset per range block, each roll also with\n"
               "\"range\":{\"low\":...,\"high\":...}, \"repeat\" and \"tie\";\n"
               "with --follow, each change of the open roll set is\n"
               "an object like a rollset's with \"type\":\"open_rollset\"",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   return ChooseFormat(draft, EOutputFormat::Json);
               }},
    SOptionRow{"--csv", None, "",
               "the table that Brindle's File > Save Results As... writes,\n"
               "byte for byte: UTF-8 with a byte-order mark, CR LF rows,\n"
               "the header kind,set,rank,name,result,low,high,marks,\n"
               "item,looter,count,source,how, then a \"roll\" row per\n"
               "ranked roll and a \"loot\" row per loot line (with\n"
               "--follow in report order); with --pane, only that\n"
               "pane's rows. Not with --json",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   return ChooseFormat(draft, EOutputFormat::Csv);
               }},
    SOptionRow{"--awards", None, "",
               "the awards instead of the panes: for each roll set (each\n"
               "range of it) the item it was for, named by the chat line\n"
               "that called the roll or by the hand-out to the winner,\n"
               "the winner (every tied roller on a tie), the roll, the\n"
               "runner-up, who took the item and the status: looted,\n"
               "looted_by_other, not_looted, tie or unnamed. An aligned\n"
               "table at the end; with --csv a table; with --json one\n"
               "{\"type\":\"award\",\"id\":...} record when its set closes\n"
               "and again whenever it changes (the last of an id holds).\n"
               "Chat and hand-outs are read as current servers write\n"
               "them. Not with --pane",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_request.m_bAwards = true;
                   return true;
               }},
    SOptionRow{"--post-discord", None, "",
               "with --awards: also post the awards to the Discord\n"
               "webhook whose address the environment variable\n"
               "BRINDLE_DISCORD_WEBHOOK holds (never given on the\n"
               "command line, never printed): a row per award (time\n"
               "of day, item, winner, roll, status), in order, in\n"
               "messages of at most 2,000 characters, each sent once;\n"
               "the night when the scan ends, or with --follow the\n"
               "night read so far, then each award as its set closes\n"
               "and again when its status changes. A message that\n"
               "Discord does not take (the HTTP status, or no\n"
               "connection, is named on stderr) waits with all after\n"
               "it for the next post; exit status 3 if any is unsent\n"
               "at the end",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   // Only the wish is noted. Run looks for the webhook's address in the
                   // environment after the parse, and ends with a usage error when it is unset or
                   // empty.
                   draft.m_options.m_bPostDiscord = true;
                   return true;
               }},
    SOptionRow{"--character", Value, "NAME",
               "with --awards: the character whose log it is, whom the\n"
               "log's \"You\" names in hand-outs; by default the one that\n"
               "the log's name eqlog_NAME_server.txt gives",
               [](SOptionDraft& draft, const std::string* pValue, std::string& error) {
                   // An empty name is refused like a missing one, so that the request is never set
                   // to a name without text.
                   if (pValue == nullptr || pValue->empty()) {
                       error = "--character needs a character's name";
                       return false;
                   }
                   draft.m_options.m_request.m_strCharacter = *pValue;
                   return true;
               }},
    SOptionRow{"--characters", Value, "FILE",
               "with --awards: the raid's players and their other\n"
               "characters (bank, alts, boxes), a line each,\n"
               "\"Main: Alt1, Alt2\"; a hand-out to one of a winner's\n"
               "characters is his",
               SetCharacters},
    SOptionRow{"--corrections", Value, "FILE",
               "with --awards: the raid leader's corrections, as the\n"
               "Awards window keeps them, one JSON record a line:\n"
               "{\"type\":\"correction\",\"set\":\"[stamp]\",\"low\":1,\n"
               "\"high\":100,\"copy\":1} with \"item\", \"looter\",\n"
               "\"status\" or \"removed\":true; an award removed is not\n"
               "printed, nor counted in wins_tonight",
               SetCorrections},
    SOptionRow{"--no-progress", None, "", "no progress bar (it is shown only on a terminal)",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_bProgress = false;
                   return true;
               }},
    SOptionRow{"--by-range", None, "",
               "one block per roll range (low - high) in each roll set,\n"
               "in the order the ranges first appear, headed by the\n"
               "set's time stamp and \"range LOW - HIGH\"; a second or\n"
               "later roll by the same name in a block ends in\n"
               "\" (repeat)\", and every roll that shares the block's\n"
               "highest result with another in \" (tie)\"",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_request.m_reports.m_bByRange = true;
                   return true;
               }},
    SOptionRow{"--first-roll-only", None, "",
               "with --by-range: leave repeat rolls out of the ranking",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_request.m_reports.m_bFirstRollOnly = true;
                   return true;
               }},
    SOptionRow{"--live-rolls", None, "",
               "also read the one-line rolls of current servers\n"
               "(\"**A Magic Die is rolled by Name. It could have been\n"
               "any number from 1 to 1000, but this time it turned up\n"
               "a 11.\")",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_request.m_reports.m_bClassicOneLineRolls = true;
                   return true;
               }},
    SOptionRow{"--current-forms", None, "",
               "read current servers' lines: one-line rolls; loot with\n"
               "\"an\", a count or no article and \" from SOURCE\"\n"
               "(\"--You have looted 2 Gnome Spring from a corpse.--\"\n"
               "gives \"2 Gnome Spring - You\"); a roll, loot or /who\n"
               "line counts only with its text right after the time\n"
               "stamp, never typed into chat; also the need rolls,\n"
               "given items, grabs and auto-loot lines; a result\n"
               "line only right after its announcement. --json\n"
               "loot objects also get \"count\", \"source\" and \"how\"",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_request.m_reports.m_bCurrentForms = true;
                   return true;
               }},
    SOptionRow{"--archive-before", Value, "TIME",
               "instead of a scan, move the lines before the first one\n"
               "stamped at TIME or later (TIME as for --since) into\n"
               "a gzip archive beside LOGFILE, named by its first\n"
               "stamp, and keep the rest as the log; the archive is\n"
               "read back before the log is touched. Refused while\n"
               "the game may be writing the log: it was written in\n"
               "the last 10 minutes, or a program has it open",
               SetArchiveBefore},
    SOptionRow{"-h, --help", None, "", "show this help",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   // The parse goes on after this, so an unknown option behind --help is still an
                   // error; only the checks in Finish are skipped.
                   draft.m_options.m_bHelp = true;
                   return true;
               }},
    SOptionRow{"--version", None, "", "show the version",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   draft.m_options.m_bVersion = true;
                   return true;
               }},
    SOptionRow{"--", None, "",
               "end the options: every later argument is the log or\n"
               "DIR, even one that starts with -",
               [](SOptionDraft& draft, const std::string*, std::string&) {
                   // Takes effect from the next argument on, where ParseOptions no longer looks
                   // for a leading '-'.
                   draft.m_bOptionsEnded = true;
                   return true;
               }},
};

bool Spells(const SOptionRow& row, std::string_view arg) {
    // Compares arg with each spelling in turn. For "-h, --help" the separator is found at 2, so
    // "-h" is tried first; dropping 2 + 2 characters leaves "--help", where no separator is found
    // and substr takes the rest. A spelling must match as a whole: "--he" and "--last=5" match no
    // row.
    std::string_view spellings = row.m_pszSpellings;
    constexpr std::string_view kBetween = ", ";
    for (;;) {
        const std::size_t end = spellings.find(kBetween);
        if (spellings.substr(0, end) == arg) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        spellings.remove_prefix(end + kBetween.size());
    }
}

// "--pane needs 'random' or 'looted'": the words of the rows that share a spelling.
std::string WordsNeeded(const std::string& arg) {
    std::string error = arg + " needs ";
    bool first = true;
    // Goes through the whole table, so a further word for the same option shows up in the message
    // as soon as it has a row.
    for (const SOptionRow& row : kOptionTable) {
        if (Spells(row, arg)) {
            error += (first ? "'" : " or '") + std::string(row.m_pszArgument) + "'";
            first = false;
        }
    }
    return error;
}

// Reads the option arg, which is args[i], and, when it takes one, its argument.
bool ReadOption(const std::string& arg, const std::vector<std::filesystem::path>& args,
                std::size_t& i, SOptionDraft& draft, std::string& error) {
    // The first row with this spelling. Its kind decides how the option is read, and for a Word
    // option it is only where the search for the right word starts.
    const auto row = std::find_if(kOptionTable.begin(), kOptionTable.end(),
                                  [&arg](const SOptionRow& r) { return Spells(r, arg); });
    if (row == kOptionTable.end()) {
        error = "unknown option '" + arg + "'";
        return false;
    }
    if (row->m_argument == None) {
        return row->m_pSet(draft, nullptr, error);
    }
    // The next argument is taken whatever it looks like: in "--last --json" the text "--json"
    // becomes the value of --last and is refused there. Moving i tells ParseOptions to skip it. At
    // the end of the command line i stays and value is empty.
    const std::optional<std::string> value =
        i + 1 < args.size() ? std::optional(Utf8(args[++i])) : std::nullopt;
    if (row->m_argument == Value) {
        // The pointer leads to a local string, so a setter must copy what it wants to keep.
        return row->m_pSet(draft, value ? &*value : nullptr, error);
    }
    // Looks for the row that has both the spelling and the word. A missing argument needs no case
    // of its own: an empty optional equals no word, so the search runs to the end and the error
    // lists the words to choose from. Rows before the first match cannot spell arg and are left
    // out.
    const auto word = std::find_if(row, kOptionTable.end(), [&arg, &value](const SOptionRow& r) {
        return Spells(r, arg) && value == r.m_pszArgument;
    });
    if (word == kOptionTable.end()) {
        error = WordsNeeded(arg);
        return false;
    }
    return word->m_pSet(draft, nullptr, error);
}

// The checks that need the whole command line.
bool Finish(SOptionDraft& draft, const std::vector<std::filesystem::path>& logPaths,
            std::string& error) {
    SScanOptions& options = draft.m_options;
    SScanRequest& request = options.m_request;
    // Comes before the other checks, so that "--help" alone is no error for want of a log. The
    // drafted choices and log paths are then not copied into the request.
    if (options.m_bHelp || options.m_bVersion) {
        return true;
    }
    // Checked here and not in the option's setter, because the two may be given in either order.
    if (request.m_reports.m_bFirstRollOnly && !request.m_reports.m_bByRange) {
        error = "--first-roll-only needs --by-range (repeat rolls are told apart per range)";
        return false;
    }
    if (options.m_request.m_bAwards && options.m_output != EOutput::BothPanes) {
        error = "--awards and --pane both choose what is printed: give only one";
        return false;
    }
    if (options.m_bPostDiscord && !request.m_bAwards) {
        error = "--post-discord posts the awards: give --awards too";
        return false;
    }
    if (draft.m_bCorrections && !request.m_bAwards) {
        error = "--corrections needs --awards (it corrects awards)";
        return false;
    }
    if (draft.m_bFormatsClash) {
        error = "--json and --csv both choose the output's form: give only one";
        return false;
    }
    if (draft.m_pause && draft.m_timer) {
        error = "--pause and --timer both choose when a roll set closes: give only one";
        return false;
    }
    // With neither option m_closeRollSets keeps the value it came with. At most one of the two is
    // set here, as the check above has turned both away.
    if (draft.m_pause) {
        request.m_reports.m_closeRollSets = *draft.m_pause;
    } else if (draft.m_timer) {
        request.m_reports.m_closeRollSets = *draft.m_timer;
    }
    if (draft.m_sinceTime && draft.m_lastMegabytes) {
        error = "--since and --last both choose where reading starts: give only one";
        return false;
    }
    // Likewise m_readWindow is left alone when neither --since nor --last was given.
    if (draft.m_sinceTime) {
        request.m_readWindow = *draft.m_sinceTime;
    } else if (draft.m_lastMegabytes) {
        request.m_readWindow = *draft.m_lastMegabytes;
    }
    // Must precede front() below, which needs at least one path.
    if (logPaths.empty()) {
        error = "no log file given";
        return false;
    }
    // Archive works on m_logPath alone, so further logs would be passed over without a word if
    // they were let through.
    if (options.m_archiveBefore && (logPaths.size() > 1 || request.m_bFollow)) {
        error = "--archive-before archives one log: give one LOGFILE and no --follow";
        return false;
    }
    // The first log goes in a field of its own and the others follow in the order given: for
    // "a.txt b.txt c.txt" m_logPath is a.txt and m_moreLogs holds the other two.
    request.m_logPath = logPaths.front();
    request.m_moreLogs.assign(logPaths.begin() + 1, logPaths.end());
    return true;
}

} // namespace

std::span<const SOptionRow> OptionTable() {
    return kOptionTable;
}

std::string OptionLabel(const SOptionRow& row) {
    std::string label = row.m_pszSpellings;
    // Gives "--last N" for a value and "--pane random" for a word; "-h, --help" stays as it is,
    // both spellings in one label.
    if (row.m_argument != None) {
        label += ' ';
        label += row.m_pszArgument;
    }
    return label;
}

std::string Utf8(const std::filesystem::path& path) {
    // u8string gives UTF-8 on each platform, Windows with its wide paths included, but in char8_t,
    // which std::string does not take as it is; hence the copy character by character.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool ParseOptions(const std::vector<std::filesystem::path>& args, SScanOptions& options,
                  std::string& error) {
    SOptionDraft draft{options, {}, {}, {}, {}};
    std::vector<std::filesystem::path> logPaths;
    // Counted by index and not by a range loop, since ReadOption moves i past the argument that an
    // option takes.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg = Utf8(args[i]);
        // Decides what is a log: anything after "--", and before it an empty argument, one without
        // a leading '-' or a lone "-". The test for empty must stand before arg[0] is looked at.
        // The path is kept as it was given, not rebuilt from its UTF-8 form, which serves only to
        // compare and to report.
        if (draft.m_bOptionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            logPaths.push_back(args[i]);
        } else if (!ReadOption(arg, args, i, draft, error)) {
            return false;
        }
    }
    return Finish(draft, logPaths, error);
}

std::string UsageText() {
    std::string text = "usage: brindle-scan [options] LOGFILE...\n"
                       "       brindle-scan --follow [options] DIR\n"
                       "       brindle-scan --since TIME|--last N [options] DIR\n"
                       "\n"
                       "Reads an EverQuest chat log and prints what Brindle's panes show: every\n"
                       "/random roll set ranked highest first, and every \"looted\" message.\n"
                       "A LOGFILE that is a gzip file, or a zip of one or more logs, is read as\n"
                       "the logs inside, in the zip's order, whatever its name. Several\n"
                       "LOGFILEs are read as one night, merged by time stamp, each line once.\n"
                       "With --since or --last, a folder DIR is read as the night of the\n"
                       "character whose log there was written last: the parts cut from that\n"
                       "log before (eqlog_<Char>_<server>_YYYYMMDD_HHMMSS.txt, also .gz or\n"
                       ".zip) and the live log; each log read is named on stderr.\n"
                       "\n"
                       "options:\n";
    const std::string indent(kHelpColumn, ' ');
    for (const SOptionRow& row : kOptionTable) {
        const std::string label = "  " + OptionLabel(row);
        text += label;
        // At least two spaces must part label and help. "  --pause DURATION" has 18 characters,
        // and 18 + 2 just fits the 20, so two spaces follow. "  --characters FILE" has 19 and
        // would leave one, so its help starts on the next line, indented to the same column.
        text += label.size() + 2 > kHelpColumn ? "\n" + indent
                                               : std::string(kHelpColumn - label.size(), ' ');
        for (const char ch : std::string_view(row.m_pszHelp)) {
            text += ch;
            // The table's texts carry bare line feeds, and the indent is put in here, so a change
            // of kHelpColumn needs no change to the rows. A text that ended in a line feed would
            // leave a line of spaces before the next option.
            if (ch == '\n') {
                text += indent;
            }
        }
        text += '\n';
    }
    // Written by hand beside the kExit constants in main.cpp, so the two have to be changed
    // together.
    text += "\n"
            "exit status: 0 done, 1 the log cannot be opened or read (or DIR holds no\n"
            "live log) or the output cannot be written, 2 usage error, 3 an award's row\n"
            "did not reach Discord (--post-discord),\n"
            "130 interrupted (Ctrl-C without --follow; what was read is still printed)\n";
    return text;
}
