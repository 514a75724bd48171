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

// The others' form of text, a line's text after "You", when it is the player's
// own chat: "You tell General:2, " reads "NAME tells General:2, ".
std::string_view OthersChatForm(std::string_view text, std::string_view& ownForm) {
    for (const auto& [own, others] : kChatForms) {
        if (text.starts_with(own)) {
            ownForm = own;
            return others;
        }
    }
    if (text.starts_with(lm::kChatOwnTellStart)) {
        const std::string_view channel = text.substr(lm::kChatOwnTellStart.size());
        const std::size_t formEnd = channel.find(lm::kChatFormEnd);
        if (formEnd != std::string_view::npos &&
            channel.substr(0, formEnd).find(lm::kChatChannelNumber) != std::string_view::npos) {
            ownForm = lm::kChatOwnTellStart;
            return lm::kChatOthersTellStart;
        }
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
    // "[stamp] You tell your raid,  '...'": the speaker and the form.
    if (!text.starts_with(lm::kChatOwnSpeaker)) {
        return line;
    }
    text.remove_prefix(lm::kChatOwnSpeaker.size());
    std::string_view ownForm;
    const std::string_view othersForm = OthersChatForm(text, ownForm);
    if (othersForm.empty()) {
        return line;
    }
    scratch.assign(line.substr(0, textAt));
    scratch.append(character).append(othersForm).append(text.substr(ownForm.size()));
    return scratch;
}
