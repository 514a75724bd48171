// Reads back a line that CJsonObject wrote (json_object.h): one object whose
// values are texts, whole numbers and true or false, its texts UTF-8 of the
// game's code page, given back as the log's bytes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using CJsonValue = std::variant<std::string, std::int64_t, bool>;

class CJsonLine {
public:
    // The object of line; none when it is not one such object.
    static std::optional<CJsonLine> Read(std::string_view line);

    // The value of key; none when absent or of another kind.
    const std::string* Text(std::string_view key) const;
    std::optional<std::int64_t> Number(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;

private:
    std::map<std::string, CJsonValue, std::less<>> m_values;
};
