// Reads back a line that CJsonObject wrote (json_object.h): one JSON value,
// its texts UTF-8 of the game's code page, given back as the log's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CJsonValue {
public:
    struct SMember;
    using CArray = std::vector<CJsonValue>;
    using CMembers = std::vector<SMember>;

    // The value of the whole line; none when it is not one JSON value whose
    // texts are all of the code page (and no object names a key twice).
    static std::optional<CJsonValue> Read(std::string_view line);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    // The value as that kind; none (null) when it is of another.
    const std::string* Text() const { return std::get_if<std::string>(&m_value); }
    std::optional<std::int64_t> Number() const;
    std::optional<bool> Bool() const;
    const CArray* Array() const { return std::get_if<CArray>(&m_value); }
    // Of an object: the member's value; null when absent, or not an object.
    const CJsonValue* Member(std::string_view key) const;
    // Of an object: the member as that kind; none when absent or of another.
    const std::string* Text(std::string_view key) const;
    std::optional<std::int64_t> Number(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;

private:
    friend class CJsonParser;

    std::variant<std::monostate, bool, std::int64_t, std::string, CArray, CMembers> m_value;
};

struct CJsonValue::SMember {
    std::string m_strKey;
    CJsonValue m_value;
};

// Hands each line of a file of one JSON record a line to read (its line end,
// CR LF too, cut off; blank lines passed over), until one it cannot read:
// false, with nDamagedLine (from 1).
bool ReadJsonLines(std::string_view text, const std::function<bool(std::string_view)>& read,
                   std::size_t& nDamagedLine);
