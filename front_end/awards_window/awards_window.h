// View > Awards: a window of its own beside the main one that lists the awards
// of one night of the scan (who won each roll set's range, which item it was
// for, whether the winner took it, in words: award_columns.h), the last night
// unless another is chosen, all or those not looted yet, the newest in view
// while the list is at its end, sorted by a clicked column (with its arrow),
// a tie, an item taken by someone else and the raid's word against the roll
// in colour, a row's rules and rolls not counted in its tip; a line above the
// list says when the scan left out lines that Current Servers' Log Lines
// reads. Its commands copy the chosen rows (or all; for the raid chat the
// newest award) for a spreadsheet, the raid chat or Discord, post them to a
// Discord webhook, save them as CSV, keep the raid's characters list for the
// scans and correct an award (its item, its looter, its status, or remove
// it); the corrections are kept per log under %APPDATA%\Brindle and applied
// to every read of the log, and the last night read is kept there to be shown
// again at the next start. Modeless and resizable; its placement is kept.
//
// The main window holds it and its awards, which outlive the window: closing it
// destroys only the window, and opening it again shows the awards as they
// stand. The main window hands it what its scans report (StartScan, Show,
// ShowLeftOut) and carries its corrections to the scan that made the award
// (the corrector).
#pragma once

#include "awards_window/award_rows.h"
#include "discord/discord_flight.h"
#include "night/award.h"
#include "night/corrected_awards.h"
#include "settings/settings_store.h"
#include "win/modeless_keys.h"
#include "win/resizable_dialog.h"
#include "win/timer_throttle.h"
#include "writers/discord_queue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

#include <commctrl.h>

class CAwardsWindow : public CResizableDialog {
public:
    // The user's name for the item of the award nId of scan nScan, as bytes
    // of the log.
    using CCorrector = std::function<void(std::uint64_t nScan, std::int32_t nId, std::string item)>;

    CAwardsWindow(const CSettingsStore& settings, CCorrector corrector);

    // Opens the window beside the main window where the screen has room for
    // it, else where it was last, else over the main window; or brings it to
    // the front.
    void Open(HWND hMainWindow);
    // The main window goes: so does this one, which it does not own. A
    // followed log's night is kept as it stands.
    void Close();
    bool IsOpen() const { return m_hWnd != nullptr; }

