#include "current_loot.h"

#include "log_markers.h"
#include "loot_item.h"
#include "text_ops.h"

#include <algorithm>

namespace lm = log_markers;

namespace {

// The first letter of the verbs that follow a looter's name.
constexpr char kRollWinVerbLetter = lm::kNeedRollVerb[1];
constexpr char kGrabbedVerbLetter = lm::kGrabbedVerb[1];
static_assert(lm::kNeedRollVerb[0] == lm::kBlank && lm::kGreedRollVerb[0] == lm::kBlank &&
                  lm::kGrabbedVerb[0] == lm::kBlank && lm::kGreedRollVerb[1] == kRollWinVerbLetter,
              "keep MayBeLoot's verb letters in step with the verbs");

// A player's name: one word.
bool IsName(std::string_view text) {
    return !text.empty() && text.find(lm::kBlank) == std::string_view::npos;
}

// Where verb follows the looter's name at the start of text, which ends in
// "."; else npos. Each verb begins with the blank that ends the name.
std::size_t VerbAfterName(std::string_view text, std::string_view verb) {
    // By hand: a name is short, and every line read is asked this thrice.
    std::size_t at = 0;
    while (at < text.size() && text[at] != lm::kBlank) {
        ++at;
    }
    if (at == 0 || at == text.size() || !text.substr(at).starts_with(verb) ||
        !text.ends_with(lm::kFieldEnd)) {
        return std::string_view::npos;
    }
    return at;
}

// "--LOOTER has looted ITEM.--", "--You have looted ITEM.--".
std::optional<SLootRecord> CutLootedLine(std::string_view text) {
    if (!text.starts_with(lm::kLootStart)) {
        return std::nullopt;
    }
    text.remove_prefix(lm::kLootStart.size());
    const std::size_t othersVerb = text.find(lm::kOthersLootVerb);
    const std::size_t ownVerb = text.find(lm::kOwnLootVerb);
    // npos is the largest value, so the minimum is the earlier verb, and is npos only when both
    // are missing.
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
    SLootRecord record;
    record.m_strLooter = text.substr(0, verb);
    CutLootItem(afterVerb.substr(0, itemEnd), record);
    return record;
}

// "LOOTER won the need roll on COUNT item(s): ITEM with a roll of ROLL.", and
// the same with "greed roll".
std::optional<SLootRecord> CutRollWin(std::string_view text) {
    ELootHow how = ELootHow::NeedRoll;
    std::string_view verbText = lm::kNeedRollVerb;
    std::size_t verb = VerbAfterName(text, verbText);
    if (verb == std::string_view::npos) {
        how = ELootHow::GreedRoll;
        verbText = lm::kGreedRollVerb;
        verb = VerbAfterName(text, verbText);
    }
    if (verb == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view afterVerb = text.substr(verb + verbText.size());
    const std::size_t items = afterVerb.find(lm::kNeedRollItems);
    const std::size_t roll = afterVerb.rfind(lm::kNeedRollResult);
    const std::size_t itemStart = items + lm::kNeedRollItems.size();
    // A missing items makes itemStart wrap, so this test must come before any cut. Result words
    // that begin before the item would make roll - itemStart wrap too.
    if (items == std::string_view::npos || roll == std::string_view::npos || roll < itemStart) {
        return std::nullopt;
    }
    const std::size_t rollStart = roll + lm::kNeedRollResult.size();
    SLootRecord record;
    record.m_strLooter = text.substr(0, verb);
    record.m_strItem = afterVerb.substr(itemStart, roll - itemStart);
    record.m_nCount = Number(afterVerb.substr(0, items));
    record.m_how = how;
    // For "1 item(s): Cloak with a roll of 87." items is 1, itemStart 11, roll 16 and rollStart
    // 32; the size is 35, so two characters, "87", are read.
    record.m_nRoll =
        Number(afterVerb.substr(rollStart, afterVerb.size() - lm::kFieldEnd.size() - rollStart));
    return record;
}

// "A ITEM was given to LOOTER."
std::optional<SLootRecord> CutGiven(std::string_view text) {
    // The article first: it rules out most lines before the search for the
    // verb from the end.
    const std::size_t article = text.starts_with(lm::kGivenArticleA)    ? lm::kGivenArticleA.size()
                                : text.starts_with(lm::kGivenArticleAn) ? lm::kGivenArticleAn.size()
                                                                        : 0;
    if (article == 0 || !text.ends_with(lm::kFieldEnd)) {
        return std::nullopt;
    }
    const std::size_t verb = text.rfind(lm::kGivenVerb);
    if (verb == std::string_view::npos || verb < article) {
        return std::nullopt;
    }
    const std::size_t looterStart = verb + lm::kGivenVerb.size();
    const std::string_view looter =
        text.substr(looterStart, text.size() - lm::kFieldEnd.size() - looterStart);
    const std::string_view item = text.substr(article, verb - article);
    if (!IsName(looter)) {
        return std::nullopt;
    }
    SLootRecord record;
    record.m_strLooter = looter;
    record.m_strItem = item;
    record.m_how = ELootHow::Given;
    return record;
}

// "LOOTER grabbed ITEM from SOURCE ."
std::optional<SLootRecord> CutGrabbed(std::string_view text) {
    const std::size_t verb = VerbAfterName(text, lm::kGrabbedVerb);
    if (verb == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t itemStart = verb + lm::kGrabbedVerb.size();
    SLootRecord record;
    record.m_strLooter = text.substr(0, verb);
    // VerbAfterName has made sure of the final "." dropped here; CutLootItem trims the blank that
    // stood before it.
    CutLootItem(text.substr(itemStart, text.size() - lm::kFieldEnd.size() - itemStart), record);
    return record;
}

// "You looted ITEM from SOURCE and stored it in your currency", "... and sold
// it for 1 silver.": the first " and " after the last " from " ends the source.
std::optional<SLootRecord> CutOwnLooted(std::string_view text) {
    if (!text.starts_with(lm::kOwnLootedStart)) {
        return std::nullopt;
    }
    std::string_view what = text.substr(lm::kOwnLootedStart.size());
    if (const std::size_t from = what.rfind(lm::kLootSourceStart); from != std::string_view::npos) {
        // "Cloak from a chest and sold it for 1 silver." becomes "Cloak from a chest". Searching
        // past " from " keeps an " and " in the item's name; without a tail, npos keeps the whole
        // text.
        what = what.substr(0, what.find(lm::kOwnLootedTail, from + lm::kLootSourceStart.size()));
    }
    if (what.ends_with(lm::kFieldEnd)) {
        what.remove_suffix(lm::kFieldEnd.size());
    }
    SLootRecord record;
    record.m_strLooter = lm::kOwnLooter;
    CutLootItem(what, record);
    return record;
}

// Whether text can be one of the forms at all, by the bytes that each form
// fixes: its first ones, or the verb's first letter after the looter's name.
// Nearly every line read is a roll's, which none of the forms is.
bool MayBeLoot(std::string_view text) {
    if (text.starts_with(lm::kLootStart) || text.starts_with(lm::kGivenArticleA) ||
        text.starts_with(lm::kGivenArticleAn) || text.starts_with(lm::kOwnLootedStart)) {
        return true;
    }
    const std::size_t nameEnd = text.find(lm::kBlank);
    if (nameEnd == std::string_view::npos || nameEnd + 1 >= text.size()) {
        return false;
    }
    const char verb = text[nameEnd + 1];
    return verb == kRollWinVerbLetter || verb == kGrabbedVerbLetter;
}

} // namespace

std::optional<SLootRecord> CutCurrentLoot(std::string_view text) {
    if (!MayBeLoot(text)) {
        return std::nullopt;
    }
    for (const auto cut : {CutLootedLine, CutRollWin, CutGiven, CutGrabbed, CutOwnLooted}) {
        if (std::optional<SLootRecord> record = cut(text)) {
            return record;
        }
    }
    return std::nullopt;
}
