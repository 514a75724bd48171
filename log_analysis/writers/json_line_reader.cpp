/*
 * Parses lines of JSON into CJsonValue trees and walks a text line by line. CJsonValue::Read runs
 * a CJsonParser over one line: Value looks at the next character and hands over to the reader for
 * that kind, and arrays and objects call Value again for their parts. The parser's state is its
 * position m_nAt, which moves only forward. A failure at any depth comes back as none and ends the
 * parse, so no reader restores the position. ReadJsonLines only splits lines; its callback decides
 * what a line must hold.
 */
#include "json_line_reader.h"

#include "windows_1252.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

// Reads one value at a time from the line's text.
class CJsonParser {
public:
    // Holds a view, so the text must outlive the parser; the values it returns own their strings.
    explicit CJsonParser(std::string_view text) : m_text(text) {}

    // Deep enough for our records; deeper is not one of them.
    static constexpr int kDeepest = 16;

    std::optional<CJsonValue> Value(int nDepth) {
        SkipSpace();
        // Bounds the recursion, so deeply nested input cannot exhaust the stack. The line's own
        // value has depth 0, so depth 16 is still read and 17 is refused.
        if (nDepth > kDeepest || m_nAt == m_text.size()) {
            return std::nullopt;
        }
        CJsonValue value;
        switch (m_text[m_nAt]) {
        case '"':
            if (std::optional<std::string> text = String()) {
                value.m_value = std::move(*text);
                return value;
            }
            return std::nullopt;
        case '[':
            return Array(nDepth);
        case '{':
            return Object(nDepth);
        case 't':
            return Word("true", true);
        case 'f':
            return Word("false", false);
        case 'n':
            return Word("null", std::monostate{});
        default:
            // Any other character ends up here, and one that starts no number fails in from_chars.
            return Integer();
        }
    }

    bool AtEnd() {
        SkipSpace();
        return m_nAt == m_text.size();
    }

private:
    void SkipSpace() {
        while (m_nAt < m_text.size() && (m_text[m_nAt] == ' ' || m_text[m_nAt] == '\t' ||
                                         m_text[m_nAt] == '\r' || m_text[m_nAt] == '\n')) {
            ++m_nAt;
        }
    }
    // Steps over spaces, then over ch if it is next. On false only the spaces are consumed, so
    // another character can be tried.
    bool Take(char ch) {
        SkipSpace();
        if (m_nAt < m_text.size() && m_text[m_nAt] == ch) {
            ++m_nAt;
            return true;
        }
        return false;
    }

    // Compares only the word's own length: in "truex" it takes "true", and the "x" left over fails
    // at the caller's next check.
    template <typename TValue> std::optional<CJsonValue> Word(std::string_view word, TValue kind) {
        if (m_text.substr(m_nAt, word.size()) != word) {
            return std::nullopt;
        }
        m_nAt += word.size();
        CJsonValue value;
        value.m_value = kind;
        return value;
    }

    std::optional<CJsonValue> Integer() {
        std::int64_t number = 0;
        const char* pBegin = m_text.data() + m_nAt;
        // Takes whole numbers only, and one outside 64 bits is an error. Of "1.5" it reads 1 and
        // stops at the point, which then fits neither a separator nor the end of the line.
        const auto [pEnd, error] = std::from_chars(pBegin, m_text.data() + m_text.size(), number);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        m_nAt += static_cast<std::size_t>(pEnd - pBegin);
        CJsonValue value;
        value.m_value = number;
        return value;
    }

    std::optional<CJsonValue> Array(int nDepth) {
        ++m_nAt; // [
        CJsonValue::CArray items;
        // The empty array is settled first, because the loop needs a value after the bracket and
        // after each comma. That also refuses "[1,]".
        if (!Take(']')) {
            do {
                std::optional<CJsonValue> item = Value(nDepth + 1);
                if (!item) {
                    return std::nullopt;
                }
                items.push_back(std::move(*item));
            } while (Take(','));
            if (!Take(']')) {
                return std::nullopt;
            }
        }
        CJsonValue value;
        value.m_value = std::move(items);
        return value;
    }

    std::optional<CJsonValue> Object(int nDepth) {
        ++m_nAt; // {
        CJsonValue::CMembers members;
        if (!Take('}')) {
            do {
                // String does not skip spaces itself and expects the quote right at m_nAt.
                SkipSpace();
                std::optional<std::string> key = String();
                if (!key || !Take(':')) {
                    return std::nullopt;
                }
                std::optional<CJsonValue> member = Value(nDepth + 1);
                if (!member || std::any_of(members.begin(), members.end(),
                                           [&](const CJsonValue::SMember& other) {
                                               return other.m_strKey == *key;
                                           })) {
                    return std::nullopt; // a key twice: which would hold is unclear
                }
                // The key is moved out only now, as the search for a duplicate above still reads
                // it.
                members.push_back({std::move(*key), std::move(*member)});
            } while (Take(','));
            if (!Take('}')) {
                return std::nullopt;
            }
        }
        CJsonValue value;
        value.m_value = std::move(members);
        return value;
    }

