/*
 * Splits each log line into stamp and text, and lets the opening of the text decide whether it
 * closes the set or is a roll, a chat line or a hand-out. Chat and hand-outs go straight to the
 * book; a roll goes there at once and is also kept in m_rolls, which is handed over whole when the
 * set closes. The book answers through OnAward, where a newer report replaces the older one with
 * the same id. Lines must come in log order, and End must follow the last, or an open set stays
 * unclosed.
 */
#include "award_driver.h"

#include "recognition/chat_line.h"
#include "recognition/current_loot.h"
#include "recognition/time_stamp.h"

#include <cstdio>

namespace {

constexpr std::string_view kDie = "**A Magic Die is rolled by ";
constexpr std::string_view kResult = "It could have been any number from ";
constexpr std::string_view kSeparator = "----------------";

// "It could have been any number from L to H, but this time it turned up a R"
// with or without its full stop.
bool ReadResult(std::string_view text, SRollRecord& roll) {
    // sscanf needs a terminating null, which a view into a longer line does not have.
    const std::string copy(text);
    return std::sscanf(copy.c_str(),
                       "It could have been any number from %d to %d, but this time it turned up "
                       "a %d",
                       &roll.m_nLow, &roll.m_nHigh, &roll.m_nResult) == 3;
}

} // namespace

void CAwardDriver::Feed(std::string_view line) {
    if (line.size() <= kTimeStampLength + 1) {
        return;
    }
    const std::optional<std::int64_t> stamp = LineStampSeconds(line);
    const std::string_view stampText = line.substr(0, kTimeStampLength);
    const std::string_view text = line.substr(kTimeStampLength + 1);
    m_nLastStamp = stamp;
    if (text.starts_with(kSeparator)) {
        CloseSet();
        return;
    }
    SRollRecord roll;
    bool bRoll = false;
    if (text.starts_with(kDie)) {
        const std::string_view rest = text.substr(kDie.size());
        const std::size_t nameEnd = rest.find('.');
        m_strAnnounced = rest.substr(0, nameEnd);
        const std::size_t result = rest.find(kResult);
        bRoll = result != std::string_view::npos && ReadResult(rest.substr(result), roll);
    } else if (text.starts_with("**" + std::string(kResult))) {
        bRoll = ReadResult(text.substr(2), roll);
    } else if (const std::optional<SChatLine> chat = CutChatLine(text)) {
        m_book.OnChat(*chat, stamp);
    } else if (const std::optional<SLootRecord> loot = CutCurrentLoot(text)) {
        m_book.OnHandOut(*loot, stamp);
    }
    if (bRoll) {
        roll.m_strName = m_strAnnounced;
        if (m_rolls.empty()) {
            m_strHeader = stampText;
        }
        m_rolls.push_back(roll);
        m_book.OnRoll(roll, stamp);
    }
}

void CAwardDriver::End() {
    CloseSet();
}

void CAwardDriver::CloseSet() {
    // A separator with no rolls since the last one closes nothing, so the book gets no empty set.
    if (!m_rolls.empty()) {
        m_book.OnSetClosed(m_strHeader, m_rolls, m_nLastStamp);
    }
    m_rolls.clear();
}

void CAwardDriver::OnAward(const SAward& award) {
    ++m_nReports;
    // Ids start at 1, so id 3 needs three slots and goes into slot 2.
    if (static_cast<std::size_t>(award.m_nId) > m_awards.size()) {
        m_awards.resize(award.m_nId);
    }
    m_awards[award.m_nId - 1] = award;
}
