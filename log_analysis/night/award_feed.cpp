#include "award_feed.h"

#include "recognition/chat_line.h"
#include "recognition/current_loot.h"
#include "recognition/log_markers.h"
#include "recognition/time_stamp.h"

namespace lm = log_markers;

void CAwardFeed::ReadLine(std::string_view line) {
    if (!line.starts_with(lm::kTimeStampStart)) {
        return;
    }
    const std::size_t stampEnd = line.find(lm::kTimeStampEnd);
    if (stampEnd == std::string_view::npos) {
        return;
    }
    std::string_view text = line.substr(stampEnd + 1);
    if (!text.starts_with(lm::kTextStart)) {
        return;
    }
    text.remove_prefix(lm::kTextStart.size());
    const std::optional<std::int64_t> stamp = LineStampSeconds(line);
    if (stamp) {
        m_lastStamp = stamp;
    }
    if (const std::optional<SChatLine> chat = CutChatLine(text)) {
        m_book.OnChat(*chat, stamp);
    } else if (const std::optional<SLootRecord> handOut = CutCurrentLoot(text)) {
        if (!m_winEcho.IsEcho(*handOut, stamp)) {
            m_book.OnHandOut(*handOut, stamp);
        }
    }
}

void CAwardFeed::OnRoll(const SRollRecord& roll, std::optional<std::int64_t> rollStamp) {
    if (rollStamp) {
        m_lastStamp = rollStamp;
    }
    m_book.OnRoll(roll, rollStamp);
}

void CAwardFeed::OnSetClosed(const SClosedRollSet& closed) {
    m_book.OnSetClosed(closed.m_strHeader, closed.m_rolls, m_lastStamp);
}
