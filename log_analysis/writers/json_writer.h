// The scan's reports as JSON records, one object per line:
//   {"type":"rollset","header":...,"rolls":[{"place":1,"name":...,"result":...,"low":...,"high":...},...]}
//   {"type":"loot","looter":...,"item":...}
// A follow's open roll set, each time it changes, is shaped as a rollset
// with "type":"open_rollset"; closing on a timer, it also carries
// "closes_in":SECONDS, the whole seconds it has left.
// Read with the current servers' forms, a loot object also carries
// "count":..., "source":... ("" when the line names none) and "how":"looted",
// "given", "need_roll" or "greed_roll", the last two with "roll":....
// Split by range, a roll set is one object per range block, and each roll also
// carries "range":{"low":...,"high":...}, "repeat":true|false and
// "tie":true|false.
#pragma once

#include "report_writer.h"

#include <string>

// One line, ending in a line feed, per block of the report; the rolls come
// ranked as the roll block lists them, each with its place.
std::string RollSetJson(const SRollSetReport& report);
// One line, ending in a line feed. Read with the current servers' forms, a
// loot object also carries "count", "source", "how" and, for a need roll,
// "roll".
std::string LootJson(const SLootRecord& record, bool bWithCountAndSource);

class CJsonWriter final : public CReportWriter {
public:
    explicit CJsonWriter(bool bCurrentForms) : m_bCurrentForms(bCurrentForms) {}

    std::string Opening() const override { return {}; }
    std::string Middle() const override { return {}; }
    std::string RollSet(const SRollSetReport& report) const override { return RollSetJson(report); }
    std::string Loot(const SLootRecord& record) const override {
        return LootJson(record, m_bCurrentForms);
    }
    bool IsRecordStream() const override { return true; }

private:
    bool m_bCurrentForms;
};
