// The log's bytes as text for other programs: the game writes its chat log in
// Windows-1252, so each byte is that code page's character, written as UTF-8.
#pragma once

#include <string>
#include <string_view>

// Appends the bytes as UTF-8. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the code point of the same
// value, as Windows itself maps them, so no byte of a name is lost.
void AppendWindows1252AsUtf8(std::string& text, std::string_view bytes);

// The reverse, for our own files read back: UTF-8 text whose every character
// is one of the code page's, as its bytes. False for text that is not UTF-8
// or holds a character the code page lacks.
bool Windows1252FromUtf8(std::string_view text, std::string& bytes);
// The byte of the code page's character codePoint; false for one it lacks.
bool Windows1252Byte(char32_t codePoint, char& byte);
