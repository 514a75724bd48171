#include "award_chat.h"

#include "log_markers.h"

#include <algorithm>
#include <array>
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
constexpr char kOpeningBlank = lm::kChatOpening[0];
constexpr char kOpeningQuote = lm::kChatOpening[1];

// Where the first blank and quote lie in [from, end), or end.
const char* FindOpening(const char* from, const char* end) {
    const CChunk blank = Splat(kOpeningBlank);
    const CChunk quote = Splat(kOpeningQuote);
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
        if (p[0] == kOpeningBlank && p[1] == kOpeningQuote) {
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

// Where the line that holds p ends (its line feed, or end), and whether a
// digit lies in [p, there): one pass over the chunks for both, as most
// messages hold no digit and the line end is wanted anyway.
struct SLineRest {
    const char* m_pLineEnd;
    bool m_bDigit;
};
SLineRest LineRestFrom(const char* p, const char* end) {
    const CChunk lineFeed = Splat('\n');
    const CChunk zero = Splat('0');
    const CChunk ten = Splat(10);
    bool bDigit = false;
    for (; end - p >= kChunk; p += kChunk) {
        const CChunk chunk = LoadChunk(p);
        const std::uint32_t digits = ByteBits(chunk - zero < ten);
        if (const std::uint32_t feeds = ByteBits(chunk == lineFeed); feeds != 0) {
            const std::uint32_t before = (feeds & (0 - feeds)) - 1;
            return {p + __builtin_ctz(feeds), bDigit || (digits & before) != 0};
        }
        bDigit = bDigit || digits != 0;
    }
    for (; p < end && *p != '\n'; ++p) {
        bDigit = bDigit || IsDigit(*p);
    }
    return {p, bDigit};
}

} // namespace

namespace {

// The first number standing on its own in message from at on: its value and
// where it ends; none.
struct SNumberAt {
    std::int32_t m_nValue = 0;
    std::size_t m_nEnd = std::string_view::npos;
};
// Where the first digit lies in message from at on, or its size: a chunk at
// a time, as most of a message's bytes are no digit.
std::size_t NextDigit(std::string_view message, std::size_t at) {
    const CChunk zero = Splat('0');
    const CChunk ten = Splat(10);
    for (; message.size() - at >= kChunk; at += kChunk) {
        if (const std::uint32_t digits = ByteBits(LoadChunk(message.data() + at) - zero < ten);
            digits != 0) {
            return at + static_cast<std::size_t>(__builtin_ctz(digits));
        }
    }
    while (at < message.size() && !IsDigit(message[at])) {
        ++at;
    }
    return at;
}

SNumberAt NextNumber(std::string_view message, std::size_t at) {
    while ((at = NextDigit(message, at)) < message.size()) {
        if (at > 0 && IsWordByte(message[at - 1])) {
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

// Whether the winner's word that a candidate byte may begin stands at
// message[at]: a blank and "to " or "wins ", or a congratulation that no
// letter comes before.
bool DeclaresAt(std::string_view message, std::size_t at) {
    if (message[at] == ' ') {
        const std::string_view rest = message.substr(at);
        return rest.starts_with(kGivesTo) || rest.starts_with(kWins);
    }
    if (at > 0 && IsLetter(message[at - 1])) {
        return false;
    }
    std::size_t end = at + 1;
    while (end < message.size() && IsLetter(message[end])) {
        ++end;
    }
    return IsCongratulation(message.substr(at, end - at));
}

// DeclaresWinner looks for a winner's word by its first bytes: these.
constexpr bool BeginsAsChunksLook() {
    for (const std::string_view word : kCongratulations) {
        if (!(word.starts_with("gr") || word.starts_with("gz") || word.starts_with("co"))) {
            return false;
        }
    }
    return kGivesTo.starts_with(" to") && kWins.starts_with(" wi");
}
static_assert(BeginsAsChunksLook(), "keep DeclaresWinner's chunk test in step with the words");

// The bytes that may begin a winner's word: a blank, a "g" or "c" of either
// case. Most bytes of a message are none of these; a table tells at one look.
constexpr auto kMayBeginWinnersWord = [] {
    std::array<bool, 256> table{};
    for (const char c : {' ', 'g', 'G', 'c', 'C'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

// Whether the byte after a candidate at message[at] may go on a winner's
// word, as the chunks test it: a "t" or "w" after the blank, an "r" or "z"
// after a "g", an "o" after a "c", in either case.
bool SecondByteMayFollow(std::string_view message, std::size_t at) {
    if (at + 1 >= message.size()) {
        return false; // one byte is no winner's word
    }
    const char next = message[at + 1];
    const char nextFolded = static_cast<char>(next | 0x20);
    switch (message[at] | 0x20) {
    case ' ':
        return next == 't' || next == 'w';
    case 'g':
        return nextFolded == 'r' || nextFolded == 'z';
    default: // 'c'
        return nextFolded == 'o';
    }
}

SChatForAwards ChatOf(std::string_view message, bool bMayHoldDigit, bool bWinnersWord) {
    return {bMayHoldDigit ? NumbersIn(message) : SChatNumbers{},
            bWinnersWord && DeclaresWinner(message)};
}

} // namespace

bool DeclaresWinner(std::string_view message) {
    const char* text = message.data();
    const std::size_t size = message.size();
    std::size_t at = 0;
    // Whole chunks while a chunk and its two bytes of look-ahead fit. A
    // candidate's second and third bytes must fit a winner's word too: " to",
    // " wi", a "g" before "r" or "z", a "c" before "o", in either case.
    for (; size - at > kChunk + 1; at += kChunk) {
        const CChunk here = LoadChunk(text + at);
        const CChunk next = LoadChunk(text + at + 1);
        const CChunk third = LoadChunk(text + at + 2);
        const CChunk folded = here | Splat(0x20);
        const CChunk nextFolded = next | Splat(0x20);
        std::uint32_t bits = ByteBits(
            ((here == Splat(' ')) & (((next == Splat('t')) & (third == Splat('o'))) |
                                     ((next == Splat('w')) & (third == Splat('i'))))) |
            ((folded == Splat('g')) & ((nextFolded == Splat('r')) | (nextFolded == Splat('z')))) |
            ((folded == Splat('c')) & (nextFolded == Splat('o'))));
        for (; bits != 0; bits &= bits - 1) {
            if (DeclaresAt(message, at + static_cast<std::size_t>(__builtin_ctz(bits)))) {
                return true;
            }
        }
    }
    for (; at < size; ++at) {
        if (kMayBeginWinnersWord[static_cast<unsigned char>(text[at])] &&
            SecondByteMayFollow(message, at) && DeclaresAt(message, at)) {
            return true;
        }
    }
    return false;
}

SChatForAwards ChatForAwards(std::string_view message, bool bWinnersWord) {
    return ChatOf(message, true, bWinnersWord);
}

std::string_view ChatMessage(std::string_view line) {
    // The quote that ends the line first: most lines read whole are rolls,
    // which end in a full stop.
    if (!line.ends_with(lm::kChatQuote)) {
        return {};
    }
    const char* opening = FindOpening(line.data(), line.data() + line.size());
    const auto start = static_cast<std::size_t>(opening - line.data()) + 2;
    if (start >= line.size()) {
        return {};
    }
    return line.substr(start, line.size() - 1 - start);
}

SPassedChat PassedChatAt(const char* opening, const char* end) {
    const SLineRest rest = LineRestFrom(opening + lm::kChatOpening.size(), end);
    return {opening, rest.m_pLineEnd, rest.m_bDigit};
}

namespace {

// The ends of the chat forms of the channels a raid says who won on (raid,
// guild, say, out of character; the player's own too): the last letters of
// the form and its comma.
constexpr std::size_t kFormEndSize = 5;
constexpr std::string_view kWinnersWordForms[] = {
    lm::kChatOthersRaid,
    lm::kChatOwnRaid,
    lm::kChatOthersGuild,
    lm::kChatOwnGuild,
    lm::kChatOthersSay,
    lm::kChatOwnSay,
    lm::kChatOthersOutOfCharacter,
    lm::kChatOwnOutOfCharacter,
};
constexpr bool FormsEndInComma() {
    for (const std::string_view form : kWinnersWordForms) {
        if (form.size() < kFormEndSize || !form.ends_with(lm::kChatFormEnd)) {
            return false;
        }
    }
    return lm::kChatMostBlanksBeforeQuote == 2;
}
static_assert(FormsEndInComma(),
              "CanSayWhoWon reads a form's comma and at most one blank before the opening");

// Whether the chat form before the opening at opening (from being a line
// start at or before its line's) can be one of those channels. A message on
// any other says nothing of who won, so most chat lines are spared the look
// for a winner's word.
bool CanSayWhoWon(const char* from, const char* opening) {
    const char* formEnd = opening;
    if (formEnd > from && formEnd[-1] == lm::kBlank) {
        --formEnd; // the second of two blanks
    }
    if (formEnd - from < static_cast<std::ptrdiff_t>(kFormEndSize)) {
        return false;
    }
    const std::string_view end(formEnd - kFormEndSize, kFormEndSize);
    return std::any_of(std::begin(kWinnersWordForms), std::end(kWinnersWordForms),
                       [end](std::string_view form) { return form.ends_with(end); });
}

} // namespace

SChatForAwards ChatLineForAwards(std::string_view line, bool bWinnersWord) {
    const std::string_view message = ChatMessage(line);
    return ChatForAwards(message,
                         bWinnersWord && !message.empty() &&
                             CanSayWhoWon(line.data(), message.data() - lm::kChatOpening.size()));
}

SAwardChatLine AwardChatOf(const char* from, const SPassedChat& chat, bool bWinnersWord) {
    bWinnersWord = bWinnersWord && CanSayWhoWon(from, chat.m_pOpening);
    const char* messageStart = chat.m_pOpening + lm::kChatOpening.size();
    const char* textEnd = chat.m_pLineEnd[-1] == '\r' ? chat.m_pLineEnd - 1 : chat.m_pLineEnd;
    // A message ends its line with its quote; without a digit it matters
    // only as a winner's word.
    if ((!chat.m_bDigit && !bWinnersWord) || textEnd <= messageStart ||
        textEnd[-1] != lm::kChatQuote) {
        return {};
    }
    const std::string_view message(messageStart,
                                   static_cast<std::size_t>(textEnd - 1 - messageStart));
    const SChatForAwards awardChat = ChatOf(message, chat.m_bDigit, bWinnersWord);
    if (!awardChat.Matters()) {
        return {};
    }
    const char* lineStart = LineStartBefore(from, chat.m_pOpening);
    return {lineStart, std::string_view(lineStart, static_cast<std::size_t>(textEnd - lineStart)),
            awardChat};
}
