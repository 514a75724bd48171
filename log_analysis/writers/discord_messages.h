// The awards as messages for a Discord webhook: one compact row an award
// (time of day, item, winner, roll, status), the rows packed in order into
// messages of at most Discord's length, each sent as the webhook's body
// {"content": ...}.
#pragma once

#include "night/award.h"
#include "writers/award_discord.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// "21:10:05 | Cloak of Flames | Elyssa | 301 | looted"; an item or winner
// longer than kDiscordMostCellWidth is cut, so a row always fits a message.
std::string DiscordRow(const SAward& award);

// A message's text and how many of the rows it holds.
struct SDiscordMessage {
    std::string m_strText;
    std::size_t m_nRows = 0;
};

// The rows in order, as many to a message as fit in kDiscordMostChars
// characters (one byte each), each message one code block, so that Discord
// neither reads a name as markdown nor as a mention. None for no row.
std::vector<SDiscordMessage> PackedDiscordMessages(std::span<const std::string> rows);

// The webhook's JSON body: {"content":"..."} with the text escaped.
std::string DiscordWebhookBody(std::string_view text);
