#include "loot_item.h"

#include "log_markers.h"
#include "text_ops.h"

#include <string>

namespace lm = log_markers;

namespace {

// "1,000" or "12,345,678": one to three digits, then groups of three.
bool IsGroupedByThousands(std::string_view digits) {
    const std::size_t first = digits.find(lm::kThousandsSeparator);
    if (first == std::string_view::npos) {
        return true;
    }
    if (first == 0 || first > 3) {
        return false;
    }
    for (std::size_t comma = first; comma != std::string_view::npos;) {
        const std::size_t next = digits.find(lm::kThousandsSeparator, comma + 1);
        const std::size_t groupEnd = next == std::string_view::npos ? digits.size() : next;
        if (groupEnd - comma - 1 != 3) {
            return false;
        }
        comma = next;
    }
    return true;
}

// Digits and a blank in front of the item are a count.
std::int32_t LeadingCount(std::string_view what) {
    std::size_t end = 0;
    while (end < what.size() &&
           ((what[end] >= '0' && what[end] <= '9') || what[end] == lm::kThousandsSeparator)) {
        ++end;
    }
    const std::string_view count = what.substr(0, end);
    if (count.empty() || !what.substr(end).starts_with(lm::kCountEnd) ||
        !IsGroupedByThousands(count)) {
        return 1;
    }
    std::string digits(count);
    std::erase(digits, lm::kThousandsSeparator);
    return Number(digits);
}

} // namespace

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(lm::kTrailingBlank);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

void CutLootItem(std::string_view what, SLootRecord& record) {
    what = WithoutTrailingBlanks(what);
    // Item names do hold " from " ("Note from Tarkil"); the names of corpses
    // and chests that a source gives seldom do, so the last one splits.
    if (const std::size_t from = what.rfind(lm::kLootSourceStart); from != std::string_view::npos) {
        record.m_strSource = what.substr(from + lm::kLootSourceStart.size());
        what = WithoutTrailingBlanks(what.substr(0, from));
    }
    if (what.starts_with(lm::kArticleA)) {
        what.remove_prefix(lm::kArticleA.size());
    } else if (what.starts_with(lm::kArticleAn)) {
        what.remove_prefix(lm::kArticleAn.size());
    } else {
        record.m_nCount = LeadingCount(what);
    }
    record.m_strItem = what;
}
