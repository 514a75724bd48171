/*
 * Picks the start and size of the stretch to read, then leaves the opened file positioned there. A
 * since time takes precedence over the size settings.
 */
#include "read_window.h"

#include "log_file.h"
#include "scan_request.h"
#include "since_search.h"

SReadWindow ChooseReadWindow(std::uint64_t fileLength, std::int32_t readAll,
                             std::uint32_t readSize) {
    // Formed in 64 bits: a 32-bit product would wrap from 4295 megabytes on and
    // silently read a shorter tail than asked for.
    const std::uint64_t tail = readAll != 0 ? fileLength : std::uint64_t{readSize} * 1'000'000u;
    // A size of 0 means the whole file, as does a tail at least as long as the file. For 5,000,000
    // bytes and a size of 2, the window is 2,000,000 bytes from offset 3,000,000.
    if (tail == 0 || tail >= fileLength) {
        return {fileLength, 0};
    }
    return {tail, fileLength - tail};
}

std::error_code OpenReadWindow(CLogFile& file, const SScanRequest& request, SReadWindow& window) {
    if (std::error_code error = file.Open(request.m_logPath)) {
        return error;
    }
    std::uint64_t length = 0;
    if (std::error_code error = file.Length(length)) {
        return error;
    }
    if (request.m_since) {
        std::uint64_t start = 0;
        if (std::error_code error = FindSinceStart(file, length, *request.m_since, start)) {
            return error;
        }
        // The subtraction is unsigned and relies on start not lying past length.
        window = {length - start, start};
        return file.Seek(start);
    }
    window = ChooseReadWindow(length, request.m_nReadAll, request.m_nReadSize);
    return window.m_nOffset != 0 ? file.Seek(window.m_nOffset) : std::error_code{};
}
