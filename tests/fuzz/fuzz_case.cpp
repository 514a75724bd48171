#include "fuzz_case.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kMegabyte = 1'000'000;

} // namespace

SFuzzCase DecodeFuzzCase(const std::uint8_t* data, std::size_t size) {
    std::uint8_t choice[4] = {};
    const std::size_t chosen = size < 4 ? size : 4;
    for (std::size_t i = 0; i < chosen; ++i) {
        choice[i] = data[i];
    }
    SFuzzCase fuzzCase;
    fuzzCase.m_content =
        std::string_view(reinterpret_cast<const char*>(data) + chosen, size - chosen);
    const std::uint64_t length = fuzzCase.m_content.size();
    fuzzCase.m_nWindow = length;

    // The NUL runs size the file to just over a megabyte: the log itself must
    // be shorter.
    const std::uint8_t window = length < kMegabyte ? choice[0] % 16 : 0;
    switch (window) {
    case 10:
    case 11:
    case 12:
    case 13:
        fuzzCase.m_readWindow = SLastMegabytes{choice[1]};
        break;
    case 14:
        // The last megabyte ends in a NUL run and begins inside the text.
        fuzzCase.m_readWindow = SLastMegabytes{1};
        fuzzCase.m_nWindowStart = choice[1] * length / 256;
        fuzzCase.m_nRunAfter = kMegabyte - (length - fuzzCase.m_nWindowStart);
        fuzzCase.m_nWindow = kMegabyte;
        break;
    case 15:
        // The last megabyte begins inside a NUL run that the text follows.
        fuzzCase.m_readWindow = SLastMegabytes{1};
        fuzzCase.m_nWindowStart = choice[1];
        fuzzCase.m_nRunBefore = kMegabyte - length + choice[1];
        fuzzCase.m_nWindow = kMegabyte;
        break;
    default:
        break;
    }
    fuzzCase.m_stop = static_cast<EStop>(choice[2] % 4);
    fuzzCase.m_nStopAt = std::size_t{choice[3]} + 1;
    return fuzzCase;
}

std::string ReadRegion(const SFuzzCase& fuzzCase) {
    std::string file(fuzzCase.m_nRunBefore, '\0');
    file.append(fuzzCase.m_content);
    file.append(fuzzCase.m_nRunAfter, '\0');
    std::string region = file.substr(fuzzCase.m_nWindowStart);
    region.resize(std::min(region.size(), region.find('\x1a')));
    return region;
}
