/*
 * Converts between Windows-1252 bytes and UTF-8, with one table of 32 characters serving both
 * directions. Outside 0x80 to 0x9F a byte and its code point have the same value. Going to UTF-8
 * cannot fail, while the way back refuses malformed text and characters that have no byte. Bytes
 * taken to UTF-8 and back come out unchanged.
 */
#include "windows_1252.h"

#include <array>
#include <cstddef>

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// Byte 0x80 gives the first table entry, U+20AC, while 0xE9 lies above the table's range and gives
// U+00E9.
char16_t CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t{byte};
}

// U+00E9 takes two bytes, C3 A9, and U+20AC takes three, E2 82 AC.
void AppendUtf8(std::string& text, char16_t codePoint) {
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace

void AppendWindows1252AsUtf8(std::string& text, std::string_view bytes) {
    for (const char byte : bytes) {
        AppendUtf8(text, CodePoint(static_cast<unsigned char>(byte)));
    }
}

bool Windows1252Byte(char32_t codePoint, char& byte) {
    // The gap from 0x80 to 0x9F is left to the table: U+0081 is found there, but U+0080 is not and
    // has no byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<char>(codePoint);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// On false, bytes holds what was converted before the failing character, so a caller must not use
// it.
bool Windows1252FromUtf8(std::string_view text, std::string& bytes) {
    bytes.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The code page's characters are all below U+10000: three bytes at most.
        const std::size_t nLength = lead < 0x80             ? 1
                                    : (lead & 0xE0) == 0xC0 ? 2
                                    : (lead & 0xF0) == 0xE0 ? 3
                                                            : 0;
        // Length 0 is a byte that cannot start a character here: a continuation byte, or one from
        // 0xF0 up. The second test keeps the loop below from reading past a character cut off at
        // the end.
        if (nLength == 0 || i + nLength > text.size()) {
            return false;
        }
        char32_t codePoint = nLength == 1 ? lead : nLength == 2 ? lead & 0x1F : lead & 0x0F;
        for (std::size_t k = 1; k < nLength; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The least code point for each length, indexed by length. C1 81 decodes to 0x41, which is
        // below 0x80 and belongs in one byte, so it is refused.
        const char32_t kShortest[] = {0, 0, 0x80, 0x800};
        char byte = 0;
        if (codePoint < kShortest[nLength] || !Windows1252Byte(codePoint, byte)) {
            return false;
        }
        bytes.push_back(byte);
        i += nLength;
    }
    return true;
}
