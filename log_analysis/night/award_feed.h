// What the award book reads of a scan, beside the panes: every line's chat
// and hand-outs, read strictly (the text right after the stamp, as current
// servers write it) whatever forms the panes read, with the win's own loot
// line taken as the win it echoes; and the panes' own rolls and closed sets.
// The log's clock is the last readable stamp of a line with a marker (a /who
// line, a roll, a hand-out), which dates a set's close.
#pragma once

#include "night/award_book.h"
#include "night/roll_set_builder.h"
#include "recognition/win_echo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CAwardFeed {
public:
    CAwardFeed(CAwardSink& sink, bool bFirstRollOnly) : m_book(sink, bFirstRollOnly) {}

    // A line that holds a marker, before the panes' reading of it: chat, a
    // hand-out, or a line whose stamp dates a close (a /who line, a roll).
    void ReadLine(std::string_view line);
    // A line without a marker: chat, or nothing for the awards.
    void ReadChat(std::string_view line);
    // A roll joined an open set.
    void OnRoll(std::optional<std::int64_t> rollStamp);
    // A set closed, on the log's clock as it stands.
    void OnSetClosed(const SClosedRollSet& closed);
    // The user's name for an award's item.
    void CorrectItem(std::int32_t nId, std::string item) {
        m_book.CorrectItem(nId, std::move(item));
    }

private:
    // The text after the line's stamp and blank, or none.
    static std::optional<std::string_view> TextAfterStamp(std::string_view line);
    void OnChat(std::string_view line, std::string_view text);

    CAwardBook m_book;
    CWinEcho m_winEcho;
    std::optional<std::int64_t> m_lastStamp;
};
