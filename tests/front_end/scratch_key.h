// A registry key of the test's own under HKEY_CURRENT_USER, deleted with its
// values when the test ends, with raw access to its values so that a test
// stores and reads exactly the bytes of its case.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

using CBytes = std::vector<BYTE>;

struct SRawValue {
    std::wstring m_strName;
    DWORD m_nType = REG_NONE;
    CBytes m_bytes;

    bool operator==(const SRawValue&) const = default;
};

// Read by GoogleTest when a comparison fails.
void PrintTo(const SRawValue& value, std::ostream* pOut);

std::vector<SRawValue> SortedByName(std::vector<SRawValue> values);

// Byte images of values as the registry holds them.
CBytes TextBytes(std::wstring_view text); // the UTF-16 units only, no terminator
CBytes TerminatedText(std::wstring_view text);
CBytes DwordBytes(std::uint32_t nValue);
CBytes QwordBytes(std::uint64_t nValue);

// The handles this process has open; a registry operation must leave it as it
// found it.
DWORD OpenHandleCount();

class CScratchKey {
public:
    CScratchKey(); // names a fresh key; does not create it
    ~CScratchKey();
    CScratchKey(const CScratchKey&) = delete;
    CScratchKey& operator=(const CScratchKey&) = delete;

    const std::wstring& Path() const { return m_strPath; }
    void Create() const;
    void Delete() const;
    bool Exists() const;
    void Set(const SRawValue& value) const;
    std::vector<SRawValue> Values() const; // sorted by name
    DWORD SubkeyCount() const;

private:
    std::wstring m_strPath;
};
