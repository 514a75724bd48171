// Feeds an award book from log lines as the scan will: chat and hand-out lines
// cut strictly after the stamp, rolls (one-line and two-line), and a /who
// separator or the end closing the open set. Keeps each award's last report.
#pragma once

#include "night/award_book.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CAwardDriver : public CAwardSink {
public:
    explicit CAwardDriver(bool bFirstRollOnly = false) : m_book(*this, bFirstRollOnly) {}

    void Feed(std::string_view line);
    // The end of the scan: the open set closes at the last stamp read.
    void End();

    void OnAward(const SAward& award) override;

    CAwardBook m_book;
    std::vector<SAward> m_awards; // the last report of each id, by id
    std::int32_t m_nReports = 0;

private:
    void CloseSet();

    std::string m_strHeader;
    CRollSet m_rolls;
    std::string m_strAnnounced; // a two-line roll's name, until its result line
    std::optional<std::int64_t> m_nLastStamp;
};
