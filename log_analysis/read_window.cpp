#include "read_window.h"

#include "log_analysis.h"
#include "log_file.h"
#include "since_search.h"

SReadWindow ChooseReadWindow(std::uint64_t fileLength, std::int32_t readAll,
                             std::uint32_t readSize) {
    // Formed in 64 bits: a 32-bit product would wrap from 4295 megabytes on and
    // silently read a shorter tail than asked for.
    const std::uint64_t tail = readAll != 0 ? fileLength : std::uint64_t{readSize} * 1'000'000u;
    if (tail == 0 || tail >= fileLength) {
        return {fileLength, 0};
    }
    return {tail, fileLength - tail};
}

std::error_code OpenReadWindow(CLogFile& file, const CScanHost& owner, SReadWindow& window) {
    if (std::error_code error = file.Open(owner.m_strLogPath)) {
        return error;
    }
    std::uint64_t length = 0;
    if (std::error_code error = file.Length(length)) {
        return error;
    }
    if (owner.m_since) {
        std::uint64_t start = 0;
        if (std::error_code error = FindSinceStart(file, length, *owner.m_since, start)) {
            return error;
        }
        window = {length - start, start};
        return file.Seek(start);
    }
    window = ChooseReadWindow(length, owner.m_nReadAll, owner.m_nReadSize);
    return window.m_nOffset != 0 ? file.Seek(window.m_nOffset) : std::error_code{};
}
