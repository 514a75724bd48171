#include "scan_invariants.h"

#include "recognition/log_markers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

void Require(bool holds, const char* broken, std::string_view detail = {}) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "scan invariant broken: %s [%.*s]\n", broken,
                 static_cast<int>(std::min<std::size_t>(detail.size(), 200)), detail.data());
    std::abort();
}

std::ptrdiff_t Count(const Calls& calls, std::string_view call) {
    return std::count(calls.begin(), calls.end(), call);
}

// The clear first and once, no read error on a plain file; after a cancel
// only the line in hand finishes (its progress step) and the open roll set is
// reported: no further loot line is read.
void CheckProtocol(const CRecordingSink& sink, const SScanOutcome& outcome) {
    const Calls& calls = sink.m_calls;
    Require(Count(calls, "error") == 0, "a read error on a plain file");
    Require(!calls.empty() && calls.front() == "clear", "the panes were not cleared first");
    Require(Count(calls, "clear") == 1, "the panes were cleared again");
    const std::size_t cancelledAt = outcome.m_nCancelledAtCall;
    if (cancelledAt == 0) {
        return;
    }
    const std::string lootPane = "append looted ";
    std::ptrdiff_t progressAfter = 0;
    for (std::size_t k = cancelledAt; k < calls.size(); ++k) {
        Require(calls[k].rfind(lootPane, 0) != 0, "a loot line read after the cancel", calls[k]);
        progressAfter += calls[k].starts_with("progress ") ? 1 : 0;
    }
    Require(progressAfter <= 1, "progress went on after the cancel");
}

