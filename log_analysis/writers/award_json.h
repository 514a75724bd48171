// An award as one JSON record, a line of its own:
// {"type":"award","id":1,"set":"[Fri Mar 20 21:10:05 2026]","item":"Cloak of Flames",
//  "named_by":"call","low":0,"high":333,"winners":["Elyssa"],"roll":301,
//  "runner_up":{"name":"Tashen","roll":214},"status":"looted","looted_by":"Elyssa"}
// "runner_up" is null without one. A record is written each time an award is
// made or changes; the last record of an id holds.
#pragma once

#include "night/award.h"
#include "writers/json_object.h"

#include <string>
#include <vector>

// The record, ending in a line feed.
std::string AwardJson(const SAward& award);

// The parts that the kept night's records (kept_award_records.h) write as
// this record does: "runner_up", null without one, and "not_counted"'s
// entries.
void AddRunnerUp(CJsonObject& object, const SAward& award);
std::vector<CJsonObject> NotCountedJson(const SAward& award);
