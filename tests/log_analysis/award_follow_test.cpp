// A follow's awards are a re-read's: the night followed line by line, as the
// game writes it, ends with the awards that a scan of the same log makes,
// whichever way its roll sets close.
#include "recording_sink.h"
#include "scan_fixture.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    return lines;
}

// The game writes one line of the night at each wait; the user cancels once
// the night is written and read.
class CLineByLineFollow final : public CRecordingSink {
public:
    CLineByLineFollow(const CTempFile& log, std::vector<std::string> lines)
        : m_log(log), m_lines(std::move(lines)) {
        m_request.m_logPath = log.Path();
        m_request.m_bFollow = true;
    }
    void WaitForLogChange() override {
        if (m_nNext == m_lines.size()) {
            m_bCancel = 1;
            return;
        }
        m_log.Append(m_lines[m_nNext++]);
    }

private:
    const CTempFile& m_log;
    std::vector<std::string> m_lines;
    std::size_t m_nNext = 0;
};

struct SClosingCase {
    const char* m_name;
    SReportOptions m_reports;
};

TEST(AwardFollow, AFollowEndsWithTheAwardsOfAReRead) {
    std::ifstream example(BRINDLE_EXAMPLES_DIR "/awards-night.log", std::ios::binary);
    const std::string night{std::istreambuf_iterator<char>(example), {}};
    ASSERT_FALSE(night.empty());
    SReportOptions current;
    current.m_bCurrentForms = true;
    SReportOptions pause = current;
    pause.m_closeRollSets = SCloseOnPause{30};
    SReportOptions timer = current;
    timer.m_closeRollSets = SCloseOnTimer{45};
    const SClosingCase cases[] = {
        {"at /who only, current servers' lines", current},
        {"on a 30 s pause", pause},
        {"on a 45 s timer", timer},
        {"classic lines", SReportOptions{}},
    };
    for (const SClosingCase& c : cases) {
        const auto reread = ScanContent(night, [&c](CRecordingSink& sink) {
            sink.m_request.m_reports = c.m_reports;
            sink.m_request.m_bAwards = true;
        });
        ASSERT_FALSE(reread->Awards().empty()) << c.m_name;

        const CTempFile log("");
        CLineByLineFollow follow(log, LinesOf(night));
        follow.m_request.m_reports = c.m_reports;
        follow.m_request.m_bAwards = true;
        follow.Scan();
        EXPECT_EQ(follow.Awards(), reread->Awards()) << c.m_name;
    }
}

} // namespace
