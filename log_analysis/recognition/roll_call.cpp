#include "roll_call.h"

#include "call_item.h"
#include "call_number.h"
#include "call_rules.h"
#include "call_text.h"
#include "call_tiers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

using namespace call_text;

namespace {

// Words of award and bidding talk: a message with one is no call.
constexpr std::array<std::string_view, 9> kTalkWords = {
    "grats", "gratz", "grtz", "gz", "congrats", "congratz", "dkp", "bid", "bids"};

bool IsTalk(std::string_view message) {
    return AnyLetterRun(message,
                        [](std::string_view word) { return IsFoldedOneOf(word, kTalkWords); });
}

// Where one call lies in its part: its bound, its item text and, when the
// part labels its bounds after them ("Sword 1000 main 500 alt"), its label.
struct SCallSpan {
    SCallNumber m_number;
    std::size_t m_nTextStart = 0;
    std::size_t m_nTextEnd = 0;
    std::size_t m_nLabelStart = 0;
    std::size_t m_nLabelEnd = 0;
    // False for a bound whose label is all it says: a tier of the call before.
    bool m_bNamesItem = true;

    std::size_t Start() const { return std::min(m_nTextStart, m_number.m_nStart); }
    std::size_t End() const { return std::max({m_nTextEnd, m_nLabelEnd, m_number.m_nEnd}); }
};

std::string_view Between(std::string_view text, std::size_t start, std::size_t end) {
    return text.substr(start, end - start);
}

// Each bound takes the item text beside it: the text after it when the part
// begins with a bound or with only call words ("roll 333 Cloak"), else the
// text before it ("Cloak 333", "greed 222"). When each bound has a tier's
// label after it and the text before the first is no tier, the first takes
// the text before it and each bound its label ("Sword 1000 main 500 alt").
std::vector<SCallSpan> CallSpans(std::string_view text, const std::vector<SCallNumber>& numbers) {
    const auto nextStart = [&](std::size_t k) {
        return k + 1 < numbers.size() ? numbers[k + 1].m_nStart : text.size();
    };
    std::vector<SCallSpan> spans;
    // A tier before the bound with nothing after it labels it: "greed 222".
    const std::string_view before = Between(text, 0, numbers.front().m_nStart);
    const bool bNumberFirst =
        Bare(before).empty() &&
        !(TierIn(before) && Bare(Between(text, numbers.front().m_nEnd, nextStart(0))).empty());
    bool bLabelsAfter = !bNumberFirst && !TierIn(before);
    for (std::size_t k = 0; k < numbers.size() && bLabelsAfter; ++k) {
        bLabelsAfter = TierIn(Between(text, numbers[k].m_nEnd, nextStart(k))).has_value();
    }
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        SCallSpan span{numbers[k]};
        if (bLabelsAfter) {
            span.m_nTextStart = k == 0 ? 0 : numbers[k].m_nStart;
            span.m_nTextEnd = numbers[k].m_nStart;
            span.m_nLabelStart = numbers[k].m_nEnd;
            span.m_nLabelEnd = nextStart(k);
            span.m_bNamesItem = k == 0;
        } else if (bNumberFirst) {
            span.m_nTextStart = numbers[k].m_nEnd;
            span.m_nTextEnd = nextStart(k);
        } else {
            span.m_nTextStart = k == 0 ? 0 : numbers[k - 1].m_nEnd;
            span.m_nTextEnd = numbers[k].m_nStart;
        }
        spans.push_back(span);
    }
    return spans;
}

// The rules of the phrases that start in [start, end).
SCallRules RulesWithin(const std::vector<SRulePhrase>& phrases, std::size_t start,
                       std::size_t end) {
    SCallRules rules;
    for (const SRulePhrase& phrase : phrases) {
        if (phrase.m_nStart >= start && phrase.m_nStart < end) {
            rules.Add(phrase.m_rules);
        }
    }
    return rules;
}

// The rules of the phrases outside every call's span, which are the part's.
SCallRules PartRules(const std::vector<SRulePhrase>& phrases, const std::vector<SCallSpan>& spans) {
    SCallRules rules;
    for (const SRulePhrase& phrase : phrases) {
        const bool bInCall = std::any_of(spans.begin(), spans.end(), [&](const SCallSpan& span) {
            return phrase.m_nStart >= span.Start() && phrase.m_nStart < span.End();
        });
        if (!bInCall) {
            rules.Add(phrase.m_rules);
        }
    }
    return rules;
}

