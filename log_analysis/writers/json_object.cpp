/*
 * Builds the text of a JSON object by appending to one string, which is held without its closing
 * brace so that another field can follow at any time. Each adder first calls AddKey, which writes
 * the comma and the quoted key, then appends its value and returns the object, so that calls
 * chain. Nested objects and arrays go in as finished text, so a later change to a nested object
 * does not reach its parent. Fields come out in call order, and a key added twice is written
 * twice.
 */
#include "json_object.h"

#include "windows_1252.h"

#include <charconv>

namespace {

// JSON's two-character escapes: each byte of the first list is written as a
// backslash and the letter at the same place in the second.
constexpr std::string_view kEscapedBytes = "\"\\\b\f\n\r\t";
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

// Escapes what JSON requires and hands each run between escapes to the one
// code page table, so JSON, CSV and the Awards window read a byte alike.
void AppendString(std::string& text, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const std::size_t k = kEscapedBytes.find(bytes[i]);
        // The unsigned value matters: bytes from 0x80 up would be negative in a signed char and be
        // taken for control characters. They stay in the run and are converted with it.
        if (k == std::string_view::npos && byte >= 0x20) {
            continue;
        }
        AppendWindows1252AsUtf8(text, bytes.substr(runStart, i - runStart));
        runStart = i + 1;
        text += '\\';
        if (k != std::string_view::npos) {
            text += kEscapeLetters[k];
        } else {
            text += "u00";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    AppendWindows1252AsUtf8(text, bytes.substr(runStart));
    text += '"';
}

} // namespace

CJsonObject& CJsonObject::Add(std::string_view key, std::string_view text) {
    AddKey(key);
    AppendString(m_strText, text);
    return *this;
}

CJsonObject& CJsonObject::Add(std::string_view key, std::int64_t number) {
    AddKey(key);
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    m_strText.append(digits, result.ptr);
    return *this;
}

CJsonObject& CJsonObject::Add(std::string_view key, const CJsonObject& object) {
    AddKey(key);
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

CJsonObject& CJsonObject::Add(std::string_view key, const std::vector<std::string>& texts) {
    AddKey(key);
    m_strText += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            m_strText += ',';
        }
        AppendString(m_strText, texts[i]);
    }
    m_strText += ']';
    return *this;
}

CJsonObject& CJsonObject::AddNull(std::string_view key) {
    AddKey(key);
    m_strText += "null";
    return *this;
}

CJsonObject& CJsonObject::AddBool(std::string_view key, bool bValue) {
    AddKey(key);
    m_strText += bValue ? "true" : "false";
    return *this;
}

void CJsonObject::AddKey(std::string_view key) {
    // The text starts as a lone brace, so a size above 1 means that a field is already there.
    if (m_strText.size() > 1) {
        m_strText += ',';
    }
    AppendString(m_strText, key);
    m_strText += ':';
}
