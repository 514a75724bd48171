/*
 * Reads the rules stated in one part of a roll call and turns each into an SRulePhrase: where its
 * words stand and what they mean. RulePhrases walks the part from left to right and asks RuleAt at
 * the bytes where a rule could begin; StatedRuleAt is tried first, and "tie" only when that finds
 * nothing. The offsets count from the start of the part searched, so WithoutPhrases must be given
 * that same part. Add merges rules and ApplyTo lays them over a call, both leaving alone what was
 * not stated.
 */
#include "call_rules.h"

#include "call_item.h"
#include "call_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

using namespace call_text;

namespace {

// Longer first where one begins another.
constexpr std::array<std::string_view, 6> kLowestWins = {"lowest roll wins", "lowest roll win",
                                                         "low roll wins",    "low roll win",
                                                         "lowest wins",      "lowest win"};
constexpr std::array<std::string_view, 2> kRerollWords = {"reroll", "re-roll"};
constexpr std::string_view kTie = "tie";
constexpr std::string_view kTop = "top";
constexpr std::array<std::string_view, 2> kWinWords = {"wins", "win"};
constexpr bool AllBeginWith(std::span<const std::string_view> phrases, char first) {
    for (const std::string_view phrase : phrases) {
        if (phrase.front() != first) {
            return false;
        }
    }
    return true;
}
static_assert(AllBeginWith(kLowestWins, 'l') && AllBeginWith(kRerollWords, 'r') &&
                  kTop.front() == 't',
              "StatedRuleAt tells the rules by their first letter: keep each list's alike");
// The first letters of "x2", "top", "lowest", "low", "reroll", "re-roll",
// "tie"; "2x" begins with a digit.
constexpr std::string_view kRuleInitials = "xXtTlLrR";
// Raising this alone changes nothing, as CountAt turns down a third digit; kMostCopyDigits has to
// grow with it.
constexpr std::int32_t kMostCopies = 99;
constexpr std::size_t kMostCopyDigits = 2;

// m_nEnd is an offset into the text read, not a length; CopiesAt moves it on past the "x" or a win
// word.
struct SCount {
    std::size_t m_nEnd = 0;
    std::int32_t m_nCount = 0;
};

// A copies count of 1 to 99 in the digits at text[at...], without touching
// digits on either side.
std::optional<SCount> CountAt(std::string_view text, std::size_t at) {
    if (at > 0 && IsDigit(text[at - 1])) {
        return std::nullopt;
    }
    // The loop stops after two digits, so count cannot overflow, and a digit still standing there
    // means a longer number: "x100" reads 10, meets another digit and gives nothing.
    std::size_t end = at;
    std::int32_t count = 0;
    while (end < text.size() && IsDigit(text[end]) && end - at < kMostCopyDigits) {
        count = count * 10 + (text[end] - '0');
        ++end;
    }
    if (end == at || (end < text.size() && IsDigit(text[end])) || count < 1 ||
        count > kMostCopies) {
        return std::nullopt;
    }
    return SCount{end, count};
}

bool IsTimes(char c) {
    return c == 'x' || c == 'X';
}

bool EndsWord(std::string_view text, std::size_t end) {
    return end >= text.size() || !IsWordByte(text[end]);
}

// "x2", "2x", "top 2", "top 2 win", "top 2 wins" at text[at...].
std::optional<SCount> CopiesAt(std::string_view text, std::size_t at) {
    // Keeps the end of a word from being read as a rule: the "x" of "box 2" states no copies.
    if (at > 0 && IsWordByte(text[at - 1])) {
        return std::nullopt;
    }
    if (IsTimes(text[at])) {
        const std::optional<SCount> count = CountAt(text, SkipBlanks(text, at + 1));
        return count && EndsWord(text, count->m_nEnd) ? count : std::nullopt;
    }
    // A number counts copies only with an "x" after it that ends a word: "2 x" gives 2 with the
    // "x" inside the phrase, while a bare "50" gives nothing and stays a possible bound.
    if (std::optional<SCount> count = CountAt(text, at)) {
        const std::size_t times = SkipBlanks(text, count->m_nEnd);
        if (times < text.size() && IsTimes(text[times]) && EndsWord(text, times + 1)) {
            count->m_nEnd = times + 1;
            return count;
        }
        return std::nullopt;
    }
    const std::size_t topEnd = WordEndAt(text, at, kTop);
    if (topEnd == 0 || topEnd == text.size() || !IsBlank(text[topEnd])) {
        return std::nullopt;
    }
    std::optional<SCount> count = CountAt(text, SkipBlanks(text, topEnd));
    if (!count || !EndsWord(text, count->m_nEnd)) {
        return std::nullopt;
    }
    // The win word is optional, but it is taken into the phrase so that WithoutPhrases blanks it
    // together with the count.
    const std::size_t winAt = SkipBlanks(text, count->m_nEnd);
    for (const std::string_view win : kWinWords) {
        if (const std::size_t winEnd = WordEndAt(text, winAt, win)) {
            count->m_nEnd = winEnd;
            break;
        }
    }
    return count;
}

// 0 can stand for no match because the phrases are not empty, so a real end is at least 1.
std::size_t PhraseEndAt(std::string_view text, std::size_t at,
                        std::span<const std::string_view> phrases) {
    for (const std::string_view phrase : phrases) {
        if (const std::size_t end = WordEndAt(text, at, phrase)) {
            return end;
        }
    }
    return 0;
}

// A rule other than "tie" at text[at...]. Each rule's first byte says which
// it can be: most words that begin as a rule may ("rolls") are none.
std::optional<SRulePhrase> StatedRuleAt(std::string_view text, std::size_t at) {
    const char first = Lower(text[at]);
    if (IsTimes(first) || IsDigit(first) || first == kTop.front()) {
        if (const std::optional<SCount> copies = CopiesAt(text, at)) {
            return SRulePhrase{at, copies->m_nEnd, {.m_nCount = copies->m_nCount}};
        }
    }
    if (first == kLowestWins.front().front()) {
        if (const std::size_t end = PhraseEndAt(text, at, kLowestWins)) {
            return SRulePhrase{at, end, {.m_bLowestWins = true}};
        }
    }
    if (first == kRerollWords.front().front()) {
        if (const std::size_t end = PhraseEndAt(text, at, kRerollWords)) {
            return SRulePhrase{at, end, {.m_bReroll = true}};
        }
    }
    return std::nullopt;
}

std::optional<SRulePhrase> RuleAt(std::string_view text, std::size_t at) {
    if (std::optional<SRulePhrase> stated = StatedRuleAt(text, at)) {
        return stated;
    }
    if (const std::size_t end = WordEndAt(text, at, kTie);
        end != 0 && !EndsWithNameJoin(text.substr(0, at))) {
        // The tied players' names follow, up to the re-roll's number or rule.
        std::size_t namesEnd = end;
        // Asks StatedRuleAt rather than RuleAt, so a second "tie" among the names is taken with
        // them. In "tie Bob Al 333" the phrase stops right before 333, which is left to be read as
        // the bound; with no number or rule after it, the phrase runs to the end of the text.
        while (namesEnd < text.size() && !IsDigit(text[namesEnd]) &&
               !StatedRuleAt(text, namesEnd)) {
            ++namesEnd;
        }
        return SRulePhrase{at, namesEnd, {.m_bReroll = true}};
    }
    return std::nullopt;
}

} // namespace

