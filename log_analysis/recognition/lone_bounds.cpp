#include "lone_bounds.h"

#include "call_rules.h"
#include "call_text.h"

#include <array>

using namespace call_text;

namespace {

// What CallsNothingPlainly tells a byte by.
enum class EByte : unsigned char { Other, Blank, Digit, PartEnd };

constexpr auto kByteKinds = [] {
    std::array<EByte, 256> kinds{};
    kinds[static_cast<unsigned char>(' ')] = EByte::Blank;
    for (char c = '0'; c <= '9'; ++c) {
        kinds[static_cast<unsigned char>(c)] = EByte::Digit;
    }
    for (const char c : kPartEnds) {
        kinds[static_cast<unsigned char>(c)] = EByte::PartEnd;
    }
    return kinds;
}();

// Where a part's look stands: in its leading blanks, in its one number, in
// the blanks after it, or in text that no digit may follow.
enum class EPart { Leading, Number, Trailing, Text };

} // namespace

bool CallsNothingPlainly(std::string_view message) {
    // Each part holds no digit, or one run of them with only blanks around:
    // one pass over the message, part by part.
    EPart part = EPart::Leading;
    for (const char c : message) {
        const EByte kind = kByteKinds[static_cast<unsigned char>(c)];
        if (kind == EByte::PartEnd) {
            part = EPart::Leading;
            continue;
        }
        switch (part) {
        case EPart::Leading:
            part = kind == EByte::Blank   ? EPart::Leading
                   : kind == EByte::Digit ? EPart::Number
                                          : EPart::Text;
            break;
        case EPart::Number:
            if (kind == EByte::Other) {
                return false;
            }
            part = kind == EByte::Digit ? EPart::Number : EPart::Trailing;
            break;
        case EPart::Trailing:
            if (kind != EByte::Blank) {
                return false;
            }
            break;
        case EPart::Text:
            if (kind == EByte::Digit) {
                return false;
            }
            break;
        }
    }
    return !MayStateReroll(message);
}
