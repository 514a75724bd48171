#include "pane_text.h"

namespace {

constexpr wchar_t kReplacementCharacter = L'\xFFFD';

} // namespace

void AppendPaneLine(std::wstring& paneText, std::string_view line) {
    paneText.reserve(paneText.size() + line.size() + 2);
    for (const char byte : line) {
        const auto unit = static_cast<wchar_t>(static_cast<unsigned char>(byte));
        paneText.push_back(unit == L'\0' ? kReplacementCharacter : unit);
    }
    paneText.append(L"\r\n");
}
