#include "own_line_key.h"

#include "log_markers.h"
#include "reading/time_stamp.h"

#include <utility>

namespace lm = log_markers;

namespace {

// The player's own chat forms after "You", and the forms that other logs
// write for the same words after the player's name.
constexpr std::pair<std::string_view, std::string_view> kChatForms[] = {
    {lm::kChatOwnRaid, lm::kChatOthersRaid},
    {lm::kChatOwnGroup, lm::kChatOthersGroup},
    {lm::kChatOwnGuild, lm::kChatOthersGuild},
    {lm::kChatOwnOutOfCharacter, lm::kChatOthersOutOfCharacter},
    {lm::kChatOwnSay, lm::kChatOthersSay},
    {lm::kChatOwnShout, lm::kChatOthersShout},
    {lm::kChatOwnAuction, lm::kChatOthersAuction},
};

// Whether text, after a speaker, is a channel's form: " tell General:2, "
// (bOwn) or " tells General:2, "; its length in formLength.
bool IsChannelForm(std::string_view text, bool bOwn, std::size_t& formLength) {
    const std::string_view start = bOwn ? lm::kChatOwnTellStart : lm::kChatOthersTellStart;
    if (!text.starts_with(start)) {
        return false;
    }
    const std::size_t formEnd = text.find(lm::kChatFormEnd, start.size());
    if (formEnd == std::string_view::npos ||
        text.substr(start.size(), formEnd - start.size()).find(lm::kChatChannelNumber) ==
            std::string_view::npos) {
        return false;
    }
    formLength = formEnd + 1;
    return true;
}

// Of text, the words after a speaker: the others' form of its chat form (the
// form itself, or the form others write for the player's own), and the
// length of the form in text; empty when it is no chat.
std::string_view OthersChatForm(std::string_view text, bool bOwn, std::size_t& formLength) {
    for (const auto& [own, others] : kChatForms) {
        if (text.starts_with(bOwn ? own : others)) {
            formLength = (bOwn ? own : others).size();
            return others;
        }
    }
    if (IsChannelForm(text, bOwn, formLength)) {
        return text.substr(0, formLength);
    }
    return {};
}

} // namespace

std::string_view COwnLineKey::KeyOf(std::string_view line, std::string_view character,
                                    std::string& scratch) const {
    const std::size_t textAt = kTimeStampLength + lm::kTextStart.size();
    if (character.empty() || line.size() < textAt ||
        line.substr(kTimeStampLength, lm::kTextStart.size()) != lm::kTextStart) {
        return line;
    }
    std::string_view text = line.substr(textAt);
    // "[stamp] --You have looted": the own form is the text's start alone.
    if (text.starts_with(lm::kLootStart)) {
        text.remove_prefix(lm::kLootStart.size());
        if (!text.starts_with(lm::kOwnLooter) ||
            !text.substr(lm::kOwnLooter.size()).starts_with(lm::kOwnLootVerb)) {
            return line;
        }
        text.remove_prefix(lm::kOwnLooter.size() + lm::kOwnLootVerb.size());
        scratch.assign(line.substr(0, textAt));
        scratch.append(lm::kLootStart).append(character).append(lm::kOthersLootVerb).append(text);
        return scratch;
    }
    // "[stamp] SPEAKER FORM, '...'": the speaker, "You" for the log's
    // character, and the form as others write it; the blanks before the
    // quote are left out, as the player's raid chat has one and others' two.
    const bool bOwn = text.starts_with(lm::kChatOwnSpeaker) &&
                      text.substr(lm::kChatOwnSpeaker.size()).starts_with(lm::kTextStart);
    const std::size_t speakerEnd = bOwn ? lm::kChatOwnSpeaker.size() : text.find(lm::kBlank);
    if (speakerEnd == std::string_view::npos) {
        return line;
    }
    std::size_t formLength = 0;
    const std::string_view othersForm = OthersChatForm(text.substr(speakerEnd), bOwn, formLength);
    if (othersForm.empty()) {
        return line;
    }
    std::string_view message = text.substr(speakerEnd + formLength);
    const std::size_t quote = message.find_first_not_of(lm::kBlank);
    if (quote == std::string_view::npos || message[quote] != lm::kChatQuote ||
        quote > lm::kChatMostBlanksBeforeQuote) {
        return line;
    }
    message.remove_prefix(quote);
    scratch.assign(line.substr(0, textAt));
    scratch.append(bOwn ? character : text.substr(0, speakerEnd));
    // A channel's form: the others' form of the own one.
    if (bOwn && othersForm.starts_with(lm::kChatOwnTellStart)) {
        scratch.append(lm::kChatOthersTellStart)
            .append(othersForm.substr(lm::kChatOwnTellStart.size()));
    } else {
        scratch.append(othersForm);
    }
    scratch.append(message);
    return scratch;
}
