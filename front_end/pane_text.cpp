#include "pane_text.h"

namespace {

constexpr wchar_t kReplacementCharacter = L'\xFFFD';

} // namespace

void AppendWidened(std::wstring& text, std::string_view bytes) {
    for (const char byte : bytes) {
        // By way of unsigned char, as a signed char would widen 0xE9 to 0xFFE9 and not to 0x00E9.
        const auto unit = static_cast<wchar_t>(static_cast<unsigned char>(byte));
        text.push_back(unit == L'\0' ? kReplacementCharacter : unit);
    }
}
