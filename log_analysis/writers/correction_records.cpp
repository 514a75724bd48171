/*
 * Turns award corrections into JSON lines and such lines back into corrections. CorrectionRecord
 * writes one line; ReadCorrectionRecords gives ReadJsonLines a callback that sends each non-blank
 * line through Correction. Correction takes a line whole or refuses it, and one refusal fails the
 * whole text. The writer and the reader share their key names and kRecordType, so a key changed in
 * one must change in the other.
 */
#include "correction_records.h"

#include "night/award.h"
#include "writers/json_line_reader.h"
#include "writers/json_object.h"

#include <limits>
#include <optional>

namespace {

constexpr std::string_view kRecordType = "correction";

// None for a missing key, a value that is not an integer, and one the cast would change:
// 2147483648 is refused, 2147483647 passes.
std::optional<std::int32_t> Int32(const CJsonValue& line, std::string_view key) {
    const std::optional<std::int64_t> number = line.Number(key);
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

std::optional<SAwardCorrection> Correction(std::string_view text) {
    const std::optional<CJsonValue> line = CJsonValue::Read(text);
    if (!line) {
        return std::nullopt;
    }
    // The pointers lead into line's own value, so the texts are copied into the correction before
    // line goes out of scope.
    const std::string* pType = line->Text("type");
    const std::string* pSet = line->Text("set");
    const std::optional<std::int32_t> low = Int32(*line, "low");
    const std::optional<std::int32_t> high = Int32(*line, "high");
    if (pType == nullptr || *pType != kRecordType || pSet == nullptr || !low || !high) {
        return std::nullopt;
    }
    // A field of another kind than its own is no such record.
    for (const std::string_view key : {"item", "looter", "status"}) {
        // Text gives null both for an absent key and for another kind; asking Member as well tells
        // them apart. "item":5 and "item":null refuse the line, while no item at all is fine.
        if (line->Member(key) != nullptr && line->Text(key) == nullptr) {
            return std::nullopt;
        }
    }
    for (const std::string_view key : {"copy", "night"}) {
        if (line->Member(key) != nullptr && !Int32(*line, key)) {
            return std::nullopt;
        }
    }
    if (line->Member("removed") != nullptr && !line->Bool("removed")) {
        return std::nullopt;
    }
    SAwardCorrection correction;
    // Only absence can reach the defaults here, since the checks above refused a copy or night of
    // the wrong kind or size.
    correction.m_key = {*pSet, *low, *high, Int32(*line, "copy").value_or(1)};
    correction.m_nNight = Int32(*line, "night").value_or(1);
    if (const std::string* pItem = line->Text("item")) {
        correction.m_item = *pItem;
    }
    if (const std::string* pLooter = line->Text("looter")) {
        correction.m_looter = *pLooter;
    }
    if (const std::string* pStatus = line->Text("status")) {
        correction.m_status = AwardStatusNamed(*pStatus);
        // A status word that AwardStatusNamed does not know refuses the line; it is not treated as
        // unset.
        if (!correction.m_status) {
            return std::nullopt;
        }
    }
    correction.m_bRemoved = line->Bool("removed").value_or(false);
    return correction;
}

} // namespace

std::string CorrectionRecord(const SAwardCorrection& correction) {
    CJsonObject object;
    object.Add("type", kRecordType)
        .Add("night", correction.m_nNight)
        .Add("set", correction.m_key.m_strSet)
        .Add("low", correction.m_key.m_nLow)
        .Add("high", correction.m_key.m_nHigh)
        .Add("copy", correction.m_key.m_nCopy);
    // Tests whether the field is set, not whether it has text: an item set to "" is written and
    // comes back as set.
    if (correction.m_item) {
        object.Add("item", *correction.m_item);
    }
    if (correction.m_looter) {
        object.Add("looter", *correction.m_looter);
    }
    if (correction.m_status) {
        object.Add("status", AwardStatusName(*correction.m_status));
    }
    if (correction.m_bRemoved) {
        object.AddBool("removed", true);
    }
    return object.Text() + "\n";
}

bool ReadCorrectionRecords(std::string_view text, std::vector<SAwardCorrection>& corrections,
                           std::size_t& nDamagedLine) {
    std::vector<SAwardCorrection> read;
    const bool bRead = ReadJsonLines(
        text,
        [&](std::string_view line) {
            std::optional<SAwardCorrection> record = Correction(line);
            if (record) {
                read.push_back(std::move(*record));
            }
            return record.has_value();
        },
        nDamagedLine);
    // On failure the caller's vector is emptied, so the records read before the damaged line are
    // not handed out.
    corrections = bRead ? std::move(read) : std::vector<SAwardCorrection>();
    return bRead;
}
