// One JSON object as a line of text, built field by field. Text fields are the
// log's bytes: each byte is read as its Windows-1252 character (the game's code
// page) and written as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CJsonObject {
public:
    CJsonObject& Add(std::string_view key, std::string_view text);
    CJsonObject& Add(std::string_view key, std::int64_t number);
    CJsonObject& Add(std::string_view key, const CJsonObject& object);
    CJsonObject& Add(std::string_view key, const std::vector<CJsonObject>& objects);
    CJsonObject& Add(std::string_view key, const std::vector<std::string>& texts);
    CJsonObject& AddNull(std::string_view key);
    CJsonObject& AddBool(std::string_view key, bool bValue);
    // Not an overload of Add: a string literal would take it over string_view.
    CJsonObject& AddFlag(std::string_view key, bool value);

    // The object's text, without a line end.
    std::string Text() const { return m_strText + "}"; }

private:
    void AddKey(std::string_view key);

    std::string m_strText = "{";
};
