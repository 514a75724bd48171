#include "call_lines.h"

#include "chat_line.h"
#include "stamp_text.h"

#include <optional>

SLineCalls CallsInLine(std::string_view line) {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    const std::optional<SChatLine> chat = text ? CutChatLine(*text) : std::nullopt;
    // A tell is a word to one player, never a call to the raid.
    if (!chat || chat->m_channel == EChatChannel::Tell) {
        return {};
    }
    return {chat->m_strSpeaker, RollCalls(chat->m_strMessage)};
}
