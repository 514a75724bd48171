#include "log_in_use.h"

#ifdef _WIN32
#include "long_path.h"

#include <windows.h>
#else
#include <sys/stat.h>
#endif

std::error_code WrittenLately(const std::filesystem::path& log, std::filesystem::file_time_type now,
                              bool& bInUse) {
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(log, error);
    bInUse = !error && now - written < kLogAtRest;
    return error;
}

#ifdef _WIN32

std::error_code HeldOpen(const std::filesystem::path& log, bool& bInUse) {
    // Opened sharing nothing, the log is ours alone: a process that holds it
    // makes the open fail with a sharing violation.
    HANDLE file = CreateFileW(LongPathForm(log).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    bInUse = false;
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return {};
    }
    const DWORD nError = GetLastError();
    if (nError == ERROR_SHARING_VIOLATION) {
        bInUse = true;
        return {};
    }
    return {static_cast<int>(nError), std::system_category()};
}

#else

std::error_code HeldOpen(const std::filesystem::path& log, bool& bInUse) {
    bInUse = false;
    struct stat target {};
    if (stat(log.c_str(), &target) != 0) {
        return {errno, std::generic_category()};
    }
    // Every open file of every process we may look at is a link in
    // /proc/PID/fd; the processes of other users that we may not see are
    // passed over.
    // Processes come and go while we look: what cannot be read is passed
    // over, and iterating goes by error codes, never by exceptions.
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end;
         process.increment(error)) {
        const std::string name = process->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::error_code unreadable;
        for (fs::directory_iterator fd(process->path() / "fd", unreadable);
             !unreadable && fd != end; fd.increment(unreadable)) {
            struct stat opened {};
            if (stat(fd->path().c_str(), &opened) == 0 && opened.st_dev == target.st_dev &&
                opened.st_ino == target.st_ino) {
                bInUse = true;
                return {};
            }
        }
    }
    return error;
}

#endif
