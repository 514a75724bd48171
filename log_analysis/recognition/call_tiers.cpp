/*
 * Works out which calls of one message are ranges for different kinds of player on the same item,
 * and fills in their item, tier, order and shared settings. TierIn and TierAtEnd read a tier out
 * of text and keep no state. WithTiers walks the calls in order, groups a call that has an item
 * with the tier calls right after it, and has JoinTiers write the group's fields before the calls
 * are moved into the result.
 */
#include "call_tiers.h"

#include "call_item.h"
#include "call_text.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

using namespace call_text;

namespace {

// The kinds of player a raid calls a range for, compared without case; a
// list rather than any short word, so that a second item is never a tier.
constexpr std::array<std::string_view, 23> kTierWords = {
    "main",    "mains", "mainspec", "ms",        "alt",        "alts",     "box",    "boxes",
    "offspec", "os",    "pick",     "picks",     "upgrade",    "upgrades", "need",   "greed",
    "bank",    "app",   "apps",     "applicant", "applicants", "member",   "members"};
// Words a tier's label may hold beside its tier words: "alts only /ran 500".
constexpr std::array<std::string_view, 6> kLabelFillers = {"roll",   "ran", "rand",
                                                           "random", "for", "only"};
// Bounds both the tier words TierIn accepts and the words TierAtEnd tries at a name's end.
constexpr std::size_t kMostTierWords = 2;

bool HasDigits(std::string_view text) {
    for (const char c : text) {
        if (IsDigit(c)) {
            return true;
        }
    }
    return false;
}

// The calls from first on that make one item's tiers: the first and the
// tier calls right after it.
std::size_t TiersEnd(const std::vector<SPartCall>& calls, std::size_t first) {
    std::size_t end = first + 1;
    while (end < calls.size() && calls[end].m_tier) {
        ++end;
    }
    return end;
}

// tiers must not be empty, and each call after the first must have m_tier, which is read
// unchecked; TiersEnd picks them so.
void JoinTiers(std::span<SPartCall> tiers) {
    SPartCall& named = tiers.front();
    // A label goes before the words at the name's end, and with a label the name is left whole.
    if (named.m_label) {
        named.m_call.m_strTier = *named.m_label;
    } else if (named.m_nameWithTier) {
        named.m_call.m_strItem = named.m_nameWithTier->m_strName;
        named.m_call.m_strTier = named.m_nameWithTier->m_strTier;
    }
    // 0 means no count found yet, and a count of 1 is taken as not stated: counts of 1, 2 and 3
    // give every tier 2.
    std::int32_t count = 0;
    bool bLowestWins = false;
    for (const SPartCall& tier : tiers) {
        if (count == 0 && tier.m_call.m_nCount != 1) {
            count = tier.m_call.m_nCount;
        }
        bLowestWins = bLowestWins || tier.m_call.m_bLowestWins;
    }
    for (std::size_t order = 0; order < tiers.size(); ++order) {
        SRollCall& call = tiers[order].m_call;
        // The first call's item is final by now, without any tier words cut off above, so the
        // later tiers can copy it.
        if (order > 0) {
            call.m_strItem = named.m_call.m_strItem;
            call.m_strTier = *tiers[order].m_tier;
        }
        call.m_nTierOrder = static_cast<std::int32_t>(order);
        call.m_nCount = count == 0 ? 1 : count;
        call.m_bLowestWins = bLowestWins;
    }
}

} // namespace

std::optional<std::string> TierIn(std::string_view text) {
    if (HasDigits(text)) {
        return std::nullopt;
    }
    std::string tier;
    std::size_t words = 0;
    // True marks a word that spoils the text: one in neither list, or a third tier word. "main
    // box" passes, "main box alt" does not.
    const bool bOther = AnyLetterRun(text, [&tier, &words](std::string_view word) {
        if (IsFoldedOneOf(word, kLabelFillers)) {
            return false;
        }
        if (!IsFoldedOneOf(word, kTierWords) || ++words > kMostTierWords) {
            return true;
        }
        tier += tier.empty() ? "" : " ";
        tier += word;
        return false;
    });
    // Fillers alone, as in "roll for", leave words at 0 and name no tier.
    if (bOther || words == 0) {
        return std::nullopt;
    }
    return tier;
}

std::optional<SNameWithTier> TierAtEnd(std::string_view name) {
    std::size_t wordsStart = name.size();
    // Tries the last word, then the last two: in "Cloak alts only" the tail "only" holds no tier
    // word, so the second pass reads "alts" and leaves "Cloak".
    for (std::size_t words = 1; words <= kMostTierWords; ++words) {
        const std::size_t blank = name.find_last_of(" \t", wordsStart - 1);
        // A blank at 0 has no name before it; leaving here also keeps wordsStart - 1 from wrapping
        // in the next pass.
        if (blank == std::string_view::npos || blank == 0) {
            return std::nullopt;
        }
        wordsStart = blank;
        const std::string_view rest = Bare(name.substr(0, wordsStart));
        std::optional<std::string> tier = TierIn(name.substr(wordsStart));
        if (tier && !rest.empty() && !EndsWithNameJoin(rest)) {
            return SNameWithTier{std::string(rest), std::move(*tier)};
        }
    }
    return std::nullopt;
}

std::vector<SRollCall> WithTiers(std::vector<SPartCall> calls) {
    std::vector<SRollCall> result;
    result.reserve(calls.size());
    std::size_t first = 0;
    while (first < calls.size()) {
        SPartCall& call = calls[first];
        if (call.m_call.m_strItem.empty()) {
            // A tier of no item named before, or a re-roll without item.
            if (call.m_call.m_bReroll) {
                result.push_back(std::move(call.m_call));
            }
            ++first;
            continue;
        }
        const std::size_t end = TiersEnd(calls, first);
        // A lone call skips JoinTiers, so its tier fields stay as they came in.
        if (end - first > 1) {
            JoinTiers(std::span<SPartCall>(calls).subspan(first, end - first));
        }
        for (std::size_t i = first; i < end; ++i) {
            result.push_back(std::move(calls[i].m_call));
        }
        first = end;
    }
    return result;
}
