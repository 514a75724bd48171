// Runs the built brindle-scan as a separate process and collects what it wrote.
#pragma once

#include <span>
#include <string>

struct SScanRun {
    int m_nStatus = -1;
    std::string m_strOut;
    std::string m_strErr;
};

// args is a shell-quoted argument string; setup, shell commands run before it
// in the same shell (a resource limit, say).
SScanRun RunScan(const std::string& args, const std::string& setup = "");

// A usage error's stderr: "brindle-scan: " and the reason (which reason
// begins), then one line that points to --help, and nothing else.
void ExpectUsageError(const SScanRun& run, const std::string& reason);

// A command line that is a usage error, and the reason it gives.
struct SUsageCase {
    std::string args;
    std::string reason;
};
// Runs each case: status 2, no output and the usage error's stderr.
void ExpectUsageErrors(std::span<const SUsageCase> cases);

// Options given before a log's path, and all that the run prints.
struct SOutputCase {
    std::string args;
    std::string out;
};
// Runs each case on the log at logPath: status 0, out on stdout, nothing on
// stderr.
void ExpectOutputs(std::span<const SOutputCase> cases, const std::string& logPath);

// Quotes text for the shell.
std::string Quoted(const std::string& text);
