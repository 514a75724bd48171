// What must hold after any scan of any log, checked on what the scan's owner
// recorded. A broken invariant aborts with a message, which the fuzzer
// reports as a finding.
#pragma once

#include "fuzz_case.h"
#include "recording_host.h"

#include <cstddef>
#include <string_view>

struct SScanOutcome {
    bool m_bStopped = false; // the input's cancel or close took effect
    std::size_t m_nClosedAtCall =
        0; // how many calls were recorded when the window closed; 0: never
};

// region: the bytes that the reader hands on as lines (see ReadRegion).
void CheckScan(const CRecordingHost& host, const SFuzzCase& fuzzCase, std::string_view region,
               const SScanOutcome& outcome);
