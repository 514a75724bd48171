#include "json_line_reader.h"

#include "windows_1252.h"

#include <charconv>
#include <cstddef>

namespace {

class CJsonCursor {
public:
    explicit CJsonCursor(std::string_view text) : m_text(text) {}

    void SkipSpace() {
        while (m_nAt < m_text.size() && (m_text[m_nAt] == ' ' || m_text[m_nAt] == '\t' ||
                                         m_text[m_nAt] == '\r' || m_text[m_nAt] == '\n')) {
            ++m_nAt;
        }
    }
    bool Take(char ch) {
        SkipSpace();
        if (m_nAt < m_text.size() && m_text[m_nAt] == ch) {
            ++m_nAt;
            return true;
        }
        return false;
    }
    bool TakeWord(std::string_view word) {
        if (m_text.substr(m_nAt, word.size()) != word) {
            return false;
        }
        m_nAt += word.size();
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return m_nAt == m_text.size();
    }
    char Peek() {
        SkipSpace();
        return m_nAt < m_text.size() ? m_text[m_nAt] : '\0';
    }

    // A quoted text, as the log's bytes.
    std::optional<std::string> String() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string bytes;
        while (m_nAt < m_text.size()) {
            const std::size_t runStart = m_nAt;
            while (m_nAt < m_text.size() && m_text[m_nAt] != '"' && m_text[m_nAt] != '\\') {
                if (static_cast<unsigned char>(m_text[m_nAt]) < 0x20) {
                    return std::nullopt; // JSON escapes its control characters
                }
                ++m_nAt;
            }
            std::string run;
            if (!Windows1252FromUtf8(m_text.substr(runStart, m_nAt - runStart), run)) {
                return std::nullopt;
            }
            bytes += run;
            if (m_nAt == m_text.size()) {
                return std::nullopt;
            }
            if (m_text[m_nAt++] == '"') {
                return bytes;
            }
            if (!Escape(bytes)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<std::int64_t> Integer() {
        SkipSpace();
        std::int64_t number = 0;
        const char* pBegin = m_text.data() + m_nAt;
        const auto [pEnd, error] = std::from_chars(pBegin, m_text.data() + m_text.size(), number);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        m_nAt += static_cast<std::size_t>(pEnd - pBegin);
        return number;
    }

private:
    // After a backslash: the escaped character's byte.
    bool Escape(std::string& bytes) {
        static constexpr std::string_view kLetters = "\"\\/bfnrt";
        static constexpr std::string_view kBytes = "\"\\/\b\f\n\r\t";
        if (m_nAt == m_text.size()) {
            return false;
        }
        const char letter = m_text[m_nAt++];
        if (const std::size_t k = kLetters.find(letter); k != std::string_view::npos) {
            bytes += kBytes[k];
            return true;
        }
        if (letter != 'u' || m_nAt + 4 > m_text.size()) {
            return false;
        }
        unsigned codePoint = 0;
        const char* pBegin = m_text.data() + m_nAt;
        const auto [pEnd, error] = std::from_chars(pBegin, pBegin + 4, codePoint, 16);
        if (error != std::errc{} || pEnd != pBegin + 4) {
            return false;
        }
        m_nAt += 4;
        char byte = 0;
        if (!Windows1252Byte(codePoint, byte)) {
            return false;
        }
        bytes += byte;
        return true;
    }

    std::string_view m_text;
    std::size_t m_nAt = 0;
};

} // namespace

std::optional<CJsonLine> CJsonLine::Read(std::string_view line) {
    CJsonCursor cursor(line);
    CJsonLine object;
    if (!cursor.Take('{')) {
        return std::nullopt;
    }
    if (!cursor.Take('}')) {
        do {
            std::optional<std::string> key = cursor.String();
            if (!key || !cursor.Take(':')) {
                return std::nullopt;
            }
            CJsonValue value;
            const char next = cursor.Peek();
            if (next == '"') {
                std::optional<std::string> text = cursor.String();
                if (!text) {
                    return std::nullopt;
                }
                value = std::move(*text);
            } else if (cursor.TakeWord("true")) {
                value = true;
            } else if (cursor.TakeWord("false")) {
                value = false;
            } else if (const std::optional<std::int64_t> number = cursor.Integer()) {
                value = *number;
            } else {
                return std::nullopt;
            }
            if (!object.m_values.emplace(std::move(*key), std::move(value)).second) {
                return std::nullopt; // a key twice: which would hold is unclear
            }
        } while (cursor.Take(','));
        if (!cursor.Take('}')) {
            return std::nullopt;
        }
    }
    if (!cursor.AtEnd()) {
        return std::nullopt;
    }
    return object;
}

const std::string* CJsonLine::Text(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
}

std::optional<std::int64_t> CJsonLine::Number(std::string_view key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    const auto* pNumber = std::get_if<std::int64_t>(&found->second);
    return pNumber ? std::optional(*pNumber) : std::nullopt;
}

std::optional<bool> CJsonLine::Bool(std::string_view key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    const auto* pBool = std::get_if<bool>(&found->second);
    return pBool ? std::optional(*pBool) : std::nullopt;
}
