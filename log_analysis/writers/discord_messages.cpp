/*
 * Turns awards into the text that a Discord webhook takes. DiscordRow makes one line of an award,
 * PackedDiscordMessages gathers such lines into code blocks within the length limit, and
 * DiscordWebhookBody wraps a finished message in JSON. The limit is counted on the message text,
 * before JSON escaping lengthens it.
 */
#include "discord_messages.h"

#include "writers/award_cells.h"
#include "writers/json_object.h"

namespace {

constexpr std::string_view kBlockStart = "```\n";
constexpr std::string_view kBlockEnd = "\n```";
constexpr std::string_view kCellGap = " | ";
constexpr std::string_view kNoItem = "(no item)";

// "Fri Mar 20 21:10:05 2026" gives "21:10:05": the word before the year.
std::string_view TimeOfDay(std::string_view time) {
    const std::size_t yearGap = time.rfind(' ');
    if (yearGap == std::string_view::npos) {
        return time;
    }
    // In "Fri Mar 20 21:10:05 2026" the gaps are at 19 and 10, so 8 characters are taken from
    // position 11. With a single gap the first word is taken; with none, the whole text.
    const std::size_t timeGap = time.rfind(' ', yearGap - 1);
    const std::size_t start = timeGap == std::string_view::npos ? 0 : timeGap + 1;
    return time.substr(start, yearGap - start);
}

} // namespace

std::string DiscordRow(const SAward& award) {
    const CAwardCells cells = AwardCells(award);
    const std::string item = award.m_strItem.empty() ? std::string(kNoItem) : cells[1];
    std::string row(TimeOfDay(cells[0]));
    for (const std::string& cell :
         {FittedCell(item, kDiscordMostCellWidth), FittedCell(cells[3], kDiscordMostCellWidth),
          cells[4], cells[7]}) {
        row += kCellGap;
        row += cell;
    }
    return row;
}

std::vector<SDiscordMessage> PackedDiscordMessages(std::span<const std::string> rows) {
    std::vector<SDiscordMessage> messages;
    SDiscordMessage message;
    for (const std::string& row : rows) {
        // Counts the line feed before the row and the closing fence: 100 characters so far and a
        // row of 50 make 100 + 1 + 50 + 4 = 155.
        const std::size_t grown = message.m_strText.size() + 1 + row.size() + kBlockEnd.size();
        // An open message with no rows is never closed here, so a row too long for any message
        // does not leave an empty one before it.
        if (message.m_nRows > 0 && grown > kDiscordMostChars) {
            message.m_strText += kBlockEnd;
            messages.push_back(std::move(message));
            // Sets the row count back to 0 too, which makes the next row open a new block.
            message = {};
        }
        message.m_strText += message.m_nRows == 0 ? kBlockStart : "\n";
        // DiscordRow's rows are far shorter; any other is cut to fit alone.
        message.m_strText +=
            row.substr(0, kDiscordMostChars - kBlockStart.size() - kBlockEnd.size());
        ++message.m_nRows;
    }
    // The loop closes a message only when a further row does not fit, so the last one is closed
    // here.
    if (message.m_nRows > 0) {
        message.m_strText += kBlockEnd;
        messages.push_back(std::move(message));
    }
    return messages;
}

std::string DiscordWebhookBody(std::string_view text) {
    return CJsonObject().Add("content", text).Text();
}
