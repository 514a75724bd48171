/*
 * Checks JSON by recursive descent over one shared position and builds no values. Value picks a
 * rule by the first byte, and Object and Array call Value again for what they hold. A rule that
 * succeeds leaves the position just past its text; after a failure the position means nothing, as
 * each caller passes the false straight up and nothing is retried. WholeText then requires that
 * only white space is left.
 */
#include "strict_json.h"

#include <cstddef>

namespace {

class CParser {
public:
    explicit CParser(std::string_view text) : m_text(text) {}

    bool WholeText() {
        SkipSpace();
        if (!Value()) {
            return false;
        }
        SkipSpace();
        // One value is not enough: "1 2" parses the 1 and fails here, because the position stops
        // at the 2.
        return m_nAt == m_text.size();
    }

private:
    bool Value() {
        if (m_nAt >= m_text.size()) {
            return false;
        }
        switch (m_text[m_nAt]) {
        case '{':
            return Object();
        case '[':
            return Array();
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            // Any other byte lands here, and Number refuses it unless it is a digit or a minus
            // sign.
            return Number();
        }
    }

    bool Object() {
        ++m_nAt;
        SkipSpace();
        // The empty object is settled before the loop, since inside it a key must follow. That is
        // why {"a":1,} fails: after the comma comes '}' and not a quote.
        if (Take('}')) {
            return true;
        }
        do {
            SkipSpace();
            if (Peek() != '"' || !String()) {
                return false;
            }
            SkipSpace();
            if (!Take(':')) {
                return false;
            }
            SkipSpace();
            if (!Value()) {
                return false;
            }
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Array() {
        ++m_nAt;
        SkipSpace();
        // As with objects, only an empty array may close here; in [1,] the loop asks for a value
        // and finds ']'.
        if (Take(']')) {
            return true;
        }
        do {
            SkipSpace();
            if (!Value()) {
                return false;
            }
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    bool String() {
        ++m_nAt;
        while (m_nAt < m_text.size()) {
            // Plain char may be signed, and bytes from 0x80 up would then be negative and pass for
            // control characters.
            const auto byte = static_cast<unsigned char>(m_text[m_nAt]);
            if (byte == '"') {
                ++m_nAt;
                return true;
            }
            if (byte < 0x20) {
                return false;
            }
            if (byte == '\\') {
                if (!Escape()) {
                    return false;
                }
            } else if (byte >= 0x80) {
                if (!Utf8Sequence()) {
                    return false;
                }
            } else {
                ++m_nAt;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    bool Escape() {
        ++m_nAt;
        // At the end of the text this is NUL, which is neither in the list nor 'u', so a lone
        // backslash fails.
        const char c = Peek();
        ++m_nAt;
        if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos) {
            return true;
        }
        if (c != 'u') {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!IsHexDigit(Peek())) {
                return false;
            }
            ++m_nAt;
        }
        return true;
    }

    bool Utf8Sequence() {
        const auto lead = static_cast<unsigned char>(m_text[m_nAt++]);
        int continuations = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
            high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
        } else {
            return false;
        }
        for (int i = 0; i < continuations; ++i) {
            const auto byte = static_cast<unsigned char>(Peek());
            // A sequence cut short by the end of the text fails here too, as Peek gives 0, below
            // any low.
            if (byte < low || byte > high) {
                return false;
            }
            // The narrowed bounds hold for the first continuation byte only: E0 80 80 fails at its
            // second byte, while E0 A0 80 passes, its last byte being checked against 80 to BF.
            low = 0x80;
            high = 0xBF;
            ++m_nAt;
        }
        return true;
    }

    bool Number() {
        Take('-');
        if (!Take('0') && !Digits()) { // no leading zeros: "01" leaves "1" over
            return false;
        }
        // A point needs a digit after it, so "1." fails while "1.5" passes.
        if (Take('.') && !Digits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            // The exponent takes one sign at most: after a '+' no '-' is tried, so "1e+-5" fails
            // for want of a digit.
            if (!Take('+')) {
                Take('-');
            }
            if (!Digits()) {
                return false;
            }
        }
        return true;
    }

    bool Digits() {
        const std::size_t start = m_nAt;
        while (IsDigit(Peek())) {
            ++m_nAt;
        }
        return m_nAt > start;
    }

    bool Word(std::string_view word) {
        // Near the end substr gives fewer characters, so "tru" compares unequal to "true". The
        // position itself must not be past the end, which Value has checked.
        if (m_text.substr(m_nAt, word.size()) != word) {
            return false;
        }
        m_nAt += word.size();
        return true;
    }

    void SkipSpace() {
        // The four characters JSON allows as white space; the NUL that Peek gives at the end stops
        // the loop.
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') {
            ++m_nAt;
        }
    }

    bool Take(char c) {
        // c must not be NUL, which would match past the end.
        if (Peek() != c) {
            return false;
        }
        ++m_nAt;
        return true;
    }

    // The byte at the current place; NUL past the end, which no rule accepts.
    char Peek() const { return m_nAt < m_text.size() ? m_text[m_nAt] : '\0'; }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsHexDigit(char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    std::string_view m_text;
    std::size_t m_nAt = 0;
};

} // namespace

bool IsStrictJson(std::string_view text) {
    return CParser(text).WholeText();
}
