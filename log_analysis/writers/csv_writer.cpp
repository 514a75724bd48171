/*
 * Builds the results table's CSV text: the header row, the rows of a roll set and the row of a
 * loot message. RollSetRows and LootRow fill an SRowFields by name and leave the rest empty;
 * AppendRow then writes the fields in column order through AppendCsvField. The order stands both
 * in kHead and in AppendRow's array, and the two must agree. Nothing is kept between calls.
 */
#include "csv_writer.h"

#include "csv_field.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace {

// The byte-order mark belongs at the very start of the output, so this text goes out once, before
// any row.
constexpr std::string_view kHead = "\xEF\xBB\xBF"
                                   "kind,set,rank,name,result,low,high,marks,item,looter,count,"
                                   "source,how\r\n";

// The columns a row fills; the others stay empty.
struct SRowFields {
    // The view members borrow from the report or record and must not outlive it; the string
    // members own text that is made for the row, such as numbers.
    std::string_view m_strKind{};
    std::string_view m_strSet{};
    std::string m_strRank{};
    std::string_view m_strName{};
    std::string m_strResult{};
    std::string m_strLow{};
    std::string m_strHigh{};
    std::string m_strMarks{};
    std::string_view m_strItem{};
    std::string_view m_strLooter{};
    std::string m_strCount{};
    std::string_view m_strSource{};
    std::string_view m_strHow{};
};

std::string Number(std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters. to_chars writes no terminating zero, so
    // the string is built up to result.ptr.
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return std::string(digits, result.ptr);
}

void AppendRow(std::string& rows, const SRowFields& fields) {
    const std::string_view columns[] = {fields.m_strKind,   fields.m_strSet,    fields.m_strRank,
                                        fields.m_strName,   fields.m_strResult, fields.m_strLow,
                                        fields.m_strHigh,   fields.m_strMarks,  fields.m_strItem,
                                        fields.m_strLooter, fields.m_strCount,  fields.m_strSource,
                                        fields.m_strHow};
    bool bFirst = true;
    for (const std::string_view column : columns) {
        // The comma goes before each column but the first, so empty columns still keep their place
        // and a row has 12 separators.
        if (!bFirst) {
            rows += ',';
        }
        bFirst = false;
        AppendCsvField(rows, column);
    }
    rows += "\r\n";
}

std::string Marks(const SRankedRoll& ranked, bool bOpen) {
    std::string marks;
    for (const auto& [bMarked, word] :
         {std::pair{ranked.m_bRepeat, "repeat"}, std::pair{ranked.m_bTie, "tie"},
          std::pair{bOpen, "open"}}) {
        // Words keep the list's order: a repeated roll in an open set gives "repeat open", and a
        // roll with no mark gives an empty field.
        if (bMarked) {
            marks += marks.empty() ? "" : " ";
            marks += word;
        }
    }
    return marks;
}

} // namespace

std::string_view ResultsTableHead() {
    return kHead;
}

std::string RollSetRows(const SRollSetReport& report) {
    std::string rows;
    for (const SRollBlock& block : report.m_blocks) {
        for (const SRankedRoll& ranked : block.m_rolls) {
            const SRollRecord& roll = ranked.m_roll;
            // The strings made by Number and Marks live in the temporary SRowFields until
            // AppendRow returns, long enough for its views.
            AppendRow(rows, {.m_strKind = "roll",
                             .m_strSet = report.m_strHeader,
                             .m_strRank = Number(ranked.m_nPlace),
                             .m_strName = roll.m_strName,
                             .m_strResult = Number(roll.m_nResult),
                             .m_strLow = Number(roll.m_nLow),
                             .m_strHigh = Number(roll.m_nHigh),
                             .m_strMarks = Marks(ranked, report.m_bOpen)});
        }
    }
    return rows;
}

std::string LootRow(const SLootRecord& record, bool bCurrentForms) {
    SRowFields fields{
        .m_strKind = "loot", .m_strItem = record.m_strItem, .m_strLooter = record.m_strLooter};
    if (bCurrentForms) {
        fields.m_strCount = Number(record.m_nCount);
        fields.m_strSource = record.m_strSource;
        fields.m_strHow = LootHowName(record.m_how);
        // For other kinds of loot the result stays empty, so that m_nRoll is not shown as a roll.
        if (IsRollWin(record.m_how)) {
            fields.m_strResult = Number(record.m_nRoll);
        }
    }
    std::string row;
    AppendRow(row, fields);
    return row;
}
