#include "award_chat.h"

#include "log_markers.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lm = log_markers;

namespace {

constexpr std::ptrdiff_t kChunk = 16;
using CChunk = unsigned char __attribute__((vector_size(kChunk)));
// A compare's chunk: each byte all ones where it matched, else zero.
using CMatches = signed char __attribute__((vector_size(kChunk)));

CChunk LoadChunk(const char* p) {
    CChunk chunk;
    std::memcpy(&chunk, p, sizeof chunk);
    return chunk;
}

CChunk Splat(char c) {
    CChunk chunk;
    for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
        chunk[k] = static_cast<unsigned char>(c);
    }
    return chunk;
}

// One bit per byte of a compare's chunk (each byte all ones or zero) that
// matched, from its first byte on.
std::uint32_t ByteBits(const CMatches& chunk) {
#ifdef __SSE2__
    using CChars = char __attribute__((vector_size(kChunk)));
    return static_cast<std::uint32_t>(__builtin_ia32_pmovmskb128(CChars(chunk)));
#else
    std::uint64_t halves[2];
    std::memcpy(halves, &chunk, sizeof halves);
    if ((halves[0] | halves[1]) == 0) {
        return 0; // by far the most chunks
    }
    std::uint32_t bits = 0;
    for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
        bits |= static_cast<std::uint32_t>(chunk[k] & 1) << k;
    }
    return bits;
#endif
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A letter, a digit, or a byte of Windows-1252's letters from 0x80 on.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || byte >= 0x80;
}

constexpr std::size_t kMostDigits = 9;

// The blank and quote that open a chat message.
constexpr char kOpeningBlank = ' ';
static_assert(lm::kChatQuote == '\'');

// Where the first blank and quote lie in [from, end), or end.
const char* FindOpening(const char* from, const char* end) {
    const CChunk blank = Splat(kOpeningBlank);
    const CChunk quote = Splat(lm::kChatQuote);
    const auto hitsAt = [&blank, &quote](const char* at) {
        return (LoadChunk(at) == blank) & (LoadChunk(at + 1) == quote);
    };
    const auto quotesAt = [&quote](const char* at) { return LoadChunk(at + 1) == quote; };
    const char* p = from;
    // Four chunks a turn, tested for a quote alone: most hold none.
    for (; end - p > 4 * kChunk; p += 4 * kChunk) {
        if (ByteBits(quotesAt(p) | quotesAt(p + kChunk) | quotesAt(p + 2 * kChunk) |
                     quotesAt(p + 3 * kChunk)) != 0) {
            break;
        }
    }
    for (; end - p > kChunk; p += kChunk) {
        if (const std::uint32_t bits = ByteBits(hitsAt(p)); bits != 0) {
            return p + __builtin_ctz(bits);
        }
    }
    for (; end - p >= 2; ++p) {
        if (p[0] == kOpeningBlank && p[1] == lm::kChatQuote) {
            return p;
        }
    }
    return end;
}

// Where the line that holds p starts, from being a line start before it.
const char* LineStartBefore(const char* from, const char* p) {
    const CChunk lineFeed = Splat('\n');
    while (p - from >= kChunk) {
        if (const std::uint32_t bits = ByteBits(LoadChunk(p - kChunk) == lineFeed); bits != 0) {
            return p - kChunk + (31 - __builtin_clz(bits)) + 1;
        }
        p -= kChunk;
    }
    while (p > from && p[-1] != '\n') {
        --p;
    }
    return p;
}

// Whether text holds a digit: most messages hold none.
bool HoldsDigit(std::string_view text) {
    unsigned char found = 0;
    for (const char c : text) {
        found |= static_cast<unsigned char>(static_cast<unsigned char>(c - '0') < 10);
    }
    return found != 0;
}

} // namespace

