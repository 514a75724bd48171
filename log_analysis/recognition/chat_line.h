// Chat lines as current servers write them, cut into channel, speaker and
// message: what a raid leader types to call a roll.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class EChatChannel {
    Raid,
    Group,
    Guild,
    Say,
    Shout,
    OutOfCharacter,
    Auction,
    Channel, // a chat channel joined by name, "General:2"
    Tell,    // to the player, or the player's own to someone
};

struct SChatLine {
    EChatChannel m_channel = EChatChannel::Say;
    std::string m_strSpeaker; // one word; "You" for the player
    // The chat channel ("General:2"), or whom the player told; else empty.
    std::string m_strTo;
    std::string m_strMessage;

    bool operator==(const SChatLine&) const = default;
};

// text is a line's text after its time stamp and blank. Takes every form in
// which a player speaks on a channel (log_markers.h), the player's own
// included; nothing for other text: a speaker of several words (a creature),
// a creature's "says 'text'" without the comma, a message that does not end
// the line with its quote.
std::optional<SChatLine> CutChatLine(std::string_view text);

// The same cut as views into text, for a reader that keeps none of it: the
// award book reads thousands of lines a night so.
struct SChatLineView {
    EChatChannel m_channel = EChatChannel::Say;
    std::string_view m_speaker;
    std::string_view m_to;
    std::string_view m_message;
};
std::optional<SChatLineView> CutChatLineView(std::string_view text);
