// What a report line becomes in a pane: each byte widened to the UTF-16 unit of
// the same value, then CR LF. A NUL byte becomes U+FFFD: inside the pane's text
// a NUL would end it there.
#pragma once

#include <string>
#include <string_view>

void AppendPaneLine(std::wstring& paneText, std::string_view line);
