/*
 * Cuts a chat line into channel, speaker, addressee and message by matching known wordings after
 * its first word. CutChatLineView splits off the speaker, chooses the player's own forms or the
 * others' by it, and tries the fixed forms before those that name a channel or listener. Either
 * kind of form hands what follows its opening to QuotedMessage, so a line without a properly
 * quoted message is refused. CutChatLine makes the same cut and copies the views into strings.
 */
#include "chat_line.h"

#include "log_markers.h"

#include <array>

namespace lm = log_markers;

namespace {

struct SChatForm {
    std::string_view m_text;
    EChatChannel m_channel;
};

constexpr std::array kOthersForms = {
    SChatForm{lm::kChatOthersRaid, EChatChannel::Raid},
    SChatForm{lm::kChatOthersGroup, EChatChannel::Group},
    SChatForm{lm::kChatOthersGuild, EChatChannel::Guild},
    SChatForm{lm::kChatOthersSay, EChatChannel::Say},
    SChatForm{lm::kChatOthersShout, EChatChannel::Shout},
    SChatForm{lm::kChatOthersOutOfCharacter, EChatChannel::OutOfCharacter},
    SChatForm{lm::kChatOthersAuction, EChatChannel::Auction},
    SChatForm{lm::kChatOthersTellToPlayer, EChatChannel::Tell},
};

// No Tell here: the player's own tell names its listener, so CutNamedForm takes it.
constexpr std::array kOwnForms = {
    SChatForm{lm::kChatOwnRaid, EChatChannel::Raid},
    SChatForm{lm::kChatOwnGroup, EChatChannel::Group},
    SChatForm{lm::kChatOwnGuild, EChatChannel::Guild},
    SChatForm{lm::kChatOwnSay, EChatChannel::Say},
    SChatForm{lm::kChatOwnShout, EChatChannel::Shout},
    SChatForm{lm::kChatOwnOutOfCharacter, EChatChannel::OutOfCharacter},
    SChatForm{lm::kChatOwnAuction, EChatChannel::Auction},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "NAME:N" with a name of one word and a number.
bool IsChannelName(std::string_view name) {
    // The last colon counts, and only digits may follow it: "General:2" passes, while "General:",
    // ":2" and "General:2a" do not.
    const std::size_t colon = name.rfind(lm::kChatChannelNumber);
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == name.size() ||
        name.find(' ') != std::string_view::npos) {
        return false;
    }
    for (const char c : name.substr(colon + 1)) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

// After a form's ",": one or two blanks, the quote, the message and a quote
// that ends the text.
std::optional<std::string_view> QuotedMessage(std::string_view rest) {
    std::size_t blanks = 0;
    while (blanks < rest.size() && rest[blanks] == ' ') {
        ++blanks;
    }
    if (blanks == 0 || blanks > lm::kChatMostBlanksBeforeQuote) {
        return std::nullopt;
    }
    rest.remove_prefix(blanks);
    // At least two characters, so that a lone quote cannot serve as both ends. Quotes inside stay
    // part of the message, and a pair with nothing between gives an empty message, which is still
    // a match.
    if (rest.size() < 2 || rest.front() != lm::kChatQuote || rest.back() != lm::kChatQuote) {
        return std::nullopt;
    }
    return rest.substr(1, rest.size() - 2);
}

// A form that names its channel or listener: " tells General:2," or " told
// Elyssa,". The name ends at the first ",".
std::optional<SChatLineView> CutNamedForm(std::string_view afterSpeaker, std::string_view start,
                                          EChatChannel channel) {
    if (!afterSpeaker.starts_with(start)) {
        return std::nullopt;
    }
    afterSpeaker.remove_prefix(start.size());
    const std::size_t end = afterSpeaker.find(lm::kChatFormEnd);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view to = afterSpeaker.substr(0, end);
    // A channel must have its number, while a listener need only be one word that is not empty.
    const bool bNameFits = channel == EChatChannel::Channel
                               ? IsChannelName(to)
                               : !to.empty() && to.find(' ') == std::string_view::npos;
    const std::optional<std::string_view> message = QuotedMessage(afterSpeaker.substr(end + 1));
    if (!bNameFits || !message) {
        return std::nullopt;
    }
    // The speaker is left empty, since only the text after it is seen here; CutChatLineView fills
    // it in.
    return SChatLineView{channel, {}, to, *message};
}

// A template because the two tables differ in length. The first form that fits decides: if no
// quoted message follows it, the other fixed forms are not tried, though the caller still goes on
// to the named ones.
template <std::size_t N>
std::optional<SChatLineView> CutFixedForm(std::string_view afterSpeaker,
                                          const std::array<SChatForm, N>& forms) {
    for (const SChatForm& form : forms) {
        if (afterSpeaker.starts_with(form.m_text)) {
            if (const auto message = QuotedMessage(afterSpeaker.substr(form.m_text.size()))) {
                return SChatLineView{form.m_channel, {}, {}, *message};
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

// Copies each part, so the result may outlive text.
std::optional<SChatLine> CutChatLine(std::string_view text) {
    const std::optional<SChatLineView> line = CutChatLineView(text);
    if (!line) {
        return std::nullopt;
    }
    return SChatLine{line->m_channel, std::string(line->m_speaker), std::string(line->m_to),
                     std::string(line->m_message)};
}

// The views point into text's characters and hold only as long as those do.
std::optional<SChatLineView> CutChatLineView(std::string_view text) {
    const std::size_t speakerEnd = text.find(' ');
    // A leading blank would make the speaker empty, and without any blank nothing follows the
    // speaker.
    if (speakerEnd == 0 || speakerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view speaker = text.substr(0, speakerEnd);
    // Keeps the blank after the speaker, because the forms' texts begin with it. For a creature of
    // several words the rest starts with its second word, which fits no form.
    const std::string_view afterSpeaker = text.substr(speakerEnd);
    std::optional<SChatLineView> line;
    if (speaker == lm::kChatOwnSpeaker) {
        line = CutFixedForm(afterSpeaker, kOwnForms);
        if (!line) {
            line = CutNamedForm(afterSpeaker, lm::kChatOwnTellStart, EChatChannel::Channel);
        }
        if (!line) {
            line = CutNamedForm(afterSpeaker, lm::kChatOwnToldStart, EChatChannel::Tell);
        }
    } else {
        // A tell to the player is one of the fixed forms, so its m_to stays empty.
        line = CutFixedForm(afterSpeaker, kOthersForms);
        if (!line) {
            line = CutNamedForm(afterSpeaker, lm::kChatOthersTellStart, EChatChannel::Channel);
        }
    }
    if (line) {
        line->m_speaker = speaker;
    }
    return line;
}
