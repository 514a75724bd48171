// The game's marker texts: the only place that knows how the log's lines read.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace log_markers {

// Line kinds, tested in this order.
inline constexpr std::string_view kSeparator = "----------------"; // 16 hyphens of a /who listing
inline constexpr std::string_view kDieAnnouncement = "**A Magic Die is rolled by";
inline constexpr std::string_view kRollResult = "**It could have been any number from";
inline constexpr std::string_view kLoot = " looted a ";

// Current servers write a roll on one line: a die announcement whose text after
// the name's "." carries the result in a result line's words.
inline constexpr std::string_view kOneLineRollResult = "It could have been any number from";
static_assert(kRollResult.ends_with(kOneLineRollResult));

// The marker search looks for this shorter loot text: every loot form holds
// it, so the search finds a superset of the loot lines and recognition decides.
inline constexpr std::string_view kLootSearch = " looted ";
static_assert(kLoot.starts_with(kLootSearch));

// Current servers' other ways an item changes hands, each after the time
// stamp (see below): "LOOTER won the need roll on COUNT item(s): ITEM with a
// roll of ROLL." (or "the greed roll"), "A ITEM was given to LOOTER.", "LOOTER grabbed [a |an
// |COUNT ]ITEM[ from SOURCE] ." and "You looted [a |an |COUNT ]ITEM from
// SOURCE and ...". The search finds the first three by these texts and the
// last by kLootSearch.
inline constexpr std::string_view kNeedRollVerb = " won the need roll on ";
inline constexpr std::string_view kGreedRollVerb = " won the greed roll on ";
inline constexpr std::string_view kNeedRollItems = " item(s): ";
inline constexpr std::string_view kNeedRollResult = " with a roll of ";
inline constexpr std::string_view kGivenArticleA = "A ";
inline constexpr std::string_view kGivenArticleAn = "An ";
inline constexpr std::string_view kGivenVerb = " was given to ";
inline constexpr std::string_view kGrabbedVerb = " grabbed ";
inline constexpr std::string_view kOwnLooter = "You";
inline constexpr std::string_view kOwnLootedStart = "You looted ";
// "... and stored it in your currency", "... and sold it for 1 silver."
inline constexpr std::string_view kOwnLootedTail = " and ";
inline constexpr char kBlank = ' '; // a looter named first is one word
static_assert(kOwnLootedStart.starts_with(kOwnLooter) &&
              kOwnLootedStart.find(kLootSearch) != std::string_view::npos);

// What the block search looks for, one text per line kind: a line that holds
// none of them never reaches recognition. The search checks at compile time
// that each holds one of the bytes it looks for first.
inline constexpr std::array<std::string_view, 7> kSearchTexts = {
    kSeparator,     kDieAnnouncement, kRollResult, kLootSearch,
    kNeedRollItems, kGivenVerb,       kGrabbedVerb};
// The classic lines' texts come first; the others are current servers' forms
// (SReportOptions::m_bCurrentForms), which a scan without them need not look for.
inline constexpr std::size_t kClassicSearchTexts = 4;

// A scan with awards also looks for the blank and quote that open a chat
// message, in the same pass as the search texts: a line that holds no marker
// may still call a roll or say who won.
inline constexpr std::string_view kChatOpening = " '";

// Need and greed wins differ in their verbs only: the search finds both by the
// words after them.
static_assert(kSearchTexts[4] == kNeedRollItems,
              "keep kNeedRollItems a search text, or add kNeedRollVerb and kGreedRollVerb");

// Ctrl-Z: the reader takes the file to end before it.
inline constexpr char kEndOfFile = 26;

