// The text of a line as the game itself writes it: right after the line's
// time stamp and one blank. Text that chat puts anywhere else in a line
// cannot pass for it.
#pragma once

#include <optional>
#include <string_view>

// The text after the line's stamp and blank; none for a line without them.
std::optional<std::string_view> TextAfterStamp(std::string_view line);
