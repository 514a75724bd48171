// Lines of a log that is still being written, cut from the bytes as they
// arrive. The rules are the reader's: a line ends at LF, a CR right before that
// LF is dropped, a lone CR stays in the line, and Ctrl-Z ends the file. A line
// whose LF has not arrived yet is held back until it does, or until its file
// ends.
#pragma once

#include "log_analysis.h"

#include <string>
#include <string_view>
#include <system_error>

class CLineFeeder {
public:
    CLineFeeder(CScanHost& owner, SParseState& state);

    // Hands every line that these bytes complete to the recogniser, in order,
    // and holds the unfinished rest. Fails only when the held line no longer
    // fits in memory.
    std::error_code Feed(std::string_view bytes);

    // The file is over (cut short or replaced): its unfinished last line counts
    // as a line, and the next bytes begin a new file.
    void EndOfFile();

private:
    // Adds bytes to the held line; false when memory runs out.
    bool Hold(std::string_view bytes);
    // Whole lines, each ending in LF. Only a line that holds a marker can
    // change the parse state, so the others are passed over.
    void HandOnMarkedLines(std::string_view lines);
    // The held line, if any, with its LF when it has one.
    void HandOnHeld();

    CScanHost& m_owner;
    SParseState& m_state;
    std::string m_strHeld;       // a line whose LF is still to come
    bool m_bEndMarkSeen = false; // Ctrl-Z: nothing more of this file is read
};
