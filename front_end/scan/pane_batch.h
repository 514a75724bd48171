// The reports of one pane that the worker has not handed to the window yet,
// with their text as the pane shows it. Each hand-over is one message to the UI thread and one insert into the
// pane. Under Wine an insert costs some 40 µs a line plus a
// few milliseconds that grow with what the pane already holds (the control
// measures its whole text again), so the worker gathers lines and hands them
// over in batches: at most kMaxLines at a time, which keeps one insert under
// about 50 ms and the window answering within 100 ms; at the latest kMaxDelay
// after the pane's last hand-over; and whenever the scan needs the pane
// complete.
#pragma once

#include "night/reports.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reports of one pane as one hand-over brings them to the window: the text
// it shows, and the reports themselves, which the window keeps for Save.
struct SPaneLines {
    std::wstring m_text{}; // as the pane shows them, each line with CR LF
    std::vector<SRollSetReport> m_rollSets{}; // the roll pane's
    std::vector<SLootRecord> m_loot{};        // the loot pane's
};

class CPaneBatch {
public:
    using CClock = std::chrono::steady_clock;
    static constexpr std::size_t kMaxLines = 800;
    static constexpr std::chrono::milliseconds kMaxDelay{100};

    // Adds pane text: whole lines as the log's bytes, each with CR LF.
    void AddText(std::string_view paneText);
    // Adds a report and its pane text.
    void Add(std::string_view paneText, SRollSetReport report);
    void Add(std::string_view paneText, SLootRecord record);
    bool Empty() const { return m_nLines == 0; }
    bool Due(CClock::time_point now) const;
    // The gathered lines, whole and in order; the batch starts again empty.
    SPaneLines Take(CClock::time_point now);

private:
    SPaneLines m_lines;
    std::size_t m_nLines = 0;
    CClock::time_point m_lastHandOver{}; // long ago: the first line goes at once
};