// The tier that an item's own words label it with: a remark ("Cloak -
// mains", "Cloak (mains)") or the call words after its name ("Cloak need").
std::optional<std::string> OwnLabel(const SItemText& item, std::string_view itemText) {
    if (std::optional<std::string> remark = TierIn(item.m_remark)) {
        return remark;
    }
    const std::size_t nameEnd =
        static_cast<std::size_t>(item.m_text.data() - itemText.data()) + item.m_text.size();
    return TierIn(itemText.substr(nameEnd));
}

std::optional<SPartCall> CallAt(std::string_view text, const SCallSpan& span,
                                const SCallRules& rules) {
    SPartCall call;
    call.m_call.m_nHigh = span.m_number.m_nHigh;
    const std::optional<std::string> label =
        TierIn(Between(text, span.m_nLabelStart, span.m_nLabelEnd));
    if (span.m_bNamesItem) {
        const std::string_view itemText = Between(text, span.m_nTextStart, span.m_nTextEnd);
        call.m_tier = TierIn(itemText);
        if (const std::optional<SItemText> item = ItemIn(itemText)) {
            call.m_call.m_strItem = std::string(item->m_text);
            call.m_call.m_nCount = item->m_nCount;
            call.m_label = label ? label : OwnLabel(*item, itemText);
            call.m_nameWithTier = TierAtEnd(item->m_text);
        } else if (!call.m_tier && !rules.m_bReroll) {
            return std::nullopt;
        }
    } else {
        call.m_tier = label;
    }
    rules.ApplyTo(call.m_call);
    return call;
}

// The calls of a message, part by part.
class CPartCalls {
public:
    void Add(const SCallPart& part, const std::vector<SRulePhrase>& phrases);
    std::vector<SPartCall> Take() { return std::move(m_calls); }

private:
    std::vector<SPartCall> m_calls;
    // Rules alone that open the message ("top 2 win, Cloak 333"), for the
    // first call.
    SCallRules m_leading;
};

void CPartCalls::Add(const SCallPart& part, const std::vector<SRulePhrase>& phrases) {
    const std::vector<SCallNumber> numbers = CallNumbers(part);
    if (numbers.empty()) {
        // ", top 2 win": rules alone are the call's before.
        if (!phrases.empty() && Bare(part.m_text).empty()) {
            const SCallRules rules = RulesWithin(phrases, 0, part.m_text.size());
            if (m_calls.empty()) {
                m_leading.Add(rules);
            } else {
                rules.ApplyTo(m_calls.back().m_call);
            }
        }
        return;
    }
    const std::vector<SCallSpan> spans = CallSpans(part.m_text, numbers);
    const SCallRules partRules = PartRules(phrases, spans);
    for (const SCallSpan& span : spans) {
        SCallRules rules = m_calls.empty() ? m_leading : SCallRules{};
        rules.Add(partRules);
        rules.Add(RulesWithin(phrases, span.Start(), span.End()));
        if (std::optional<SPartCall> call = CallAt(part.m_text, span, rules)) {
            m_calls.push_back(std::move(*call));
        }
    }
}

} // namespace

std::vector<SRollCall> RollCalls(std::string_view message) {
    if (IsTalk(message)) {
        return {};
    }
    const std::vector<std::uint8_t> enclosed = EnclosedBytes(message);
    CPartCalls calls;
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t end = start;
        while (end < message.size() && !IsOneOf(message[end], kPartEnds)) {
            ++end;
        }
        const std::string_view part = message.substr(start, end - start);
        const std::vector<SRulePhrase> phrases = RulePhrases(part);
        // Most parts state no rule and are read as they are.
        const std::string withoutRules =
            phrases.empty() ? std::string() : WithoutPhrases(part, phrases);
        calls.Add({phrases.empty() ? part : std::string_view(withoutRules),
                   std::span<const std::uint8_t>(enclosed).subspan(start, end - start)},
                  phrases);
        start = end + 1;
    }
    return WithTiers(calls.Take());
}
