// The chat lines with numbers that the award book keeps until the sets that
// they may call have closed. Their texts share one buffer, so that keeping a
// line, which a raid night does for thousands, makes no allocation of its
// own; the buffer is compacted as lines are let go.
#pragma once

#include "reading/line_place.h"
#include "recognition/award_chat.h"
#include "recognition/call_lines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CKeptChat {
public:
    struct SLine {
        SLinePlace m_place;
        SChatNumbers m_numbers;
        // Its calls, read the first time a set's range may be among them.
        mutable std::optional<SLineCalls> m_calls;
        // Where its text lies in the buffer (Text).
        std::size_t m_nTextStart = 0;
        std::size_t m_nTextSize = 0;
    };

    void Keep(const SLinePlace& place, std::string_view line, const SChatNumbers& numbers);
    // The lines kept, in the order they came.
    const std::vector<SLine>& Lines() const { return m_lines; }
    // A kept line's text; valid until lines are let go.
    std::string_view Text(const SLine& line) const {
        return std::string_view(m_text).substr(line.m_nTextStart, line.m_nTextSize);
    }
    // Lets go of the lines at or before place.
    void LetGoUpTo(const SLinePlace& place);

private:
    std::string m_text;
    std::vector<SLine> m_lines;
};