// A later count replaces an earlier one, so 2 and then 3 leaves 3, while the flags can only turn
// on.
void SCallRules::Add(const SCallRules& other) {
    if (other.m_nCount != 0) {
        m_nCount = other.m_nCount;
    }
    m_bLowestWins = m_bLowestWins || other.m_bLowestWins;
    m_bReroll = m_bReroll || other.m_bReroll;
}

// A count of 0 means none was stated, so the call keeps the count it already has.
void SCallRules::ApplyTo(SRollCall& call) const {
    if (m_nCount != 0) {
        call.m_nCount = m_nCount;
    }
    call.m_bLowestWins = call.m_bLowestWins || m_bLowestWins;
    call.m_bReroll = call.m_bReroll || m_bReroll;
}

std::vector<SRulePhrase> RulePhrases(std::string_view part) {
    std::vector<SRulePhrase> phrases;
    std::size_t at = 0;
    while (at < part.size()) {
        // Every rule begins a word with one of these bytes.
        const bool bMayBegin = (at == 0 || !IsWordByte(part[at - 1])) &&
                               (IsDigit(part[at]) || IsOneOf(part[at], kRuleInitials));
        const std::optional<SRulePhrase> phrase = bMayBegin ? RuleAt(part, at) : std::nullopt;
        if (!phrase) {
            ++at;
            continue;
        }
        phrases.push_back(*phrase);
        // Going on from the phrase's end keeps the phrases in order and apart: the 2 of "top 2" is
        // not tried again as the start of "2 x".
        at = phrase->m_nEnd;
    }
    return phrases;
}

// Ignores word bounds, so "necktie" gives true although RulePhrases finds no rule in it: true
// means only maybe, false is final.
bool MayStateReroll(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Most bytes begin none of the words: their first letter tells.
        const char first = Lower(text[at]);
        if (first != kRerollWords.front().front() && first != kTie.front()) {
            continue;
        }
        const auto wordAt = [&](std::string_view lower) {
            return text.size() - at >= lower.size() &&
                   EqualsFolded(text.substr(at, lower.size()), lower);
        };
        if (std::any_of(kRerollWords.begin(), kRerollWords.end(), wordAt) || wordAt(kTie)) {
            return true;
        }
    }
    return false;
}

std::string WithoutPhrases(std::string_view part, const std::vector<SRulePhrase>& phrases) {
    std::string text(part);
    for (const SRulePhrase& phrase : phrases) {
        // Blanks of the same length keep the other bytes in place, so the offsets of later phrases
        // still hold: in "Cloak x2 333" the bound stays at offset 9.
        text.replace(phrase.m_nStart, phrase.m_nEnd - phrase.m_nStart,
                     phrase.m_nEnd - phrase.m_nStart, ' ');
    }
    return text;
}
