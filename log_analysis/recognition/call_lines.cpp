#include "call_lines.h"

#include "award_chat.h"
#include "chat_line.h"
#include "stamp_text.h"

#include <utility>

std::optional<SCallBy> CallInLine(std::string_view line, std::int32_t nHigh) {
    // Most lines that reach here hold other numbers only.
    if (!HoldsNumber(ChatMessage(line), nHigh)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> text = TextAfterStamp(line);
    if (!text) {
        return std::nullopt;
    }
    const std::optional<SChatLine> chat = CutChatLine(*text);
    if (!chat || chat->m_channel == EChatChannel::Tell) {
        return std::nullopt;
    }
    for (SRollCall& call : RollCalls(chat->m_strMessage)) {
        if (call.m_nHigh == nHigh) {
            return SCallBy{std::move(call), chat->m_strSpeaker};
        }
    }
    return std::nullopt;
}
