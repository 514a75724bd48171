/*
 * Fills messages with table lines one by one and starts a new one when the next line would not
 * fit. An open message lacks its closing fence until it is handed over, so each size check counts
 * the fence in.
 */
#include "award_discord.h"

#include "writers/award_table.h"

namespace {

constexpr std::string_view kBlockStart = "```\n";
constexpr std::string_view kBlockEnd = "```";

// The widest row: every cell at its cap, with the gaps between.
static_assert(kBlockStart.size() + kBlockEnd.size() +
                      3 * (kAwardColumnCount * (kDiscordMostCellWidth + 2) + 1) <=
                  kDiscordMostChars,
              "a message must hold the heading, the rule and one row at their widest: lower "
              "kDiscordMostCellWidth");

} // namespace

std::vector<std::string> AwardDiscordMessages(const std::vector<SAward>& awards) {
    std::vector<CAwardCells> rows;
    rows.reserve(awards.size());
    for (const SAward& award : awards) {
        rows.push_back(AwardCells(award));
    }
    // One alignment for the night, so that the messages read as one table.
    const std::vector<std::string> lines = AlignedLines(rows, kDiscordMostCellWidth);
    const std::string heading = lines[0] + "\n" + lines[1] + "\n";
    std::vector<std::string> messages;
    std::string message;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        // The 1 is the line's "\n". With lines of 100 bytes, the start and heading take 206 and
        // each row 101, so 17 rows fit: an 18th would make 1,923 + 101 + 3 = 2,027.
        const std::size_t grown = message.size() + lines[k].size() + 1 + kBlockEnd.size();
        if (!message.empty() && grown > kDiscordMostChars) {
            messages.push_back(message + std::string(kBlockEnd));
            message.clear();
        }
        // Opened only when a row is waiting, so no award means no message.
        if (message.empty()) {
            message = std::string(kBlockStart) + heading;
        }
        message += lines[k] + "\n";
    }
    if (!message.empty()) {
        messages.push_back(message + std::string(kBlockEnd));
    }
    return messages;
}