// Positions grow strictly; a scan that ran to its end stops at the figure its
// lines make: each counts its length plus 2, so a CR LF pair counts as it
// stands, a bare LF once more and a last line without LF twice more.
void CheckProgress(const CRecordingSink& sink, const SFuzzCase& fuzzCase, std::string_view region,
                   const SScanOutcome& outcome) {
    const std::vector<std::int32_t>& positions = sink.m_progress;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Require(positions[i] > 0 && (i == 0 || positions[i] > positions[i - 1]),
                "progress positions do not grow strictly");
    }
    if (outcome.m_bStopped) {
        return;
    }
    const auto count = [region](std::string_view what) {
        std::uint64_t n = 0;
        for (std::size_t at = region.find(what); at != std::string_view::npos;
             at = region.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    std::uint64_t consumed = region.size() + count("\n") - count("\r\n");
    if (!region.empty() && region.back() != '\n') {
        consumed += 2;
    }
    const auto last =
        fuzzCase.m_nWindow == 0
            ? 0
            : static_cast<std::int32_t>(static_cast<double>(consumed) /
                                        static_cast<double>(fuzzCase.m_nWindow) * 100.0);
    Require(last > 0 ? !positions.empty() && positions.back() == last : positions.empty(),
            "the progress figure does not end where the lines put it");
}

// A field cut from a line is text of the log, after any NUL bytes of a run
// that the line began in.
bool IsLogText(std::string_view field, std::string_view content) {
    const std::size_t start = field.find_first_not_of('\0');
    return start == std::string_view::npos ||
           content.find(field.substr(start)) != std::string_view::npos;
}

bool Skip(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

// A number as the report writes it: an optional minus and digits, nothing more.
bool ReadNumber(std::string_view& text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        return false;
    }
    const auto used = static_cast<std::size_t>(end - text.data());
    if (text.substr(0, used) != std::to_string(value)) {
        return false;
    }
    text.remove_prefix(used);
    return true;
}

struct SRollLine {
    std::string_view m_name;
    std::int32_t m_nResult = 0;
};

// "<place>) <name> rolled <result> (<low> - <high>)."; the name may hold anything.
bool ParseRollLine(std::string_view line, std::int32_t place, SRollLine& roll) {
    if (!Skip(line, std::to_string(place) + ") ")) {
        return false;
    }
    const std::size_t verb = line.rfind(" rolled ");
    if (verb == std::string_view::npos) {
        return false;
    }
    roll.m_name = line.substr(0, verb);
    line.remove_prefix(verb + 8);
    std::int32_t low = 0;
    std::int32_t high = 0;
    return ReadNumber(line, roll.m_nResult) && Skip(line, " (") && ReadNumber(line, low) &&
           Skip(line, " - ") && ReadNumber(line, high) && line == ").";
}

// "<item> - <looter>"; either may hold " - " itself.
bool IsLootLine(std::string_view line, std::string_view content) {
    for (std::size_t dash = line.find(" - "); dash != std::string_view::npos;
         dash = line.find(" - ", dash + 1)) {
        if (IsLogText(line.substr(0, dash), content) && IsLogText(line.substr(dash + 3), content)) {
            return true;
        }
    }
    return false;
}

struct SPaneCounts {
    std::uint64_t m_nBlocks = 0;
    std::uint64_t m_nRolls = 0;
    std::uint64_t m_nLoot = 0;
};

// The roll pane holds blocks: an empty line and a time stamp, then the ranked
// rolls numbered from 1. The loot pane holds one line per loot message. All
// their text comes from the log or the report formats.
SPaneCounts CheckPanes(const Calls& calls, std::string_view content) {
    const std::string rollPane = "append random ";
    const std::string lootPane = "append looted ";
    SPaneCounts counts;
    std::int32_t nextPlace = 0; // 0: before the first block
    std::int32_t lastResult = 0;
    bool bHeaderNext = false; // the empty line that opens a block has come
    for (const std::string& call : calls) {
        std::string_view text = call;
        if (Skip(text, lootPane)) {
            Require(text.find('\n') == std::string_view::npos, "a loot line holds a line break",
                    text);
            Require(IsLootLine(text, content), "a loot line not made of the log's text", text);
            ++counts.m_nLoot;
            continue;
        }
        if (!Skip(text, rollPane)) {
            continue;
        }
        if (text.empty() && !bHeaderNext) {
            Require(nextPlace != 1, "a roll block without rolls");
            bHeaderNext = true;
            continue;
        }
        if (bHeaderNext) {
            Require(text.empty() || text.find(']') == text.size() - 1,
                    "a block header that is no time stamp", text);
            Require(text.find('\n') == std::string_view::npos, "a block header holds a line break",
                    text);
            Require(IsLogText(text, content), "a block header not from the log", text);
            ++counts.m_nBlocks;
            nextPlace = 1;
            bHeaderNext = false;
            continue;
        }
        SRollLine roll;
        Require(nextPlace > 0, "a roll line before any block header", text);
        Require(text.find('\n') == std::string_view::npos, "a roll line holds a line break", text);
        Require(ParseRollLine(text, nextPlace, roll), "a roll line not in the report format", text);
        Require(IsLogText(roll.m_name, content), "a roller's name not from the log", text);
        Require(nextPlace == 1 || roll.m_nResult <= lastResult, "a block not ranked highest first",
                text);
        lastResult = roll.m_nResult;
        ++nextPlace;
        ++counts.m_nRolls;
    }
    Require(nextPlace != 1 && !bHeaderNext, "a roll block without rolls");
    return counts;
}

// How many lines hold each marker, without deciding what a line is: a line
// that holds a marker and no other must yield its report line, and no line
// without it can.
struct SMarkerLines {
    std::uint64_t m_nSeparators = 0;
    std::uint64_t m_nRolls = 0;
    std::uint64_t m_nOnlyRolls = 0;
    std::uint64_t m_nLoot = 0;
    std::uint64_t m_nOnlyLoot = 0;
};

SMarkerLines CountMarkerLines(std::string_view region) {
    namespace lm = log_markers;
    SMarkerLines lines;
    while (!region.empty()) {
        const std::size_t lineFeed = region.find('\n');
        const std::string_view line = region.substr(0, lineFeed);
        region.remove_prefix(lineFeed == std::string_view::npos ? region.size() : lineFeed + 1);
        const bool separator = line.find(lm::kSeparator) != std::string_view::npos;
        const bool die = line.find(lm::kDieAnnouncement) != std::string_view::npos;
        const bool roll = line.find(lm::kRollResult) != std::string_view::npos;
        const bool loot = line.find(lm::kLoot) != std::string_view::npos;
        const int markers = separator + die + roll + loot;
        lines.m_nSeparators += separator;
        lines.m_nRolls += roll;
        lines.m_nOnlyRolls += roll && markers == 1;
        lines.m_nLoot += loot;
        lines.m_nOnlyLoot += loot && markers == 1;
    }
    return lines;
}

// A closed set's rolls of one range, as the award book splits them.
struct SRangeRolls {
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    std::vector<SRollRecord> m_rolls;
    bool m_bAwarded = false;
};

std::vector<SRangeRolls> RangesOf(const SRollSetReport& set) {
    std::vector<SRangeRolls> ranges;
    for (const SRollBlock& block : set.m_blocks) {
        for (const SRankedRoll& ranked : block.m_rolls) {
            const SRollRecord& roll = ranked.m_roll;
            auto range = std::find_if(ranges.begin(), ranges.end(), [&roll](const SRangeRolls& r) {
                return r.m_nLow == roll.m_nLow && r.m_nHigh == roll.m_nHigh;
            });
            if (range == ranges.end()) {
                range = ranges.insert(ranges.end(), SRangeRolls{roll.m_nLow, roll.m_nHigh, {}});
            }
            range->m_rolls.push_back(roll);
        }
    }
    return ranges;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&lower](char x, char y) { return lower(x) == lower(y); });
}

