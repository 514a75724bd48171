#include "read_window.h"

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
