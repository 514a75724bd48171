/*
 * Converts the list to Windows-1252 bytes for the parser and its error back to wide text.
 */
#include "awards_window/characters_list.h"

#include "night/raid_characters.h"
#include "text/log_text.h"

bool ReadCharactersList(const std::wstring& strList, CRaidCharacters& characters,
                        std::wstring& strError) {
    std::string error;
    if (!ParseRaidCharacters(Windows1252Bytes(strList), characters, error)) {
        strError = Windows1252Text(error);
        return false;
    }
    return true;
}

CRaidCharacters KeptCharacters(const CSettingsStore& settings) {
    CRaidCharacters characters;
    std::wstring strError;
    if (!ReadCharactersList(settings.LoadCharactersList(), characters, strError)) {
        // A fresh object, so nothing a failed parse left in characters is handed on.
        return {};
    }
    return characters;
}
