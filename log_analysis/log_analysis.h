// The portable core of Brindle: what a front end needs to run a scan of an
// EverQuest log. Text is bytes: each byte of the log is one character with the
// byte's value, held in std::string.
#pragma once

#include "time_stamp.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Control numbers of the two report panes, shared with the window's resources.
inline constexpr int kRollPaneId = 1004; // the "/random" pane
inline constexpr int kLootPaneId = 1003; // the "looted" pane

// One /random roll as the log reports it.
struct SRollRecord {
    std::string m_strName;
    std::int32_t m_nResult = 0;
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    double m_dExtra = 0.0;     // always zero; kept for record compatibility
    std::int32_t m_nExtra = 0; // always zero; kept for record compatibility
};

// The rolls collected since the last report, in log order.
using CRollSet = std::vector<SRollRecord>;

// One "looted" message.
struct SLootRecord {
    std::string m_strLooter;
    std::string m_strItem;
    double m_dExtra = 0.0;
    std::int32_t m_nExtra = 0;
};

// What the recogniser carries from one line to the next during a scan.
struct SParseState {
    CRollSet m_rollSet;
    std::string m_strRollSetHeader;  // time stamp of the set's first die announcement
    std::string m_strCurrentRoller; // name from the most recent die announcement
};

// The owner of a scan: a window, the console, or a test. The worker reads the
// inputs once, polls the flags, and reaches the owner's output only through the
// operations below, all called on the worker's thread.
class CScanHost {
public:
    virtual ~CScanHost() = default;

    // Scan inputs; they do not change while a scan runs.
    std::filesystem::path m_strLogPath;
    std::int32_t m_nReadAll = 1;    // 0: read only the last m_nReadSize megabytes
    std::uint32_t m_nReadSize = 0;  // megabytes of 1,000,000 bytes
    // When set, reading starts at the first line stamped at this time or later
    // (see since_search.h), and the two inputs above are not used.
    std::optional<SSinceTime> m_since;
    // Also take the one-line roll of current servers, announcement and result
    // in one line, as a roll; otherwise it is a die announcement only.
    bool m_bOneLineRolls = false;

    // Written by the owner's thread, read by the worker.
    std::atomic<std::int32_t> m_bCancel{0};
    std::atomic<std::int32_t> m_bClosing{0};
    // Non-null while a scan runs; the worker nulls it as its very last access.
    std::atomic<const void*> m_pScanThread{nullptr};

    virtual void ClearPanes() = 0;                // roll pane first, then loot pane
    virtual void SetProgressPos(std::int32_t nPercent) = 0;
    virtual void RestoreReadCaption() = 0;        // the Read button's idle caption
    virtual void EnableInputs(std::int32_t bEnable) = 0;
    // Appends strLine and CR LF to the pane; does nothing once m_bClosing is set.
    virtual void AppendToPane(int nID, std::string strLine) = 0;
    // The log could not be opened or read. A window passes this in silence;
    // the console reports it.
    virtual void OnReadError(const std::error_code& /*error*/) {}

    // A roll set has closed, or a loot message was read. The panes get the
    // report writers' text; a host that wants the records overrides these.
    virtual void OnRollSet(std::string strHeader, const CRollSet& rollSet);
    virtual void OnLoot(SLootRecord record);
};

// Line recognition: classifies one line (without its terminator) and updates
// the parse state, reporting through the owner.
void ParseLogLine(CScanHost& owner, std::string_view line, SParseState& state);

// Reports the open roll set, if it holds any roll, and starts a new one.
void FlushRollSet(CScanHost& owner, SParseState& state);

// Writes one ranked block for the set into the roll pane.
void ReportRollSet(CScanHost& owner, std::string strHeader, const CRollSet& rollSet);

// Writes one line for the loot record into the loot pane.
void ReportLoot(CScanHost& owner, SLootRecord record);

// Runs one whole scan of owner.m_strLogPath on the calling thread; returns 0.
unsigned ScanLogThread(CScanHost& owner);
