/*
 * Reads the raid's list, one player a line with his main character before the colon, and answers
 * whose character a name is. ParseRaidCharacters refuses a name that stands twice, so MainOf may
 * stop at its first match. PlayerOf and WonByPlayerOf build on MainOf, whose empty answer means
 * that the list does not have the name.
 */
#include "raid_characters.h"

#include "player_name.h"

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The check for empty is needed, as all_of holds for an empty name.
bool IsName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

} // namespace

bool ParseRaidCharacters(std::string_view text, CRaidCharacters& characters, std::string& error) {
    // Filled apart and handed over only at the end, so a list with an error leaves the caller's
    // characters as they were.
    CRaidCharacters read;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at <= text.size();) {
        // Without a further line break, find gives npos and min makes it the end of the text; at
        // then passes the size, which ends the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // A # starts a remark that runs to the end of the line. Blank lines and remarks still
        // count in lineNumber, so an error names the line as the user sees it.
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            error = where + "write a player, a colon and his other characters: Main: Alt1, Alt2";
            return false;
        }
        SPlayerCharacters player{std::string(Trimmed(line.substr(0, colon))), {}};
        // A comma at the end is let pass, as nothing but blanks follows it. Two commas in a row,
        // as in "Main: A,,B", give an empty name, which IsName refuses below. "Main:" alone is a
        // player without other characters.
        for (std::string_view rest = line.substr(colon + 1); !Trimmed(rest).empty();) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            player.m_others.emplace_back(Trimmed(rest.substr(0, comma)));
            rest = comma < rest.size() ? rest.substr(comma + 1) : std::string_view{};
        }
        std::vector<std::string> names = player.m_others;
        names.push_back(player.m_strMain);
        for (const std::string& name : names) {
            if (!IsName(name)) {
                error = where + "\"" + name + "\" is no character's name (one word of letters)";
                return false;
            }
            // MainOf looks through the lines before this one, the count through this line. Each
            // name finds itself once, so only a count above 1 is a repeat: "Bob: bob" counts 2, as
            // case is ignored.
            if (!MainOf(read, name).empty() ||
                std::count_if(names.begin(), names.end(), [&name](const std::string& other) {
                    return SamePlayer(other, name);
                }) > 1) {
                error = where + name + " is named twice";
                return false;
            }
        }
        read.push_back(std::move(player));
    }
    characters = std::move(read);
    return true;
}

std::string MainOf(const CRaidCharacters& characters, std::string_view name) {
    for (const SPlayerCharacters& player : characters) {
        if (SamePlayer(player.m_strMain, name) ||
            std::any_of(player.m_others.begin(), player.m_others.end(),
                        [name](const std::string& other) { return SamePlayer(other, name); })) {
            return player.m_strMain;
        }
    }
    return {};
}

std::string PlayerOf(const CRaidCharacters& characters, const std::string& name) {
    std::string main = MainOf(characters, name);
    // A character not on the list stands for himself, under the name as given.
    return main.empty() ? name : main;
}

bool WonByPlayerOf(const SAward& award, std::string_view name, const CRaidCharacters& characters) {
    const auto isName = [name](const std::string& winner) { return SamePlayer(winner, name); };
    if (std::any_of(award.m_winners.begin(), award.m_winners.end(), isName)) {
        return true;
    }
    const std::string main = MainOf(characters, name);
    // An empty main must not be compared: two players missing from the list would both give an
    // empty one and pass for the same player.
    return !main.empty() && std::any_of(award.m_winners.begin(), award.m_winners.end(),
                                        [&](const std::string& winner) {
                                            return SamePlayer(MainOf(characters, winner), main);
                                        });
}
