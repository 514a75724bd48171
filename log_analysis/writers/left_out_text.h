// The sentence that tells a raid leader why the awards miss what the log
// holds: a scan of classic lines leaves current servers' lines out.
#pragma once

#include "records.h"

#include <string>
#include <string_view>

// "This log has 212 rolls of today's servers that are left out: READER
// reads them." (with " and 3 hand-outs" where there are), readsThem naming
// the option that reads them; empty when nothing was left out.
std::string LeftOutText(const SCurrentFormsLeftOut& leftOut, std::string_view readsThem);
