// Line recognition: classifies one line by the game's marker texts and makes
// its events.
#pragma once

#include "line_events.h"
#include "parse_state.h"
#include "reading/line_place.h"
#include "scan_request.h"

#include <string_view>

// Classifies one line (without its terminator) that lies at place, updates
// the parse state and hands the line's events to events.
void ParseLogLine(CLineEvents& events, const SReportOptions& options, std::string_view line,
                  const SLinePlace& place, SParseState& state);