bool Rolled(const SRangeRolls& range, std::string_view name, std::int32_t result) {
    return std::any_of(range.m_rolls.begin(), range.m_rolls.end(), [&](const SRollRecord& roll) {
        return roll.m_strName == name && roll.m_nResult == result;
    });
}

// The winners are every top roller of the range (a name once, whatever its
// case), the runner-up a roll below them by someone else.
void CheckWinners(const SAward& award, const SRangeRolls& range) {
    std::int32_t top = range.m_rolls.front().m_nResult;
    for (const SRollRecord& roll : range.m_rolls) {
        top = award.m_bLowestWins ? std::min(top, roll.m_nResult) : std::max(top, roll.m_nResult);
    }
    Require(award.m_nRoll == top, "an award's roll is not its range's best", award.m_strSet);
    const auto isWinner = [&award](std::string_view name) {
        return std::any_of(award.m_winners.begin(), award.m_winners.end(),
                           [name](const std::string& w) { return SameNameIgnoringCase(w, name); });
    };
    for (const std::string& winner : award.m_winners) {
        Require(Rolled(range, winner, top), "an award's winner did not roll its top result",
                winner);
    }
    for (const SRollRecord& roll : range.m_rolls) {
        Require(roll.m_nResult != top || isWinner(roll.m_strName),
                "a top roller is not among the award's winners", roll.m_strName);
    }
    if (award.m_runnerUp) {
        const SRunnerUp& runnerUp = *award.m_runnerUp;
        Require((award.m_bLowestWins ? runnerUp.m_nRoll > top : runnerUp.m_nRoll < top) &&
                    Rolled(range, runnerUp.m_strName, runnerUp.m_nRoll) &&
                    !isWinner(runnerUp.m_strName),
                "an award's runner-up is no lower roller of its range", runnerUp.m_strName);
    }
}

} // namespace

void CheckScan(const CRecordingSink& sink, const SFuzzCase& fuzzCase, std::string_view region,
               const SScanOutcome& outcome) {
    CheckProtocol(sink, outcome);
    CheckProgress(sink, fuzzCase, region, outcome);
    const SPaneCounts panes = CheckPanes(sink.m_calls, fuzzCase.m_content);
    const SMarkerLines lines = CountMarkerLines(region);
    Require(panes.m_nLoot <= lines.m_nLoot, "more loot lines than lines with a loot message");
    Require(panes.m_nRolls <= lines.m_nRolls, "more rolls than lines with a roll result");
    Require(panes.m_nBlocks <= lines.m_nSeparators + 1, "more roll blocks than separators allow");
    if (!outcome.m_bStopped) {
        Require(panes.m_nLoot >= lines.m_nOnlyLoot, "a loot message was not reported");
        Require(panes.m_nRolls >= lines.m_nOnlyRolls, "a roll result was not reported");
    }
}

