/*
 * Sorts log lines into chat and hand-outs for the award book and dates each close with the last
 * stamp it could read. Only ReadLine and OnRoll move that stamp; ReadChat leaves it alone. The
 * book numbers events as they arrive, so calls must follow the log's order.
 */
#include "award_feed.h"

#include "recognition/chat_line.h"
#include "recognition/current_loot.h"
#include "recognition/log_markers.h"
#include "recognition/time_stamp.h"

namespace lm = log_markers;

std::optional<std::string_view> CAwardFeed::TextAfterStamp(std::string_view line) {
    const std::size_t stampEnd = line.find(lm::kTimeStampEnd);
    if (!line.starts_with(lm::kTimeStampStart) || stampEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view text = line.substr(stampEnd + 1);
    if (!text.starts_with(lm::kTextStart)) {
        return std::nullopt;
    }
    text.remove_prefix(lm::kTextStart.size());
    return text;
}

void CAwardFeed::ReadLine(std::string_view line) {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    if (!text) {
        return;
    }
    const std::optional<std::int64_t> stamp = LineStampSeconds(line);
    // An unreadable stamp leaves the earlier one in force.
    if (stamp) {
        m_lastStamp = stamp;
    }
    if (const std::optional<SLootRecord> handOut = CutCurrentLoot(*text)) {
        // An echo is dropped here and not tried as chat, so the book does not get it as a second
        // hand-out.
        if (!m_winEcho.IsEcho(*handOut, stamp)) {
            m_book.OnHandOut(*handOut, stamp);
        }
    } else {
        OnChat(line, *text);
    }
}

void CAwardFeed::ReadChat(std::string_view line) {
    // Most lines are no chat: a message is quoted.
    if (line.find(lm::kChatQuote) == std::string_view::npos) {
        return;
    }
    if (const std::optional<std::string_view> text = TextAfterStamp(line)) {
        OnChat(line, *text);
    }
}

void CAwardFeed::OnChat(std::string_view line, std::string_view text) {
    if (const std::optional<SChatLine> chat = CutChatLine(text)) {
        m_book.OnChat(*chat, LineStampSeconds(line));
    }
}

void CAwardFeed::OnRoll(std::optional<std::int64_t> rollStamp) {
    if (rollStamp) {
        m_lastStamp = rollStamp;
    }
    m_book.OnRoll();
}

void CAwardFeed::OnSetClosed(const SClosedRollSet& closed) {
    // If no stamp was readable so far, the close has none, and Fits then lets no hand-out name the
    // set's awards.
    m_book.OnSetClosed(closed.m_strHeader, closed.m_rolls, m_lastStamp);
}
