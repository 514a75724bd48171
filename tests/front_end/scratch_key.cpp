/*
 * Gives registry tests a key of their own under HKEY_CURRENT_USER, byte images to store in it and
 * a count of this process's open handles. A CScratchKey holds nothing but a path, and each method
 * that works on the key looks it up again by that path, so code under test may create or delete
 * the key in between. Set, Values and SubkeyCount need the key to exist first. Set reads its value
 * back through Values, which sorts by name, so an expected list goes through SortedByName before
 * it is compared.
 */
#include "scratch_key.h"

#include "win/registry_key.h"

#include <gtest/gtest.h>
#include <winternl.h>

#include <algorithm>
#include <random>
#include <utility>

namespace {

// The system's handle table as NtQuerySystemInformation returns it: a header,
// then one entry per handle of any process.
struct SHandleTable {
    ULONG_PTR m_nHandles;
    ULONG_PTR m_nReserved;
};
// OpenHandleCount lays this over raw bytes from the system, so order and widths of the fields must
// stay: 40 bytes an entry in a 64-bit build.
struct SHandleEntry {
    PVOID m_pObject;
    ULONG_PTR m_nProcess;
    ULONG_PTR m_nHandle;
    ULONG m_nAccess;
    USHORT m_nBackTrace;
    USHORT m_nType;
    ULONG m_nAttributes;
    ULONG m_nReserved;
};

std::wstring FreshPath() {
    // Seeded once per process; each later call draws the next number, so several scratch keys in
    // one run get different paths.
    static std::mt19937_64 token{std::random_device{}()};
    return L"Software\\Larkspur\\BrindleTest-" + std::to_wstring(token());
}

} // namespace

void PrintTo(const SRawValue& value, std::ostream* pOut) {
    *pOut << testing::PrintToString(value.m_strName) << " type " << value.m_nType << " bytes "
          << testing::PrintToString(value.m_bytes);
}

std::vector<SRawValue> SortedByName(std::vector<SRawValue> values) {
    std::sort(values.begin(), values.end(),
              [](const SRawValue& a, const SRawValue& b) { return a.m_strName < b.m_strName; });
    return values;
}

CBytes TextBytes(std::wstring_view text) {
    const auto* pBegin = reinterpret_cast<const BYTE*>(text.data());
    return CBytes(pBegin, pBegin + text.size() * sizeof(wchar_t));
}

CBytes TerminatedText(std::wstring_view text) {
    CBytes bytes = TextBytes(text);
    // One zero UTF-16 unit, so an empty text becomes two zero bytes.
    bytes.insert(bytes.end(), sizeof(wchar_t), 0);
    return bytes;
}

CBytes DwordBytes(std::uint32_t nValue) {
    return {static_cast<BYTE>(nValue), static_cast<BYTE>(nValue >> 8),
            static_cast<BYTE>(nValue >> 16), static_cast<BYTE>(nValue >> 24)};
}

CBytes QwordBytes(std::uint64_t nValue) {
    // The low half goes first: 5 becomes the byte 5 and seven zero bytes.
    CBytes bytes = DwordBytes(static_cast<std::uint32_t>(nValue));
    const CBytes high = DwordBytes(static_cast<std::uint32_t>(nValue >> 32));
    bytes.insert(bytes.end(), high.begin(), high.end());
    return bytes;
}

DWORD OpenHandleCount() {
    // GetProcessHandleCount answers 0 under Wine; the system's handle table is
    // kept by both Windows and Wine.
    constexpr auto kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
    constexpr NTSTATUS kLengthMismatch = static_cast<NTSTATUS>(0xC0000004);
    std::vector<BYTE> buffer(1 << 16);
    ULONG nNeeded = 0;
    NTSTATUS status;
    // Other processes open handles between two calls, so a reported size may already be too small.
    // Doubling makes each retry larger even when nNeeded is not.
    while ((status = NtQuerySystemInformation(kExtendedHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &nNeeded)) ==
           kLengthMismatch) {
        buffer.resize(std::max<std::size_t>(buffer.size() * 2, nNeeded));
    }
    EXPECT_EQ(status, 0) << "the handle table cannot be read";
    const auto* pTable = reinterpret_cast<const SHandleTable*>(buffer.data());
    const auto* pEntries = reinterpret_cast<const SHandleEntry*>(pTable + 1);
    const ULONG_PTR nProcess = GetCurrentProcessId();
    return static_cast<DWORD>(std::count_if(
        pEntries, pEntries + pTable->m_nHandles,
        [nProcess](const SHandleEntry& entry) { return entry.m_nProcess == nProcess; }));
}

