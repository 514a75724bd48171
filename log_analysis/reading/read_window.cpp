/*
 * Turns a read window into the size and offset of the bytes to read. FindReadSpan asks for the
 * file's length once and uses it for both the time search and the span, so the two agree even if
 * the file grows meanwhile.
 */
#include "read_window.h"

#include "log_file.h"
#include "since_search.h"

CReadWindow ReadWindowOfInputs(std::int32_t readAll, std::uint32_t readSize) {
    if (readAll != 0) {
        return SWholeLog{};
    }
    return SLastMegabytes{readSize};
}

SReadSpan ReadSpan(std::uint64_t fileLength, const CReadWindow& window, std::uint64_t sinceStart) {
    if (std::holds_alternative<SSinceTime>(window)) {
        return {fileLength - sinceStart, sinceStart};
    }
    const auto* last = std::get_if<SLastMegabytes>(&window);
    // Formed in 64 bits: a 32-bit product would wrap from 4295 megabytes on and
    // silently read a shorter tail than asked for.
    const std::uint64_t tail = last != nullptr ? std::uint64_t{last->m_nMegabytes} * 1'000'000u : 0;
    // A tail of 0 stands for the whole file, also when 0 megabytes were asked for. The last 2
    // megabytes of 5,000,000 bytes give 2,000,000 bytes from offset 3,000,000.
    if (tail == 0 || tail >= fileLength) {
        return {fileLength, 0};
    }
    return {tail, fileLength - tail};
}

std::error_code FindReadSpan(const CLogFile& file, const CReadWindow& window, SReadSpan& span) {
    std::uint64_t length = 0;
    if (std::error_code error = file.Length(length)) {
        return error;
    }
    std::uint64_t sinceStart = 0;
    if (const auto* since = std::get_if<SSinceTime>(&window)) {
        if (std::error_code error = FindSinceStart(file, length, *since, sinceStart)) {
            return error;
        }
    }
    span = ReadSpan(length, window, sinceStart);
    return {};
}
