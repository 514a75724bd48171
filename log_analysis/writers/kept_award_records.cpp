/*
 * Turns an award into one JSON line and reads such lines back. The writer lists the fields in
 * chained calls and the reader asks for them by name, so a field added on one side needs its
 * counterpart on the other. While reading, a field that cannot be had as its type clears one
 * shared flag and yields a default, which lets KeptAward go through the fields without a check
 * after each and test the flag at the end. A single bad line leaves the caller with no awards at
 * all.
 */
#include "kept_award_records.h"

#include "night/award.h"
#include "writers/award_json.h"
#include "writers/json_line_reader.h"
#include "writers/json_object.h"

#include <limits>
#include <optional>

namespace {

constexpr std::string_view kRecordType = "kept_award";

// Reads the fields of one record; the first that fails makes it none.
class CKeptAwardReader {
public:
    explicit CKeptAwardReader(const CJsonValue& line) : m_line(line) {}

    bool Good() const { return m_bGood; }

    // The number arrives with 64 bits. One that does not fit 32 bits, such as 2147483648, fails
    // the record here instead of being changed by the cast below.
    std::int32_t Int32(const CJsonValue& object, std::string_view key) {
        const std::optional<std::int64_t> number = object.Number(key);
        if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
            *number > std::numeric_limits<std::int32_t>::max()) {
            m_bGood = false;
            return 0;
        }
        return static_cast<std::int32_t>(*number);
    }
    std::int32_t Int32(std::string_view key) { return Int32(m_line, key); }
    // The text is copied out of the parsed line, so the award can outlive it.
    std::string Text(const CJsonValue& object, std::string_view key) {
        const std::string* pText = object.Text(key);
        m_bGood = m_bGood && pText != nullptr;
        return pText ? *pText : std::string();
    }
    std::string Text(std::string_view key) { return Text(m_line, key); }
    bool Bool(std::string_view key) {
        const std::optional<bool> value = m_line.Bool(key);
        m_bGood = m_bGood && value.has_value();
        return value.value_or(false);
    }
    // An item that is not text clears the flag but still takes its place as an empty string. An
    // empty array is good and gives an empty list.
    std::vector<std::string> Texts(std::string_view key) {
        std::vector<std::string> texts;
        for (const CJsonValue& item : Items(key)) {
            const std::string* pText = item.Text();
            m_bGood = m_bGood && pText != nullptr;
            texts.push_back(pText ? *pText : std::string());
        }
        return texts;
    }
    // Returns a reference into the parsed line or to a static empty list, never to a local, so
    // callers can loop over the result directly. A missing member, or one that is no array, clears
    // the flag and the loop runs zero times.
    const CJsonValue::CArray& Items(std::string_view key) {
        static const CJsonValue::CArray kNone;
        const CJsonValue* pMember = m_line.Member(key);
        const CJsonValue::CArray* pItems = pMember ? pMember->Array() : nullptr;
        m_bGood = m_bGood && pItems != nullptr;
        return pItems ? *pItems : kNone;
    }
    // Takes the outcome of a name lookup: a name that stands for no kind clears the flag and gives
    // the kind's zero value, which KeptAward then throws away with the rest of the award.
    template <typename TKind> TKind Kind(std::optional<TKind> kind) {
        m_bGood = m_bGood && kind.has_value();
        return kind.value_or(TKind{});
    }

private:
    // A reference, not a copy: the parsed line must outlive the reader, as it does in KeptAward.
    const CJsonValue& m_line;
    // Once false it stays false, so a good field read later cannot hide an earlier failure.
    bool m_bGood = true;
};

