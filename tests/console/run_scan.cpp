/*
 * Runs the scan through the shell with stdout and stderr sent to two temporary files, then reads
 * both back into an SScanRun with the exit status. The Expect functions build on that: the
 * table-driven ones run each case through RunScan and compare all three results.
 */
#include "run_scan.h"

#include "temp_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    // Binary, so that CR LF and LF reach the tests as they were written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

SScanRun RunScan(const std::string& args, const std::string& setup) {
    const CTempFile out;
    const CTempFile err;
    // setup is joined on with no separator, so it has to bring its own.
    const std::string command = setup + Quoted(BRINDLE_SCAN_PATH) + " " + args + " >" +
                                Quoted(out.Path().string()) + " 2>" + Quoted(err.Path().string());
    const int status = std::system(command.c_str());
    SScanRun run;
    run.m_nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.m_strOut = ReadAll(out.Path());
    run.m_strErr = ReadAll(err.Path());
    return run;
}

void ExpectUsageError(const SScanRun& run, const std::string& reason) {
    const std::string prefix = "brindle-scan: " + reason;
    const std::string pointer = "\nTry 'brindle-scan --help' for more information.\n";
    // With position 0 rfind looks only at the start: it gives 0 for a prefix and npos otherwise.
    EXPECT_EQ(run.m_strErr.rfind(prefix, 0), 0u) << run.m_strErr;
    // Without this stop the subtraction below could wrap round and substr would throw.
    ASSERT_GE(run.m_strErr.size(), pointer.size()) << run.m_strErr;
    EXPECT_EQ(run.m_strErr.substr(run.m_strErr.size() - pointer.size()), pointer);
    // The reason is one line: the help is not printed.
    EXPECT_EQ(run.m_strErr.find('\n'), run.m_strErr.size() - pointer.size()) << run.m_strErr;
}

void ExpectOutputs(std::span<const SOutputCase> cases, const std::string& logPath) {
    for (const SOutputCase& c : cases) {
        const SScanRun run = RunScan(c.args + " " + Quoted(logPath));
        EXPECT_EQ(run.m_nStatus, 0) << c.args;
        EXPECT_EQ(run.m_strOut, c.out) << c.args;
        EXPECT_EQ(run.m_strErr, "") << c.args;
    }
}

void ExpectUsageErrors(std::span<const SUsageCase> cases) {
    for (const SUsageCase& c : cases) {
        const SScanRun run = RunScan(c.args);
        EXPECT_EQ(run.m_nStatus, 2) << c.args;
        EXPECT_EQ(run.m_strOut, "") << c.args;
        // Names the case in failures reported from inside ExpectUsageError, which doesn't know the
        // arguments.
        SCOPED_TRACE(c.args);
        ExpectUsageError(run, c.reason);
    }
}
