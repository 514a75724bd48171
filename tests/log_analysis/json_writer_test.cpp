// The JSON records' text fields: the log's bytes in the game's code page,
// written as UTF-8 with JSON's escapes.
#include "writers/award_json.h"
#include "writers/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string LootWithItem(const std::string& item) {
    return LootJson(SLootRecord{"Vo", item}, false);
}

TEST(JsonText, EachByteIsItsCodePagesCharacterAndEscapesStay) {
    struct SCase {
        std::string m_strBytes;
        std::string m_strJson;
    };
    const SCase cases[] = {
        {"Bone Chips", "Bone Chips"},
        {"\x80", "\xE2\x82\xAC"}, // euro sign
        {"\x99", "\xE2\x84\xA2"}, // trade mark
        {"\x81", "\xC2\x81"},     // undefined: the code point of the same value
        {"\x9D\x90", "\xC2\x9D\xC2\x90"},
        {"\xEB", "\xC3\xAB"},
        {"\xFF\x7F", "\xC3\xBF\x7F"},
        {"Zo\xEBs Band\x99", "Zo\xC3\xABs Band\xE2\x84\xA2"},
        {std::string("\0\x01\x1F", 3), R"(\u0000\u0001\u001f)"},
        {"\t\b\f\r\n", R"(\t\b\f\r\n)"},
        {"\"Zo\xEB\\\x92s\"", "\\\"Zo\xC3\xAB\\\\\xE2\x80\x99s\\\""},
        {"\x80\x01\x80", "\xE2\x82\xAC\\u0001\xE2\x82\xAC"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(LootWithItem(c.m_strBytes),
                  R"({"type":"loot","looter":"Vo","item":")" + c.m_strJson + "\"}\n")
            << c.m_strBytes;
    }
}

TEST(JsonText, AwardsReadTheCodePageAsTheReportsDo) {
    SAward award;
    award.m_nId = 1;
    award.m_winners = {"Zo\xEB"};
    award.m_strItem = "Zo\xEBs Band\x99";
    const std::string json = AwardJson(award);
    EXPECT_NE(json.find("\"item\":\"Zo\xC3\xABs Band\xE2\x84\xA2\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"winners\":[\"Zo\xC3\xAB\"]"), std::string::npos) << json;
}

} // namespace
