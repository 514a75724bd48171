/*
 * Turns one award into what the Awards window shows for it: a text for each column, a tooltip and
 * a row mark. The cells start from those AwardCells builds for the table; the item, declared
 * winner, status and wins are then filled in from the award itself, and the time is shortened when
 * a night's date is given. No state is kept between calls, so a row's text can be built afresh
 * whenever the list asks for it.
 */
#include "awards_window/award_columns.h"

#include "writers/award_cells.h"
#include "writers/award_rules_text.h"

#include <algorithm>
#include <vector>

namespace {

// The order must follow EAwardColumn, because headings and cells are paired by index. Too few
// entries would still compile and leave the last headings empty.
constexpr std::array<std::string_view, kAwardsWindowColumnCount> kHeadings = {
    "Time",      "Item",      "Range",    "Winner", "Roll",
    "Runner-up", "Looted By", "Declared", "Status", "Wins Tonight"};

// "[Fri Mar 20 21:10:05 2026]": where the stamp's parts lie.
constexpr std::size_t kStampLength = 26;
constexpr std::size_t kMonthDayEnd = 11; // "[Fri Mar 20"
constexpr std::size_t kTimeAt = 12;
constexpr std::size_t kTimeLength = 8;
constexpr std::size_t kYearAt = 21;
constexpr std::size_t kYearLength = 4;

// The length is tested first, so that the fixed positions read after it lie within the text. Only
// the punctuation is checked, not the names and digits between.
bool IsStamp(std::string_view stamp) {
    return stamp.size() == kStampLength && stamp.front() == '[' && stamp.back() == ']' &&
           stamp[kMonthDayEnd] == ' ' && stamp[kYearAt - 1] == ' ' && stamp[kTimeAt + 2] == ':';
}

// The table's cells that the window shows as they are: every one before its
// Status, which is the table's last.
constexpr std::size_t kTableCellsShown = kAwardColumnCount - 1;
static_assert(kAwardStatus == kTableCellsShown + 1 && kAwardDeclared == kTableCellsShown,
              "the window's columns are the table's up to Looted By, then Declared and Status");

std::string ItemText(const SAward& award) {
    std::string text = award.m_strItem;
    // Puts a space only between parts: an award without an item's name, the first of two copies,
    // reads "(1 of 2)" with no space before it.
    const auto startPart = [&text] {
        if (!text.empty()) {
            text += ' ';
        }
    };
    if (!award.m_strTier.empty()) {
        startPart();
        text.append("(tier ").append(award.m_strTier).append(")");
    }
    if (award.m_nCopies > 1) {
        startPart();
        text.append("(")
            .append(std::to_string(award.m_nCopy))
            .append(" of ")
            .append(std::to_string(award.m_nCopies))
            .append(")");
    }
    // All the other calls share one bracket: the first opens it, later ones follow a comma, and it
    // is closed after the loop.
    for (std::size_t i = 0; i < award.m_otherCalls.size(); ++i) {
        if (i == 0) {
            startPart();
        }
        const SOtherCall& call = award.m_otherCalls[i];
        text.append(i == 0 ? "(also called: " : ", ")
            .append(call.m_strItem)
            .append(" by ")
            .append(call.m_strBy);
    }
    if (!award.m_otherCalls.empty()) {
        text += ')';
    }
    return text;
}

std::string StatusText(const SAward& award) {
    std::string text(AwardStatusWords(award.m_status));
    // The marks are gathered before any is written, as the first opens the bracket and the rest
    // need commas: both together give "Looted (re-roll, unconfirmed)".
    std::vector<std::string_view> marks;
    if (award.m_bSettledByReroll) {
        marks.push_back("re-roll");
    }
    if (!award.m_bConfirmed) {
        marks.push_back("unconfirmed");
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        text.append(i == 0 ? " (" : ", ").append(marks[i]);
    }
    if (!marks.empty()) {
        text += ")";
    }
    for (const EAwardFlag flag : AwardFlags(award)) {
        text.append(" - ").append(AwardFlagWords(flag));
    }
    if (award.m_bTypedRollLeftOut) {
        text += " - a roll typed into chat was left out";
    }
    return text;
}

} // namespace

const std::array<std::string_view, kAwardsWindowColumnCount>& AwardsWindowHeadings() {
    return kHeadings;
}

std::string_view AwardStatusWords(EAwardStatus status) {
    switch (status) {
    case EAwardStatus::Looted:
        return "Looted";
    case EAwardStatus::LootedByOther:
        return "Looted by another";
    case EAwardStatus::NotLooted:
        return "Not looted yet";
    case EAwardStatus::Tie:
        return "Tie: roll again";
    case EAwardStatus::Unnamed:
        return "No item named";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string AwardDate(const SAward& award) {
    const std::string_view stamp = award.m_strSet;
    if (!IsStamp(stamp)) {
        return {};
    }
    // Ten characters from index 1, then four from index 21: "[Fri Mar 20 21:10:05 2026]" gives
    // "Fri Mar 20 2026".
    return std::string(stamp.substr(1, kMonthDayEnd - 1))
        .append(" ")
        .append(stamp.substr(kYearAt, kYearLength));
}

CAwardsWindowCells AwardsWindowCells(const SAward& award, std::string_view nightDate) {
    CAwardCells table = AwardCells(award);
    CAwardsWindowCells cells;
    // Fills Time to Looted By; the static_assert above keeps the two column orders in step here.
    // The item moved in is replaced below.
    std::move(table.begin(), table.begin() + kTableCellsShown, cells.begin());
    if (!nightDate.empty() && IsStamp(award.m_strSet)) {
        const std::string_view stamp = award.m_strSet;
        // On another date the 19 characters from index 1 are taken, which is the stamp without its
        // bracket and year.
        cells[kAwardTime] = AwardDate(award) == nightDate
                                ? std::string(stamp.substr(kTimeAt, kTimeLength))
                                : std::string(stamp.substr(1, kTimeAt + kTimeLength - 1));
    }
    cells[kAwardItem] = ItemText(award);
    cells[kAwardDeclared] = award.m_strDeclared;
    cells[kAwardStatus] = StatusText(award);
    if (award.m_nWinsTonight > 0) {
        cells[kAwardWinsTonight] = std::to_string(award.m_nWinsTonight);
    }
    return cells;
}

std::string AwardsWindowDetail(const SAward& award) {
    std::string detail;
    for (const std::string& line : {AwardRulesText(award), AwardNotCountedText(award)}) {
        if (!line.empty()) {
            // The line break goes before a second line only, so a single line stands without one.
            detail.append(detail.empty() ? "" : "\r\n").append(line);
        }
    }
    return detail;
}

EAwardRowMark AwardRowMark(const SAward& award) {
    // The status decides before the flags do, so a tie that also has flags is still marked as a
    // tie.
    if (award.m_status == EAwardStatus::Tie) {
        return EAwardRowMark::Tie;
    }
    if (award.m_status == EAwardStatus::LootedByOther) {
        return EAwardRowMark::LootedByOther;
    }
    return AwardFlags(award).empty() ? EAwardRowMark::None : EAwardRowMark::Flagged;
}