    // A quoted text, as the log's bytes.
    std::optional<std::string> String() {
        if (m_nAt == m_text.size() || m_text[m_nAt] != '"') {
            return std::nullopt;
        }
        ++m_nAt;
        std::string bytes;
        while (m_nAt < m_text.size()) {
            const std::size_t runStart = m_nAt;
            // Runs up to a quote or backslash. Both are ASCII and never occur inside a longer
            // UTF-8 sequence, so a run is not cut in the middle of a character.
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
            // The text ended before a closing quote.
            if (m_nAt == m_text.size()) {
                return std::nullopt;
            }
            // Steps past the quote or the backslash in either case, so Escape starts at the letter
            // after it.
            if (m_text[m_nAt++] == '"') {
                return bytes;
            }
            if (!Escape(bytes)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // After a backslash: the escaped character's byte.
    bool Escape(std::string& bytes) {
        // The two texts run in parallel: the letter n is at index 5, and index 5 of kBytes is the
        // line feed. An addition to one needs its partner at the same index in the other.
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
        // Needs four more characters in the text, so that the pointers below stay inside it.
        if (letter != 'u' || m_nAt + 4 > m_text.size()) {
            return false;
        }
        unsigned codePoint = 0;
        const char* pBegin = m_text.data() + m_nAt;
        const auto [pEnd, error] = std::from_chars(pBegin, pBegin + 4, codePoint, 16);
        // from_chars stops quietly at the first character that is not a hex digit: "00g1" would
        // give 0 after two digits, so the end is checked too.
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

std::optional<CJsonValue> CJsonValue::Read(std::string_view line) {
    CJsonParser parser(line);
    std::optional<CJsonValue> value = parser.Value(0);
    // Anything but spaces after the value refuses the line, so "1 2" is not read as 1.
    if (!value || !parser.AtEnd()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> CJsonValue::Number() const {
    const auto* pNumber = std::get_if<std::int64_t>(&m_value);
    return pNumber ? std::optional(*pNumber) : std::nullopt;
}

std::optional<bool> CJsonValue::Bool() const {
    const auto* pBool = std::get_if<bool>(&m_value);
    return pBool ? std::optional(*pBool) : std::nullopt;
}

// The pointer leads into this value's own members and is good only while the value lives
// unchanged. Keys are compared as the log's bytes, the form String stored them in.
const CJsonValue* CJsonValue::Member(std::string_view key) const {
    const auto* pMembers = std::get_if<CMembers>(&m_value);
    if (pMembers == nullptr) {
        return nullptr;
    }
    const auto found =
        std::find_if(pMembers->begin(), pMembers->end(),
                     [key](const SMember& member) { return member.m_strKey == key; });
    return found == pMembers->end() ? nullptr : &found->m_value;
}

// Null does not tell an absent key from one of another kind; a caller that must know asks Member
// too.
const std::string* CJsonValue::Text(std::string_view key) const {
    const CJsonValue* pMember = Member(key);
    return pMember ? pMember->Text() : nullptr;
}

std::optional<std::int64_t> CJsonValue::Number(std::string_view key) const {
    const CJsonValue* pMember = Member(key);
    return pMember ? pMember->Number() : std::nullopt;
}

std::optional<bool> CJsonValue::Bool(std::string_view key) const {
    const CJsonValue* pMember = Member(key);
    return pMember ? pMember->Bool() : std::nullopt;
}

bool ReadJsonLines(std::string_view text, const std::function<bool(std::string_view)>& read,
                   std::size_t& nDamagedLine) {
    std::size_t nLine = 0;
    while (!text.empty()) {
        ++nLine;
        const std::size_t nEnd = text.find('\n');
        // Without a line feed nEnd is npos: substr then takes all that is left, and the step below
        // empties text, which ends the loop.
        std::string_view line = text.substr(0, nEnd);
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Blank lines are not handed to read but were counted above: in "a\n\nb" the line b is
        // number 3. nDamagedLine is written only on failure.
        if (line.find_first_not_of(" \t") != std::string_view::npos && !read(line)) {
            nDamagedLine = nLine;
            return false;
        }
    }
    return true;
}
