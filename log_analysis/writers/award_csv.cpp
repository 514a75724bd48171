/*
 * Writes the head and the rows of the awards file separately, so that a caller puts the head out
 * once and then adds a row for each award. The order of fields in AwardCsvRow must stay that of
 * the names in kHead.
 */
#include "award_csv.h"

#include "writers/award_cells.h"
#include "writers/csv_field.h"

namespace {

constexpr std::string_view kHead = "\xEF\xBB\xBF"
                                   "id,set,item,named_by,low,high,winners,roll,runner_up,"
                                   "runner_up_roll,status,looted_by\r\n";

} // namespace

std::string_view AwardCsvHead() {
    return kHead;
}

std::string AwardCsvRow(const SAward& award) {
    // The set's stamp keeps its brackets here, unlike in AwardCells. Without a runner-up both of
    // its columns are written empty, so that every row has twelve fields.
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
                                  award.m_strLootedBy};
    std::string row;
    for (std::size_t k = 0; k < std::size(fields); ++k) {
        if (k > 0) {
            row += ',';
        }
        // Each field goes through AppendCsvField because its text may hold a comma itself, as tied
        // winners do.
        AppendCsvField(row, fields[k]);
    }
    return row + "\r\n";
}
