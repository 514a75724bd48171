// Report text in the window: each byte widened to the UTF-16 unit of the same
// value, as the log's bytes are shown everywhere in Brindle. A NUL byte becomes
// U+FFFD: inside a control's text a NUL would end it there.
#pragma once

#include <string>
#include <string_view>

void AppendWidened(std::wstring& text, std::string_view bytes);
