// libFuzzer target: any bytes, taken apart into scan choices and a log, run
// through the real scan worker on its own thread with a recording owner,
// without the awards and with them. The invariants of scan_invariants.h must
// hold for every input.
#include "archive_oracle.h"
#include "fuzz_case.h"
#include "recording_sink.h"
#include "scan_invariants.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The log lives in memory: one file for the whole run, rewritten for every
// input and opened by the scan through its /proc path like any other file.
class CMemoryLog {
public:
    CMemoryLog() : m_nFd(memfd_create("brindle-fuzz.log", MFD_CLOEXEC)) {
        if (m_nFd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
    }
    ~CMemoryLog() { close(m_nFd); }
    CMemoryLog(const CMemoryLog&) = delete;
    CMemoryLog& operator=(const CMemoryLog&) = delete;

    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_nFd); }

    // The NUL runs are holes: they cost no writing.
    void Write(const SFuzzCase& fuzzCase) const {
        const std::string_view content = fuzzCase.m_content;
        const auto end =
            static_cast<off_t>(fuzzCase.m_nRunBefore + content.size() + fuzzCase.m_nRunAfter);
        const bool written = ftruncate(m_nFd, 0) == 0 &&
                             pwrite(m_nFd, content.data(), content.size(),
                                    static_cast<off_t>(fuzzCase.m_nRunBefore)) ==
                                 static_cast<ssize_t>(content.size()) &&
                             ftruncate(m_nFd, end) == 0;
        if (!written) {
            std::perror("writing the fuzz log");
            std::abort();
        }
    }

private:
    int m_nFd;
};

// Cancels at the moment the input chose, from inside the sink's operations, as
// a user's click would land between two of them.
void ArmStop(CRecordingSink& sink, const SFuzzCase& fuzzCase, SScanOutcome& outcome) {
    const std::size_t at = fuzzCase.m_nStopAt;
    const auto cancel = [&sink, &outcome] {
        sink.m_bCancel = 1;
        outcome.m_bStopped = true;
    };
    switch (fuzzCase.m_stop) {
    case EStop::None:
        break;
    case EStop::CancelAtPaneLine:
        sink.m_onAppend = [cancel, at, n = std::size_t{0}](EPane, const std::string&) mutable {
            if (++n == at) {
                cancel();
            }
        };
        break;
    case EStop::CancelAtProgress:
        sink.m_onProgress = [cancel, at, n = std::size_t{0}](std::int32_t) mutable {
            if (++n == at) {
                cancel();
            }
        };
        break;
    case EStop::CancelAtCall: {
        const auto cancelAtCall = [&sink, &outcome, at] {
            if (sink.m_calls.size() == at && sink.m_bCancel == 0) {
                sink.m_bCancel = 1;
                outcome.m_bStopped = true;
                outcome.m_nCancelledAtCall = at;
            }
        };
        sink.m_onClear = cancelAtCall;
        sink.m_onProgress = [cancelAtCall](std::int32_t) { cancelAtCall(); };
        sink.m_onAppend = [cancelAtCall](EPane, const std::string&) { cancelAtCall(); };
        break;
    }
    }
}

// One scan of the input's log, with the input's stop armed; the sink and the
// outcome stay where the stop's hooks point.
struct SScanRun {
    CRecordingSink m_sink;
    SScanOutcome m_outcome;
};

void RunScan(SScanRun& run, const SFuzzCase& fuzzCase, const CMemoryLog& log, bool bAwards) {
    run.m_sink.m_request.m_logPath = log.Path();
    run.m_sink.m_request.m_readWindow = fuzzCase.m_readWindow;
    run.m_sink.m_request.m_bAwards = bAwards;
    ArmStop(run.m_sink, fuzzCase, run.m_outcome);
    run.m_sink.Scan();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CMemoryLog log;
    const SFuzzCase fuzzCase = DecodeFuzzCase(data, size);
    log.Write(fuzzCase);

    // Every input is scanned as the panes alone show it and again with the
    // awards, which must leave the panes' scan as it was.
    SScanRun plain;
    RunScan(plain, fuzzCase, log, false);
    if (!IsArchiveInput(fuzzCase)) {
        CheckScan(plain.m_sink, fuzzCase, ReadRegion(fuzzCase), plain.m_outcome);
    } else if (const auto inflated = InflatedGzip(std::string(fuzzCase.m_content) +
                                                  std::string(fuzzCase.m_nRunAfter, '\0'))) {
        const SFuzzCase read = InflatedCase(fuzzCase, *inflated);
        CheckScan(plain.m_sink, read, ReadRegion(read), plain.m_outcome);
    } else {
        CheckUncheckedArchiveScan(plain.m_sink);
    }
    SScanRun awarded;
    RunScan(awarded, fuzzCase, log, true);
    CheckAwards(awarded.m_sink, plain.m_sink);
    return 0;
}
