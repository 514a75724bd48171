#include "lone_bounds.h"

#include "call_rules.h"
#include "call_text.h"

using namespace call_text;

namespace {

// Whether part holds no digit, or one run of them with only blanks around.
bool IsDigitFreeOrLoneNumber(std::string_view part) {
    std::size_t at = 0;
    while (at < part.size() && part[at] == ' ') {
        ++at;
    }
    const std::size_t digits = at;
    while (at < part.size() && IsDigit(part[at])) {
        ++at;
    }
    if (at == digits) {
        for (const char c : part) {
            if (IsDigit(c)) {
                return false;
            }
        }
        return true;
    }
    while (at < part.size() && part[at] == ' ') {
        ++at;
    }
    return at == part.size();
}

} // namespace

bool CallsNothingPlainly(std::string_view message) {
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t end = start;
        while (end < message.size() && !IsOneOf(message[end], kPartEnds)) {
            ++end;
        }
        if (!IsDigitFreeOrLoneNumber(message.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return !MayStateReroll(message);
}
