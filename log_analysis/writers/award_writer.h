// The awards as the text of one output format: a record written each time an
// award is made or changes (JSON), or the night's awards as one table at the
// end (the aligned text table, CSV). A front end chooses one writer.
#pragma once

#include "night/award.h"

#include <string>
#include <string_view>
#include <vector>

class CAwardWriter {
public:
    virtual ~CAwardWriter() = default;

    // Each award is written as it is made and again when it changes, the last
    // record of an id holding; otherwise the table is written at the end.
    virtual bool IsRecordStream() const = 0;
    // One award's record, for a record stream.
    virtual std::string Award(const SAward& award) const = 0;
    // The awards, by id, as one table, each line ending in lineEnd where the
    // format leaves the line ends to the platform.
    virtual std::string Table(const std::vector<SAward>& awards,
                              std::string_view lineEnd) const = 0;
};

class CAwardTableWriter final : public CAwardWriter {
public:
    bool IsRecordStream() const override { return false; }
    std::string Award(const SAward&) const override { return {}; }
    std::string Table(const std::vector<SAward>& awards, std::string_view lineEnd) const override;
};

class CAwardCsvWriter final : public CAwardWriter {
public:
    bool IsRecordStream() const override { return false; }
    std::string Award(const SAward&) const override { return {}; }
    // CSV rows end in CR LF on every platform.
    std::string Table(const std::vector<SAward>& awards, std::string_view lineEnd) const override;
};

class CAwardJsonWriter final : public CAwardWriter {
public:
    bool IsRecordStream() const override { return true; }
    std::string Award(const SAward& award) const override;
    std::string Table(const std::vector<SAward>&, std::string_view) const override { return {}; }
};
