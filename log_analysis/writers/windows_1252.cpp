/*
 * Converts byte by byte: CodePoint finds the character, AppendUtf8 writes it as one to three
 * bytes. Each of the 256 byte values has a character here, so no input fails or is dropped.
 */
#include "windows_1252.h"

#include <array>

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char16_t CodePoint(unsigned char byte) {
    // Byte 0x80 gives U+20AC from the table; 0x81, which has no character of its own, keeps its
    // value, as do the bytes outside the range.
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t{byte};
}

void AppendUtf8(std::string& text, char16_t codePoint) {
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // U+20AC becomes 0xE2 0x82 0xAC. Three bytes are the most needed, since a table entry is a
        // single char16_t and none is a surrogate.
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