    // The log whose awards come next, told before StartScan, and whether it
    // is followed (until EndScan): the title says so, and its kept
    // corrections are read, and kept again as the user makes more, in the
    // user's folder for Brindle (none kept without one).
    void ReadingLog(const std::filesystem::path& logPath, bool bFollowing);
    // Before any scan, at the program's start: the last night kept of the
    // log read last, as it was when its scan ended.
    void ShowKeptNight(const std::filesystem::path& logPath);
    // Scan nScan began: the awards shown go.
    void StartScan(std::uint64_t nScan);
    // Awards made or changed, oldest first.
    void Show(const std::vector<SAward>& awards);
    // The scan has ended: every row is in the list now, and its last night
    // is kept for the next start.
    void EndScan();
    // What the scan has left out so far of current servers' lines, said above
    // the list until the next scan; nothing left out says nothing.
    void ShowLeftOut(const SCurrentFormsLeftOut& leftOut);

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    // The list (awards_window.cpp), a virtual list view: it asks for the
    // cells of the rows it shows (LVN_GETDISPINFO) from m_rows.
    void MakeColumns();
    void FillList();
    void OnGetDispInfo(LVITEMW& item) const;
    // A row's tip: its rules and rolls not counted (AwardsWindowDetail).
    void OnGetInfoTip(NMLVGETINFOTIPW& tip) const;
    // Shows the rows of the span again, as far as the list shows them now.
    void RedrawRows(const SRowSpan& rows) const;
    // The nights' choice, the night shown and the row count, as the awards
    // that came since changed them.
    void ShowCountAndNights();
    // Tells the list how many rows there are now, if that changed. Under
    // Wine that costs some milliseconds, so while a scan brings new awards
    // the count (and the night shown) follows at most every kCountInterval
    // (m_countChanges); changed rows show at once.
    void ShowRowCount();
    void OnColumnClick(int nColumn);
    // Sorts the rows as m_sortColumn says; the chosen rows stay chosen.
    void SortRows();
    // Changes the rows as change does, with the same awards chosen after it
    // as before, wherever their rows went.
    void KeepingTheChoice(const std::function<void()>& change);
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw) const;
    bool OnListNotify(NMHDR& header, LRESULT& lResult);
    // The awards of the chosen rows, or of all rows when none is chosen, in
    // the list's order.
    std::vector<SAward> ChosenAwards() const;
    // The award of the focused row, else of the first chosen.
    const SAward* CurrentAward() const;
    void ShowNote(const std::wstring& strNote);
    // The note on an empty list, or none.
    void ShowEmptyNote();
    // The line above the list: shown with m_strLeftOut, hidden without.
    void ShowLeftOutLine();
    // While that line is hidden, the list takes its room.
    void OnLaidOut() const override;

    // The window (awards_window.cpp).
    // Shows it beside the main window at its kept size, or at its first;
    // false where neither side has room, or where it was left maximised.
    bool OpenBeside(HWND hMainWindow, const std::optional<SWindowPlacement>& stored);
    // The columns scale as the controls do.
    void OnRescale(UINT nOldDpi, UINT nNewDpi) override;
    void OnDestroy();

    // The commands (awards_window_commands.cpp).
    bool OnCommand(int nID);
    void OnCopy();
    void OnCopyForRaidChat();
    void OnCopyForDiscord();
    void OnSaveAs();
    void OnCorrectItem();
    // The raid's characters list, kept with the settings for the next scan.
    void OnCharacters();
    // Puts the lines on the clipboard, CR LF between; says so in the note.
    void CopyLines(const std::vector<std::string>& lines, const std::wstring& strWhat);

    // Posting to Discord (awards_window_discord.cpp).
    static constexpr UINT kMsgDiscordLanded = WM_APP + 0x1500; // the flight's notice
    bool OnDiscordCommand(int nID);
    void OnPostToDiscord();
    void OnPostEachAward();
    // Asks for the webhook's address; false when none is kept after.
    bool OnDiscordWebhook();
    // The flight's batch has landed: what it sent leaves the queue.
    void OnDiscordLanded();
    // With Post Each Award, queues the awards as they stand now (an award
    // made and changed in one batch goes once) and posts them.
    void OfferEachAward(const std::vector<SAward>& awards);
    // Sends what is queued, unless a batch is out or no webhook is kept.
    void PostDiscordQueue();

    // The choice of rows (awards_window_night.cpp).
    // The night shown: the chosen one, else the last.
    std::int32_t ShownNight() const;
    // The rows that the night and Not looted yet only choose, if they changed.
    void FilterRows();
    // The choice of night, for each night there is.
    void ShowNights();
    void OnNightChosen();
    // The title: the log, the night's date, and whether the log is followed.
    void ShowTitle();
    void ShowSortArrow();
    // Whether the list shows its last row; then the newest award is kept in
    // view.
    bool ListAtEnd() const;
    void ShowNewest();

    // The corrections (awards_window_corrections.cpp).
    bool OnCorrectionCommand(int nID);
    void OnRemove();
    void OnSetLooter();
    void OnSetStatus(EAwardStatus status);
    // The rows' menu, at the pointer or, from the keyboard, at the focused row.
    void OnContextMenu(LPARAM lParam);
    // The awards of the chosen rows only, in the list's order.
    std::vector<SAward> ChosenRowsOnly() const;
    // The user's correction of an award: shown at once and kept.
    void Correct(const SAwardCorrection& correction);
    // The rows as the corrected awards changed; the rows that show something
    // else now.
    SRowSpan ShowChange(SCorrectedChange change);
    // The same, in the list too (awards_window.cpp), the chosen rows kept.
    void ShowCorrected(SCorrectedChange change);
    // The kept names of items go to the scan's award book, each once a scan.
    void NameItems();
    // Whose corrections are kept where, and read.
    void KeepFor(const std::filesystem::path& logPath);
    void KeepCorrections();
    // Its last night kept for the next start: as a scan ends, while a follow
    // brings awards (at most every kKeepNightInterval, m_nightKeeping), and
    // as the program ends during a follow.
    void KeepNight();
    // While following: the night kept now, or by m_nightKeeping's timer.
    void KeepFollowedNight();
    // A kept file was damaged: said once in the note.
    void TellSetAside(const std::filesystem::path& aside);

    const CSettingsStore& m_settings;
    CCorrector m_corrector;
    CAwardRows m_rows;                     // the scan's awards in the list's order, as corrected
    CCorrectedAwards m_corrected;          // the scan's awards and the log's corrections
    std::filesystem::path m_keptFolder;    // where corrections are kept; empty for nowhere
    std::filesystem::path m_keptFile;      // the log's corrections; empty before a log
    std::filesystem::path m_keptNightFile; // the log's last night
    std::wstring m_strKeptNote;            // said once: the kept file was damaged
    std::set<std::int32_t> m_named;        // awards whose kept item went to the scan
    std::wstring m_strLogName;             // of the log read; empty before any
    bool m_bFollowing = false;             // while the log is followed
    std::int32_t m_nChosenNight = 0;       // 0: the last night, whichever it is
    std::int32_t m_nNightsListed = 0;      // in the choice of night
    std::string m_strNightDate;            // of the night shown: "Fri Mar 20 2026"
    std::int32_t m_nNewestShown = 0;       // the newest award the list was kept at
    std::uint64_t m_nScan = 0;             // whose awards are shown; 0 before any scan
    std::wstring m_strLeftOut;             // the scan's line above the list; empty for none
    std::optional<std::size_t> m_sortColumn;
    std::optional<std::size_t> m_arrowColumn; // the column whose heading shows the arrow
    bool m_bSortDescending = false;
    // Copy for Discord copies one message a click: the messages being copied
    // and the next one's place; new awards or another choice start again.
    std::vector<std::string> m_discordMessages;
    std::size_t m_nNextDiscordMessage = 0;
    // Rows for Discord not yet posted, and the one batch on its way.
    CDiscordQueue m_discordQueue;
    CDiscordFlight m_discordFlight;
    bool m_bPostEachAward = false; // each award as it is made or changes
    CModelessKeys m_keys;
    CTimerThrottle m_countChanges;
    CTimerThrottle m_nightKeeping;
};