void CheckUncheckedArchiveScan(const CRecordingSink& sink) {
    const Calls& calls = sink.m_calls;
    Require(Count(calls, "error") <= 1, "more than one read error");
    Require(!calls.empty() && (calls.front() == "clear" || calls == Calls{"error"}),
            "neither the panes cleared first nor the open refused");
    Require(Count(calls, "clear") <= 1, "the panes were cleared again");
    const std::vector<std::int32_t>& positions = sink.m_progress;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Require(positions[i] > 0 && (i == 0 || positions[i] > positions[i - 1]),
                "progress positions do not grow strictly");
    }
}

void CheckAwards(const CRecordingSink& awarded, const CRecordingSink& plain) {
    Require(plain.m_nAwardReports == 0 && !plain.m_pAwardBook, "awards made unasked");
    Require(awarded.m_calls == plain.m_calls, "the awards changed what the scan reported");
    Require(awarded.m_pAwardBook != nullptr, "a scan asked for awards left no award book");
    const std::vector<SAward>& awards = awarded.Awards();
    for (std::size_t i = 0; i < awards.size(); ++i) {
        Require(awards[i].m_nId == static_cast<std::int32_t>(i + 1), "a gap in the award ids");
    }
    // Each award is made as its set closes, at most one per range of it: a
    // range whose rolls were all typed into chat makes none.
    std::vector<std::vector<SRangeRolls>> ranges;
    for (const SRollSetReport& set : awarded.m_rollSets) {
        ranges.push_back(RangesOf(set));
    }
    std::size_t next = 0;
    for (; next < awards.size(); ++next) {
        const SAward& award = awards[next];
        const std::size_t sets = awarded.m_awardMadeAfter[next];
        Require(sets > 0, "an award of no closed set", award.m_strSet);
        Require(next == 0 || sets >= awarded.m_awardMadeAfter[next - 1],
                "an award made before an earlier set's", award.m_strSet);
        // Its set closed last, or, where dashes typed into chat closed the
        // pane's set but not the award's, an earlier set it goes on from.
        std::size_t at = sets;
        while (at > 0 && awarded.m_rollSets[at - 1].m_strHeader != award.m_strSet) {
            --at;
        }
        Require(at > 0, "an award not of a set closed then", award.m_strSet);
        // Another set stamped alike may be one that typed dashes held open
        // for this award: then its rolls are those of more sets than one.
        const bool bHeldOpen =
            at != sets ||
            std::count_if(awarded.m_rollSets.begin(),
                          awarded.m_rollSets.begin() + static_cast<std::ptrdiff_t>(sets),
                          [&award](const SRollSetReport& set) {
                              return set.m_strHeader == award.m_strSet;
                          }) > 1;
        std::vector<SRangeRolls>& setRanges = ranges[at - 1];
        const auto range =
            std::find_if(setRanges.begin(), setRanges.end(), [&](const SRangeRolls& r) {
                return r.m_nLow == award.m_nLow && r.m_nHigh == award.m_nHigh && !r.m_bAwarded;
            });
        if (bHeldOpen) {
            continue; // its rolls are those of more sets than one
        }
        Require(range != setRanges.end(), "an award's range is no range of its set",
                award.m_strSet);
        range->m_bAwarded = true;
        // A roll typed into chat stands in the pane, not in the award, which
        // then counts rolls the pane may rank otherwise; copies and a tie's
        // re-roll give winners of their own.
        if (!award.m_bTypedRollLeftOut && award.m_nCopies == 1 && !award.m_bSettledByReroll) {
            CheckWinners(award, *range);
        }
    }
    Require(next == awards.size(), "an award of no closed set");
}
