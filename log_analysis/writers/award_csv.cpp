/*
 * Writes an award as one CSV row under a fixed header. The row is built as an array of texts in
 * the header's column order, and one loop then joins them, so quoting is left to AppendCsvField in
 * a single place. Lists inside an award (winners, flags, rolls not counted) are first flattened to
 * one text each, so that the number of columns stays the same for every award.
 */
#include "award_csv.h"

#include "night/award.h"
#include "writers/award_cells.h"
#include "writers/csv_field.h"

namespace {

// The three leading bytes are the UTF-8 byte-order mark, by which a spreadsheet recognizes the
// encoding. They belong at the very start of a file, so the head is written once, before the rows.
// The names must keep the order of the fields in AwardCsvRow.
constexpr std::string_view kHead = "\xEF\xBB\xBF"
                                   "id,set,item,named_by,low,high,winners,roll,runner_up,"
                                   "runner_up_roll,status,looted_by,looted_for,confirmed,night,"
                                   "wins_tonight,copy,copies,lowest_wins,settled_by,tier,"
                                   "declared,flags,not_counted\r\n";

std::string_view Bool(bool bValue) {
    return bValue ? "true" : "false";
}

// "declared_not_roll_winner;looter_not_declared".
std::string FlagsCell(const SAward& award) {
    std::string cell;
    for (const EAwardFlag flag : AwardFlags(award)) {
        // The separator goes before every entry but the first, told by the cell still being empty;
        // an award without flags gives an empty cell.
        cell.append(cell.empty() ? "" : ";").append(AwardFlagName(flag));
    }
    return cell;
}

// "Tashen 480 0-500 lower_tier; Nasti 3000 0-3333 wrong_range".
std::string NotCountedCell(const SAward& award) {
    std::string cell;
    for (const SNotCounted& roll : award.m_notCounted) {
        // Entries are parted by a semicolon because a blank already parts the name, roll, range
        // and reason within one.
        cell.append(cell.empty() ? "" : "; ").append(roll.m_strName).append(" ");
        cell.append(std::to_string(roll.m_nRoll)).append(" ").append(std::to_string(roll.m_nLow));
        cell.append("-").append(std::to_string(roll.m_nHigh)).append(" ");
        cell.append(NotCountedName(roll.m_why));
    }
    return cell;
}

} // namespace

std::string_view AwardCsvHead() {
    return kHead;
}

std::string AwardCsvRow(const SAward& award) {
    // Nothing ties a field to its column but its place here: a new one needs its name at the same
    // place in kHead, or the columns after it shift under wrong headings.
    const std::string fields[] = {std::to_string(award.m_nId),
                                  award.m_strSet,
                                  award.m_strItem,
                                  std::string(AwardNamedByName(award.m_namedBy)),
                                  std::to_string(award.m_nLow),
                                  std::to_string(award.m_nHigh),
                                  JoinedWinners(award),
                                  std::to_string(award.m_nRoll),
                                  award.m_runnerUp ? award.m_runnerUp->m_strName : std::string(),
                                  award.m_runnerUp ? std::to_string(award.m_runnerUp->m_nRoll)
                                                   : std::string(),
                                  std::string(AwardStatusName(award.m_status)),
                                  award.m_strLootedBy,
                                  award.m_strLootedFor,
                                  std::string(Bool(award.m_bConfirmed)),
                                  std::to_string(award.m_nNight),
                                  std::to_string(award.m_nWinsTonight),
                                  std::to_string(award.m_nCopy),
                                  std::to_string(award.m_nCopies),
                                  std::string(Bool(award.m_bLowestWins)),
                                  award.m_bSettledByReroll ? "reroll" : "",
                                  award.m_strTier,
                                  award.m_strDeclared,
                                  FlagsCell(award),
                                  NotCountedCell(award)};
    std::string row;
    for (std::size_t k = 0; k < std::size(fields); ++k) {
        if (k > 0) {
            row += ',';
        }
        // Tied winners are joined with ", ", so a field may itself hold the comma that separates
        // columns; appending it to the row directly would split it in two.
        AppendCsvField(row, fields[k]);
    }
    return row + "\r\n";
}
