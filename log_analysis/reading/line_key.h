// What two characters' logs of one night have in common: a line's text as any
// log writes it, with a log's own "You" forms in its character's name. The
// merge of several logs compares these keys; recognition, which knows the
// game's texts, makes them (recognition/own_line_key.h).
#pragma once

#include <string>
#include <string_view>

class CLineKey {
public:
    virtual ~CLineKey() = default;

    // The key of line, a line of the log of character (empty: not known):
    // most often the line itself, else one made in scratch. It lasts as long
    // as both.
    virtual std::string_view KeyOf(std::string_view line, std::string_view character,
                                   std::string& scratch) const = 0;
};
