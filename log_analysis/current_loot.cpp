#include "current_loot.h"

#include "log_markers.h"
#include "text_ops.h"

#include <algorithm>

namespace lm = log_markers;

namespace {

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(lm::kTrailingBlank);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// Digits and a blank in front of the item are a count; they stay in the item's
// text, as the game writes it.
std::int32_t LeadingCount(std::string_view what) {
    const std::size_t digits = what.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos ||
        !what.substr(digits).starts_with(lm::kCountEnd)) {
        return 1;
    }
    return Number(what.substr(0, digits));
}

} // namespace

std::optional<SLootRecord> CutCurrentLoot(std::string_view text) {
    if (!text.starts_with(lm::kLootStart)) {
        return std::nullopt;
    }
    text.remove_prefix(lm::kLootStart.size());
    const std::size_t othersVerb = text.find(lm::kOthersLootVerb);
    const std::size_t ownVerb = text.find(lm::kOwnLootVerb);
    const std::size_t verb = std::min(othersVerb, ownVerb);
    if (verb == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view afterVerb =
        text.substr(verb + (verb == othersVerb ? lm::kOthersLootVerb : lm::kOwnLootVerb).size());
    const std::size_t itemEnd = afterVerb.find(lm::kItemEnd);
    if (itemEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view what = WithoutTrailingBlanks(afterVerb.substr(0, itemEnd));

    SLootRecord record;
    record.m_strLooter = text.substr(0, verb);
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
    return record;
}