namespace {

// The first number standing on its own in message from at on: its value and
// where it ends; none.
struct SNumberAt {
    std::int32_t m_nValue = 0;
    std::size_t m_nEnd = std::string_view::npos;
};
SNumberAt NextNumber(std::string_view message, std::size_t at) {
    while (at < message.size()) {
        if (!IsDigit(message[at]) || (at > 0 && IsWordByte(message[at - 1]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        std::int32_t value = 0;
        while (end < message.size() && IsDigit(message[end])) {
            if (end - at < kMostDigits) {
                value = value * 10 + (message[end] - '0');
            }
            ++end;
        }
        if (end - at <= kMostDigits && (end == message.size() || !IsWordByte(message[end]))) {
            return {value, end};
        }
        at = end;
    }
    return {};
}

} // namespace

bool SChatNumbers::MayHold(std::int32_t nNumber) const {
    for (std::uint8_t k = 0; k < m_nCount; ++k) {
        if (m_numbers[k] == nNumber) {
            return true;
        }
    }
    return m_bMore;
}

SChatNumbers NumbersIn(std::string_view message) {
    SChatNumbers numbers;
    for (SNumberAt number = NextNumber(message, 0); number.m_nEnd != std::string_view::npos;
         number = NextNumber(message, number.m_nEnd)) {
        if (numbers.m_nCount == SChatNumbers::kKept) {
            numbers.m_bMore = true;
            break;
        }
        numbers.m_numbers[numbers.m_nCount++] = number.m_nValue;
    }
    return numbers;
}

namespace {

constexpr std::string_view kCongratulations[] = {"grats", "gratz",    "grtz",
                                                 "gz",    "congrats", "congratz"};
constexpr std::string_view kGivesTo = " to ";
constexpr std::string_view kWins = " wins ";

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the letters of word, lower-cased, are one of the congratulations.
bool IsCongratulation(std::string_view word) {
    char lower[8];
    if (word.size() > sizeof lower) {
        return false;
    }
    for (std::size_t k = 0; k < word.size(); ++k) {
        lower[k] =
            word[k] >= 'A' && word[k] <= 'Z' ? static_cast<char>(word[k] - 'A' + 'a') : word[k];
    }
    const std::string_view folded(lower, word.size());
    return std::find(std::begin(kCongratulations), std::end(kCongratulations), folded) !=
           std::end(kCongratulations);
}

} // namespace

bool DeclaresWinner(std::string_view message) {
    // One pass: a congratulation is a word that begins with "g" or "c", the
    // others a blank and "to " or "wins "; most bytes are none of these.
    const std::size_t size = message.size();
    for (std::size_t at = 0; at < size; ++at) {
        const char c = message[at];
        if (c == ' ') {
            const std::string_view rest = message.substr(at);
            if (rest.starts_with(kGivesTo) || rest.starts_with(kWins)) {
                return true;
            }
            continue;
        }
        if ((c | 0x20) != 'g' && (c | 0x20) != 'c') {
            continue;
        }
        if (at > 0 && IsLetter(message[at - 1])) {
            continue;
        }
        std::size_t end = at + 1;
        while (end < size && IsLetter(message[end])) {
            ++end;
        }
        if (IsCongratulation(message.substr(at, end - at))) {
            return true;
        }
        at = end - 1;
    }
    return false;
}

SChatForAwards ChatForAwards(std::string_view message, bool bWinnersWord) {
    return {HoldsDigit(message) ? NumbersIn(message) : SChatNumbers{},
            bWinnersWord && DeclaresWinner(message)};
}

std::string_view ChatMessage(std::string_view line) {
    const char* opening = FindOpening(line.data(), line.data() + line.size());
    const auto start = static_cast<std::size_t>(opening - line.data()) + 2;
    if (start > line.size() || !line.ends_with(lm::kChatQuote) || start >= line.size()) {
        return {};
    }
    return line.substr(start, line.size() - 1 - start);
}

SAwardChatLine NextAwardChatLine(const char* from, const char* end, bool bWinnersWord) {
    for (const char* p = from; p < end;) {
        const char* opening = FindOpening(p, end);
        if (opening == end) {
            return {};
        }
        const auto* lineFeed = static_cast<const char*>(
            std::memchr(opening, '\n', static_cast<std::size_t>(end - opening)));
        const char* lineEnd = lineFeed != nullptr ? lineFeed : end;
        const char* textEnd = lineEnd > opening && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        // A message ends its line with its quote.
        const char* messageStart = opening + 2;
        if (textEnd > messageStart && textEnd[-1] == lm::kChatQuote) {
            const std::string_view message(messageStart,
                                           static_cast<std::size_t>(textEnd - 1 - messageStart));
            if (const SChatForAwards chat = ChatForAwards(message, bWinnersWord); chat.Matters()) {
                const char* lineStart = LineStartBefore(p, opening);
                return {lineStart,
                        std::string_view(lineStart, static_cast<std::size_t>(textEnd - lineStart)),
                        chat};
            }
        }
        p = lineFeed != nullptr ? lineFeed + 1 : end;
    }
    return {};
}
