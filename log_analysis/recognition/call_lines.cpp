#include "call_lines.h"

#include "chat_line.h"
#include "log_markers.h"
#include "lone_bounds.h"
#include "stamp_text.h"

#include <optional>

SLineCalls CallsInLine(std::string_view line) {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    const std::optional<SChatLineView> chat = text ? CutChatLineView(*text) : std::nullopt;
    // A tell is a word to one player, never a call to the raid; a roll's
    // words typed into chat are no call either.
    if (!chat || chat->m_channel == EChatChannel::Tell ||
        chat->m_message.find(log_markers::kOneLineRollResult) != std::string_view::npos) {
        return {};
    }
    // Most chat with a set's bound in it only says the bound: no grammar needed.
    return {std::string(chat->m_speaker), CallsNothingPlainly(chat->m_message)
                                              ? std::vector<SRollCall>{}
                                              : RollCalls(chat->m_message)};
}