CScratchKey::CScratchKey() : m_strPath(FreshPath()) {}

CScratchKey::~CScratchKey() {
    // The result is ignored because the key may never have been created or may be deleted already.
    RegDeleteTreeW(HKEY_CURRENT_USER, m_strPath.c_str());
}

void CScratchKey::Create() const {
    EXPECT_TRUE(CreateRegistryKey(HKEY_CURRENT_USER, m_strPath.c_str()));
}

void CScratchKey::Delete() const {
    // Unlike the destructor, this fails the test when there is no key to delete.
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, m_strPath.c_str()), ERROR_SUCCESS);
}

bool CScratchKey::Exists() const {
    return static_cast<bool>(OpenRegistryKey(HKEY_CURRENT_USER, m_strPath.c_str(), KEY_READ));
}

void CScratchKey::Set(const SRawValue& value) const {
    const CRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, m_strPath.c_str(), KEY_WRITE);
    // ASSERT_TRUE leaves only this method; the calling test goes on.
    ASSERT_TRUE(key);
    // RegSetValueExW counts in a NUL that follows text data in memory, as if the
    // caller forgot it; a character that is no NUL after the bytes keeps an
    // unterminated case exactly as it is.
    CBytes data = value.m_bytes;
    // The two extra bytes lie beyond the size passed below, so they are never stored: for the
    // single byte 'C' the buffer holds three bytes and the size is 1.
    data.insert(data.end(), {0xFF, 0xFF});
    EXPECT_EQ(RegSetValueExW(key.Get(), value.m_strName.c_str(), 0, value.m_nType, data.data(),
                             static_cast<DWORD>(value.m_bytes.size())),
              ERROR_SUCCESS);
    const std::vector<SRawValue> stored = Values();
    EXPECT_NE(std::find(stored.begin(), stored.end(), value), stored.end())
        << "the registry changed the bytes of the case";
}

std::vector<SRawValue> CScratchKey::Values() const {
    std::vector<SRawValue> values;
    const CRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, m_strPath.c_str(), KEY_READ);
    if (!key) {
        // ASSERT_TRUE cannot be used in a function that returns a value.
        ADD_FAILURE() << "the scratch key cannot be opened";
        return values;
    }
    DWORD nCount = 0;
    DWORD nMaxName = 0;
    DWORD nMaxData = 0;
    EXPECT_EQ(RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               &nCount, &nMaxName, &nMaxData, nullptr, nullptr),
              ERROR_SUCCESS);
    for (DWORD i = 0; i < nCount; ++i) {
        std::wstring name(nMaxName + 1, L'\0');
        CBytes data(nMaxData);
        // Goes in as the capacity with the NUL and comes back as the length without it, so it is
        // set anew for each value.
        DWORD nNameChars = nMaxName + 1;
        DWORD nType = REG_NONE;
        DWORD nBytes = nMaxData;
        EXPECT_EQ(RegEnumValueW(key.Get(), i, name.data(), &nNameChars, nullptr, &nType,
                                data.data(), &nBytes),
                  ERROR_SUCCESS);
        name.resize(nNameChars);
        data.resize(nBytes);
        values.push_back({name, nType, data});
    }
    // The registry promises no order of enumeration.
    return SortedByName(std::move(values));
}

DWORD CScratchKey::SubkeyCount() const {
    const CRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, m_strPath.c_str(), KEY_READ);
    DWORD nCount = 0;
    EXPECT_EQ(RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, &nCount, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    return nCount;
}
