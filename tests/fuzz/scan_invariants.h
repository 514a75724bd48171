// What must hold after any scan of any log, checked on what the scan's owner
// recorded. A broken invariant aborts with a message, which the fuzzer
// reports as a finding.
#pragma once

#include "fuzz_case.h"
#include "recording_sink.h"

#include <cstddef>
#include <string_view>

struct SScanOutcome {
    bool m_bStopped = false; // the input's cancel took effect
    // How many calls were recorded when a cancel came from any operation; 0: none did.
    std::size_t m_nCancelledAtCall = 0;
};

// region: the bytes that the reader hands on as lines (see ReadRegion).
void CheckScan(const CRecordingSink& sink, const SFuzzCase& fuzzCase, std::string_view region,
               const SScanOutcome& outcome);

// An archive that the fuzz target does not read itself (a zip, damage): the
// scan opens it or says why not, reports at most one read error, clears the
// panes at most once and first, and its progress grows strictly.
void CheckUncheckedArchiveScan(const CRecordingSink& sink);

// The same input scanned with the request's awards: the same calls as the
// plain scan, award ids 1 to n without a gap, one award per range of each
// closed set in the order the sets closed, its winners the top rollers of
// that range and its runner-up a lower roller of it. plain: no awards.
void CheckAwards(const CRecordingSink& awarded, const CRecordingSink& plain);
