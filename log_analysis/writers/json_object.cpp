/*
 * Grows the object's text field by field: each adding method writes its key through AddKey, then
 * the value, and returns the object so that calls can be chained. The closing brace is never
 * stored; Text puts it on a copy, so an object can be read and then extended. Keys are not
 * compared, so adding one twice writes it twice.
 */
#include "json_object.h"

#include <charconv>

namespace {

// JSON's two-character escapes: each byte of the first list is written as a
// backslash and the letter at the same place in the second.
constexpr std::string_view kEscapedBytes = "\"\\\b\f\n\r\t";
// Must keep the length and order of kEscapedBytes, as AppendString uses one index for both.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

void AppendString(std::string& text, std::string_view latin1) {
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    for (const char c : latin1) {
        // The range tests and shifts need the unsigned value: where char is signed, 0xE9 is
        // negative and would pass as less than 0x20.
        const auto byte = static_cast<unsigned char>(c);
        // Looked up before the control range, since line feed, tab and the other short escapes
        // also lie below 0x20.
        if (const std::size_t k = kEscapedBytes.find(c); k != std::string_view::npos) {
            text += '\\';
            text += kEscapeLetters[k];
        } else if (byte < 0x20) {
            text += "\\u00";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else if (byte < 0x80) {
            text += c;
        } else {
            // Latin-1 is U+0000 to U+00FF; from U+0080 on, UTF-8 takes two bytes.
            text += static_cast<char>(0xC0 | (byte >> 6));
            // Byte 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    text += '"';
}

} // namespace

CJsonObject& CJsonObject::Add(std::string_view key, std::string_view latin1Text) {
    AddKey(key);
    AppendString(m_strText, latin1Text);
    return *this;
}

CJsonObject& CJsonObject::Add(std::string_view key, std::int64_t number) {
    AddKey(key);
    // Enough for the longest 64-bit value, 20 characters with its sign.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    m_strText.append(digits, result.ptr);
    return *this;
}

CJsonObject& CJsonObject::Add(std::string_view key, const CJsonObject& object) {
    AddKey(key);
    // Copies the nested object's text as it is now; fields added to that object later do not
    // appear here.
    m_strText += object.Text();
    return *this;
}

CJsonObject& CJsonObject::AddFlag(std::string_view key, bool value) {
    AddKey(key);
    m_strText += value ? "true" : "false";
    return *this;
}

CJsonObject& CJsonObject::Add(std::string_view key, const std::vector<CJsonObject>& objects) {
    AddKey(key);
    m_strText += '[';
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0) {
            m_strText += ',';
        }
        m_strText += objects[i].Text();
    }
    m_strText += ']';
    return *this;
}

CJsonObject& CJsonObject::Add(std::string_view key, const std::vector<std::string>& latin1Texts) {
    AddKey(key);
    m_strText += '[';
    for (std::size_t i = 0; i < latin1Texts.size(); ++i) {
        if (i > 0) {
            m_strText += ',';
        }
        AppendString(m_strText, latin1Texts[i]);
    }
    m_strText += ']';
    return *this;
}

CJsonObject& CJsonObject::AddNull(std::string_view key) {
    AddKey(key);
    m_strText += "null";
    return *this;
}

void CJsonObject::AddKey(std::string_view key) {
    // The text starts as the opening brace alone, so more than one character means a field is
    // already there and needs a comma after it.
    if (m_strText.size() > 1) {
        m_strText += ',';
    }
    AppendString(m_strText, key);
    m_strText += ':';
}