// Field delimiters.
inline constexpr std::string_view kTimeStampEnd = "]";
inline constexpr std::string_view kRollerStart = " by ";
inline constexpr std::string_view kFieldEnd = ".";
inline constexpr std::string_view kLowStart = " from ";
inline constexpr std::string_view kHighStart = " to ";
inline constexpr std::string_view kHighEnd = ", but";
inline constexpr std::string_view kResultStart = " a ";
inline constexpr std::string_view kLooterStart = " --";
inline constexpr std::string_view kOthersLoot = " has looted a ";
inline constexpr std::string_view kOwnLoot = " have looted a ";
inline constexpr std::string_view kItemEnd = ".--";

// Current servers' lines (SReportOptions::m_bCurrentForms). A line's text begins
// after its time stamp, "[...]" and one blank, and a marker counts only there:
// a roll, loot or /who text typed into chat follows the speaker's words.
inline constexpr std::string_view kTimeStampStart = "[";
inline constexpr std::string_view kTextStart = " ";
inline constexpr std::string_view kLootStart = "--";
// The loot text: "--LOOTER has looted [a |an |COUNT ]ITEM[ from SOURCE].--".
inline constexpr std::string_view kOthersLootVerb = " has looted ";
inline constexpr std::string_view kOwnLootVerb = " have looted ";
inline constexpr std::string_view kLootSourceStart = " from ";
inline constexpr std::string_view kArticleA = "a ";
inline constexpr std::string_view kArticleAn = "an ";
inline constexpr std::string_view kCountEnd = " ";
inline constexpr char kTrailingBlank = ' ';      // before ".--", as in "a frozen chest .--"
inline constexpr char kThousandsSeparator = ','; // a count of "1,000"
// Some logs begin with a UTF-8 byte-order mark, ahead of the first line's stamp.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
static_assert(kOthersLootVerb.find(kLootSearch) != std::string_view::npos &&
              kOwnLootVerb.find(kLootSearch) != std::string_view::npos);

// Chat, as current servers write it after the time stamp: "SPEAKER FORM,
// 'MESSAGE'", where a speaker is one word (a player; "You" for the player) and
// the message runs to the line's last quote. Raid chat puts two blanks before
// the quote; the others one. The channel forms name the channel between
// kChatTellStart and kChatFormEnd: "SPEAKER tells General:2, '...'".
inline constexpr std::string_view kChatOwnSpeaker = "You";
inline constexpr std::string_view kChatOthersRaid = " tells the raid,";
inline constexpr std::string_view kChatOthersGroup = " tells the group,";
inline constexpr std::string_view kChatOthersGuild = " tells the guild,";
inline constexpr std::string_view kChatOthersSay = " says,";
inline constexpr std::string_view kChatOthersShout = " shouts,";
inline constexpr std::string_view kChatOthersOutOfCharacter = " says out of character,";
inline constexpr std::string_view kChatOthersAuction = " auctions,";
inline constexpr std::string_view kChatOthersTellToPlayer = " tells you,";
inline constexpr std::string_view kChatOwnRaid = " tell your raid,";
inline constexpr std::string_view kChatOwnGroup = " tell your party,";
inline constexpr std::string_view kChatOwnGuild = " say to your guild,";
inline constexpr std::string_view kChatOwnSay = " say,";
inline constexpr std::string_view kChatOwnShout = " shout,";
inline constexpr std::string_view kChatOwnOutOfCharacter = " say out of character,";
inline constexpr std::string_view kChatOwnAuction = " auction,";
inline constexpr std::string_view kChatOthersTellStart = " tells "; // then "CHANNEL:N,"
inline constexpr std::string_view kChatOwnTellStart = " tell ";     // then "CHANNEL:N,"
inline constexpr std::string_view kChatOwnToldStart = " told ";     // then "NAME,": a tell
inline constexpr char kChatChannelNumber = ':';                     // "General:2"
inline constexpr char kChatFormEnd = ',';
inline constexpr char kChatQuote = '\'';
static_assert(kChatOpening.size() == 2 && kChatOpening[0] == kBlank &&
              kChatOpening[1] == kChatQuote);
inline constexpr std::size_t kChatMostBlanksBeforeQuote = 2;

} // namespace log_markers
