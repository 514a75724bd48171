#include "line_cuts.h"

const char* MarkedLineStart(const char* from, const char* end, ELineForms forms) {
    const char* marker = FindMarker(from, end, forms);
    if (marker == end) {
        return end;
    }
    const char* lineStart = marker;
    while (lineStart > from && lineStart[-1] != '\n') {
        --lineStart;
    }
    return lineStart;
}
