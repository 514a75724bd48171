// The key of a line for the merge of several logs (reading/line_key.h): the
// line as it stands, but for the log's own loot line, "--You have looted
// ...", which another character's log writes "--Name has looted ...", and
// the player's own chat, "You tell your raid, '...'", which another's log
// writes "Name tells the raid, '...'" (and so the other chat forms).
#pragma once

#include "reading/line_key.h"

class COwnLineKey final : public CLineKey {
public:
    std::string_view KeyOf(std::string_view line, std::string_view character,
                           std::string& scratch) const override;
};
