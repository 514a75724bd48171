/*
 * Converts the bytes to UTF-8 first, then looks in the converted text for characters that force
 * quoting.
 */
#include "csv_field.h"

#include "windows_1252.h"

void AppendCsvField(std::string& row, std::string_view bytes) {
    std::string text;
    AppendWindows1252AsUtf8(text, bytes);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        row += text;
        return;
    }
    row += '"';
    for (const char c : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') {
            row += '"';
        }
        row += c;
    }
    row += '"';
}
