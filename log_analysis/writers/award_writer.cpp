/*
 * Joins the formats' pieces into one text. The aligned table gets the caller's line end after each
 * line; the CSV rows are appended as they come, so the line end passed in is ignored there.
 */
#include "award_writer.h"

#include "award_csv.h"
#include "award_json.h"
#include "award_table.h"

std::string CAwardTableWriter::Table(const std::vector<SAward>& awards,
                                     std::string_view lineEnd) const {
    std::string text;
    for (const std::string& line : AwardTableLines(awards)) {
        text += line;
        text += lineEnd;
    }
    return text;
}

std::string CAwardCsvWriter::Table(const std::vector<SAward>& awards, std::string_view) const {
    std::string text(AwardCsvHead());
    for (const SAward& award : awards) {
        text += AwardCsvRow(award);
    }
    return text;
}

std::string CAwardJsonWriter::Award(const SAward& award) const {
    return AwardJson(award);
}