std::optional<SAward> KeptAward(std::string_view text) {
    const std::optional<CJsonValue> line = CJsonValue::Read(text);
    // The type is checked before anything else, so a well-formed record of another type is refused
    // even if it has the same fields.
    if (!line || line->Text("type") == nullptr || *line->Text("type") != kRecordType) {
        return std::nullopt;
    }
    CKeptAwardReader read(*line);
    SAward award;
    award.m_nId = read.Int32("id");
    award.m_strSet = read.Text("set");
    award.m_nLow = read.Int32("low");
    award.m_nHigh = read.Int32("high");
    award.m_winners = read.Texts("winners");
    award.m_nRoll = read.Int32("roll");
    // A null runner-up is a good record of an award without one, while a record that lacks the key
    // is refused.
    if (const CJsonValue* pRunnerUp = line->Member("runner_up");
        pRunnerUp && !pRunnerUp->IsNull()) {
        award.m_runnerUp = SRunnerUp{read.Text(*pRunnerUp, "name"), read.Int32(*pRunnerUp, "roll")};
    } else if (pRunnerUp == nullptr) {
        return std::nullopt;
    }
    award.m_strItem = read.Text("item");
    award.m_namedBy = read.Kind(AwardNamedByNamed(read.Text("named_by")));
    // The fields are read from the nested object but clear the same flag, so one bad call fails
    // the whole award, not just its own entry.
    for (const CJsonValue& call : read.Items("other_calls")) {
        award.m_otherCalls.push_back({read.Text(call, "item"), read.Text(call, "by")});
    }
    award.m_strTier = read.Text("tier");
    award.m_tiers = read.Texts("tiers");
    for (const CJsonValue& roll : read.Items("not_counted")) {
        award.m_notCounted.push_back({read.Text(roll, "name"), read.Int32(roll, "roll"),
                                      read.Int32(roll, "low"), read.Int32(roll, "high"),
                                      read.Kind(NotCountedNamed(read.Text(roll, "why")))});
    }
    award.m_status = read.Kind(AwardStatusNamed(read.Text("status")));
    award.m_strLootedBy = read.Text("looted_by");
    award.m_strLootedFor = read.Text("looted_for");
    award.m_bConfirmed = read.Bool("confirmed");
    award.m_bTypedRollLeftOut = read.Bool("typed_roll_left_out");
    award.m_strDeclared = read.Text("declared");
    award.m_bLowestWins = read.Bool("lowest_wins");
    award.m_bSettledByReroll = read.Bool("settled_by_reroll");
    award.m_nNight = read.Int32("night");
    award.m_nWinsTonight = read.Int32("wins_tonight");
    award.m_nCopy = read.Int32("copy");
    award.m_nCopies = read.Int32("copies");
    // This test must stay behind the last read, since a read placed after it could fail unnoticed.
    if (!read.Good()) {
        return std::nullopt;
    }
    return award;
}

} // namespace

// The kinds are written as names, and KeptAward turns them back with the matching lookups. A name
// that its lookup does not know would make the record unreadable.
std::string KeptAwardRecord(const SAward& award) {
    CJsonObject object;
    object.Add("type", kRecordType)
        .Add("id", award.m_nId)
        .Add("set", award.m_strSet)
        .Add("low", award.m_nLow)
        .Add("high", award.m_nHigh)
        .Add("winners", award.m_winners)
        .Add("roll", award.m_nRoll);
    AddRunnerUp(object, award);
    object.Add("item", award.m_strItem).Add("named_by", AwardNamedByName(award.m_namedBy));
    std::vector<CJsonObject> otherCalls;
    for (const SOtherCall& call : award.m_otherCalls) {
        CJsonObject item;
        item.Add("item", call.m_strItem).Add("by", call.m_strBy);
        otherCalls.push_back(std::move(item));
    }
    object.Add("other_calls", otherCalls).Add("tier", award.m_strTier).Add("tiers", award.m_tiers);
    object.Add("not_counted", NotCountedJson(award))
        .Add("status", AwardStatusName(award.m_status))
        .Add("looted_by", award.m_strLootedBy)
        .Add("looted_for", award.m_strLootedFor)
        .AddBool("confirmed", award.m_bConfirmed)
        .AddBool("typed_roll_left_out", award.m_bTypedRollLeftOut)
        .Add("declared", award.m_strDeclared)
        .AddBool("lowest_wins", award.m_bLowestWins)
        .AddBool("settled_by_reroll", award.m_bSettledByReroll)
        .Add("night", award.m_nNight)
        .Add("wins_tonight", award.m_nWinsTonight)
        .Add("copy", award.m_nCopy)
        .Add("copies", award.m_nCopies);
    return object.Text() + "\n";
}

bool ReadKeptAwardRecords(std::string_view text, std::vector<SAward>& awards,
                          std::size_t& nDamagedLine) {
    // Records gather here first, so awards is not touched until the outcome is known.
    std::vector<SAward> read;
    const bool bRead = ReadJsonLines(
        text,
        [&](std::string_view line) {
            std::optional<SAward> record = KeptAward(line);
            if (record) {
                read.push_back(std::move(*record));
            }
            // An empty result marks the line as damaged.
            return record.has_value();
        },
        nDamagedLine);
    // Whatever awards held before is replaced. If two lines are good and the third is bad, the
    // result is an empty list, not two awards.
    awards = bRead ? std::move(read) : std::vector<SAward>();
    return bRead;
}
