#include "own_line_key.h"

#include "log_markers.h"
#include "reading/time_stamp.h"

namespace lm = log_markers;

std::string_view COwnLineKey::KeyOf(std::string_view line, std::string_view character,
                                    std::string& scratch) const {
    // "[stamp] --You have looted": the own form is the text's start alone.
    const std::size_t textAt = kTimeStampLength + lm::kTextStart.size();
    if (character.empty() || line.size() < textAt ||
        line.substr(kTimeStampLength, lm::kTextStart.size()) != lm::kTextStart) {
        return line;
    }
    std::string_view text = line.substr(textAt);
    if (!text.starts_with(lm::kLootStart)) {
        return line;
    }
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
