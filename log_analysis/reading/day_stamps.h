// The seconds of a log's stamps, read the way LineStampSeconds reads them
// but without reading the date again while it stays the same: the lines of
// a night share their day, and only the time of day moves from line to line.
// The merge of several logs reads every line's stamp, so the common case is
// here, inline.
#pragma once

#include "time_stamp.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

class CDayStamps {
public:
    // As LineStampSeconds(text).
    std::optional<std::int64_t> Seconds(std::string_view text) {
        if (m_bHasDay && text.size() >= kTimeStampLength &&
            std::memcmp(text.data(), m_day, kTimeAt) == 0 &&
            std::memcmp(text.data() + kYearAt, m_day + kYearAt, kTimeStampLength - kYearAt) == 0) {
            const std::int64_t time = TimeOfDay(text.data() + kTimeAt);
            return time < 0 ? std::nullopt : std::optional<std::int64_t>(m_nDaySeconds + time);
        }
        return SecondsOfAnotherDay(text);
    }

private:
    // "[Wed Mar 20 20:00:00 2024]": the time of day, "hh:mm:ss", and the
    // day's bytes around it.
    static constexpr std::size_t kTimeAt = 12;
    static constexpr std::size_t kYearAt = kTimeAt + 8;

    // The seconds since midnight of "hh:mm:ss", or -1 when it is no time of
    // day; read as one 8-byte word, a byte to a field's digit.
    static std::int64_t TimeOfDay(const char* p) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof(word));
        word = LittleEndian(word);
        constexpr std::uint64_t kColons = 0x00003a00003a0000;
        constexpr std::uint64_t kColonBytes = 0x0000ff0000ff0000;
        constexpr std::uint64_t kDigitHighBits = 0x8080008080008080;
        const std::uint64_t digits = word - 0x3030303030303030;
        // A digit byte is 0 to 9 once '0' is taken: adding 0x76 leaves its
        // high bit clear, as no other byte (nor a borrow) does.
        if ((word & kColonBytes) != kColons ||
            ((digits | (digits + 0x7676767676767676)) & kDigitHighBits) != 0) {
            return -1;
        }
        const auto field = [digits](unsigned at) {
            return static_cast<unsigned>((digits >> (8 * at)) & 0xff) * 10 +
                   static_cast<unsigned>((digits >> (8 * at + 8)) & 0xff);
        };
        const unsigned hour = field(0);
        const unsigned minute = field(3);
        const unsigned second = field(6);
        if (hour >= 24 || minute >= 60 || second >= 60) {
            return -1;
        }
        return static_cast<std::int64_t>(hour * 3'600 + minute * 60 + second);
    }
    // The word's bytes in memory order, the first lowest.
    static std::uint64_t LittleEndian(std::uint64_t word) {
        if constexpr (std::endian::native == std::endian::big) {
            return __builtin_bswap64(word);
        }
        return word;
    }

    // Reads the stamp whole, and keeps its day when it has one.
    std::optional<std::int64_t> SecondsOfAnotherDay(std::string_view text);

    // The stamp text of the day last read: its bytes but the time of day.
    char m_day[kTimeStampLength] = {};
    bool m_bHasDay = false;
    std::int64_t m_nDaySeconds = 0; // the seconds of that day's midnight
};
