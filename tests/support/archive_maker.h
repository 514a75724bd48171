// Small archives of our own making for the tests, made with zlib: a gzip
// file of one or more members, and a zip of entries deflated or stored, each
// with a directory we write ourselves, so that a test can damage any field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The gzip file of the members' texts, one member each.
std::string GzipOf(const std::vector<std::string_view>& members);

// The text of a gzip file of one member, inflated by zlib itself; empty when
// it is not one whole member.
std::string Gunzipped(std::string_view gzip);

struct SZipMember {
    SZipMember(std::string name, std::string text, bool bStored = false)
        : m_strName(std::move(name)), m_strText(std::move(text)), m_bStored(bStored) {}

    std::string m_strName; // ending in '/' for a folder
    std::string m_strText;
    bool m_bStored = false;
    // What the directory claims instead of the truth, for a damaged archive.
    std::optional<std::uint32_t> m_claimedSize;
    std::optional<std::uint32_t> m_claimedCrc;
};

// The zip of the members, in their order; with bZip64, its directory gives
// every size and place in the zip64 records, as for an archive past 4 GiB.
std::string ZipOf(const std::vector<SZipMember>& members, bool bZip64 = false);
