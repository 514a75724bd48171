// Whose log a log is: the game names each character's log
// eqlog_<Character>_<server>.txt, and writes "You" for that character in
// the log's own lines.
#pragma once

#include <filesystem>
#include <string>

// The character of a log named eqlog_<Character>_<server>.txt (the prefix in
// either case, as Windows matches names); empty for a log of another name.
std::string CharacterOfLog(const std::filesystem::path& log);
