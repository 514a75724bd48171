#include "run_scan.h"

#include "temp_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

SScanRun RunScan(const std::string& args, const std::string& setup) {
    const CTempFile out;
    const CTempFile err;
    const std::string command = setup + Quoted(BRINDLE_SCAN_PATH) + " " + args + " >" +
                                Quoted(out.Path().string()) + " 2>" + Quoted(err.Path().string());
    const int status = std::system(command.c_str());
    SScanRun run;
    run.m_nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.m_strOut = ReadAll(out.Path());
    run.m_strErr = ReadAll(err.Path());
    return run;
}
