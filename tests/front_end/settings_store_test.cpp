// The settings store against the real registry: what a load makes of each
// stored state, what each store writes, and that no key stays open.
#include "scratch_key.h"
#include "settings/settings_store.h"
#include "win/registry_key.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

// Read by GoogleTest when a comparison fails.
void PrintTo(const SStoredSettings& settings, std::ostream* pOut) {
    *pOut << "{" << testing::PrintToString(settings.m_logPath) << ", ReadSize "
          << settings.m_nReadSize << ", ReadAll " << settings.m_nReadAll << "}";
}

namespace {

// The three values that the store keeps.
SStoredSettings Settings(std::filesystem::path logPath, std::uint32_t nReadSize,
                         std::int32_t nReadAll) {
    SStoredSettings settings;
    settings.m_logPath = std::move(logPath);
    settings.m_nReadSize = nReadSize;
    settings.m_nReadAll = nReadAll;
    return settings;
}

// What the caller held before the load; a field the load leaves alone keeps it.
const SStoredSettings kBefore = Settings(L"C:\\before\\eqlog.txt", 77, 55);

// Letters from several scripts: a path squeezed through a single ANSI code page on its way in or
// out would come back changed.
const std::wstring kPath = L"C:\\Spiele\\Ünïcødé ✓\\ログ\\eqlog_Zudada_tunare.txt";

// These builders fix the value's name and leave type and bytes to the case, so that a test can
// store a value under the right name in a wrong form.
SRawValue LogPath(DWORD nType, CBytes bytes) {
    return {L"LogPath", nType, std::move(bytes)};
}
SRawValue LogPathText(std::wstring_view text) {
    return LogPath(REG_SZ, TerminatedText(text));
}
SRawValue ReadSize(DWORD nType, CBytes bytes) {
    return {L"ReadSize", nType, std::move(bytes)};
}
SRawValue ReadAll(DWORD nType, CBytes bytes) {
    return {L"ReadAll", nType, std::move(bytes)};
}
SRawValue ReadSizeDword(std::uint32_t n) {
    return ReadSize(REG_DWORD, DwordBytes(n));
}
// Unsigned although the field is signed: the registry holds only the bits, so 0xFFFFFFFE here is
// expected back as -2.
SRawValue ReadAllDword(std::uint32_t n) {
    return ReadAll(REG_DWORD, DwordBytes(n));
}

// One state of the key and what a load must make of it. In the expected settings, the path, the 77
// and the 55 of kBefore mark fields that the load had to leave alone.
struct SStoredState {
    const char* pszName;
    bool bKeyExists;
    std::vector<SRawValue> values;
    bool bRefresh; // what LoadSettings returns
    SStoredSettings expected;
};

// LogPath decides about the whole load. When it is missing or neither REG_SZ nor REG_EXPAND_SZ,
// LoadSettings returns false and the two numbers are not taken, however valid they are. When it is
// text but malformed, the old path stays, the numbers are still read and the result is true. A
// number of a wrong type or size affects its own field alone.
TEST(SettingsStore, LoadsWhatEachStoredStateAllows) {
    // The usual companions of a path: read, unless the path probe fails.
    const SRawValue size = ReadSizeDword(250);
    // 250 and 0 differ from the 77 and 55 held before, so a field that was read can be told from
    // one that was skipped.
    const SRawValue mode = ReadAllDword(0);
    // Nine characters and the NUL make 20 bytes; one more makes 21, which is not a whole number of
    // UTF-16 units.
    CBytes oddBytes = TerminatedText(L"C:\\eq.txt");
    oddBytes.push_back('x');
    // Low byte first: these two bytes, stored as a REG_DWORD, are expected to load as 0x1234 with
    // the upper half zero.
    CBytes shortDword = {0x34, 0x12};

    // clang-format off
    const SStoredState cases[] = {
        {"no key", false, {}, false, kBefore},
        {"empty key", true, {}, false, kBefore},
        {"ReadSize and ReadAll without LogPath", true, {size, mode}, false, kBefore},
        {"LogPath as REG_DWORD", true, {LogPath(REG_DWORD, DwordBytes(1)), size, mode}, false,
         kBefore},
        {"LogPath as REG_MULTI_SZ", true,
         {LogPath(REG_MULTI_SZ, TerminatedText(std::wstring(L"C:\\eq.txt\0", 10))), size, mode},
         false, kBefore},
        {"LogPath as REG_BINARY", true,
         {LogPath(REG_BINARY, TerminatedText(L"C:\\eq.txt")), size, mode}, false, kBefore},
        {"all three", true, {LogPathText(kPath), size, mode}, true, Settings(kPath, 250, 0)},
        {"LogPath of an odd byte count", true, {LogPath(REG_SZ, oddBytes), size, mode}, true,
         Settings(kBefore.m_logPath, 250, 0)},
        {"LogPath without its NUL", true, {LogPath(REG_SZ, TextBytes(L"C:\\eq.txt")), size, mode},
         true, Settings(kBefore.m_logPath, 250, 0)},
        {"LogPath of one odd byte", true, {LogPath(REG_SZ, {'C'}), size, mode}, true,
         Settings(kBefore.m_logPath, 250, 0)},
        {"LogPath with an inner NUL", true,
         {LogPathText(std::wstring(L"C:\\eq.txt\0junk", 14)), size, mode}, true,
         Settings(L"C:\\eq.txt", 250, 0)},
        {"LogPath of 0 bytes", true, {LogPath(REG_SZ, {}), size, mode}, true, Settings(L"", 250, 0)},
        {"LogPath of just NUL", true, {LogPathText(L""), size, mode}, true, Settings(L"", 250, 0)},
        {"LogPath as REG_EXPAND_SZ, not expanded", true,
         {LogPath(REG_EXPAND_SZ, TerminatedText(L"%USERPROFILE%\\eqlog.txt")), size, mode}, true,
         Settings(L"%USERPROFILE%\\eqlog.txt", 250, 0)},
        {"ReadSize as text", true,
         {LogPathText(kPath), ReadSize(REG_SZ, TerminatedText(L"12")), mode}, true, Settings(kPath, 77, 0)},
        {"ReadSize as REG_QWORD", true,
         {LogPathText(kPath), ReadSize(REG_QWORD, QwordBytes(12)), mode}, true, Settings(kPath, 77, 0)},
        {"ReadAll as REG_DWORD of 8 bytes", true,
         {LogPathText(kPath), size, ReadAll(REG_DWORD, QwordBytes(0))}, true, Settings(kPath, 250, 55)},
        {"ReadAll as REG_BINARY", true,
         {LogPathText(kPath), size, ReadAll(REG_BINARY, DwordBytes(0))}, true, Settings(kPath, 250, 55)},
        {"ReadSize as REG_DWORD of 2 bytes", true,
         {LogPathText(kPath), ReadSize(REG_DWORD, shortDword), mode}, true, Settings(kPath, 0x1234, 0)},
        {"any 32-bit numbers", true,
         {LogPathText(kPath), ReadSizeDword(0xFFFFFFFF), ReadAllDword(7)}, true,
         Settings(kPath, 0xFFFFFFFF, 7)},
        {"negative ReadAll", true, {LogPathText(kPath), size, ReadAllDword(0xFFFFFFFE)}, true,
         Settings(kPath, 250, -2)},
        {"a long path", true, {LogPathText(std::wstring(2000, L'ü')), size, mode}, true,
         Settings(std::wstring(2000, L'ü'), 250, 0)},
    };
    // clang-format on
    for (const SStoredState& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A fresh key for each case. It is only named here and created below on demand, so that
        // "no key" really starts without one.
        const CScratchKey scratch;
        if (c.bKeyExists) {
            scratch.Create();
        }
        for (const SRawValue& value : c.values) {
            scratch.Set(value);
        }
        SStoredSettings settings = kBefore;
        EXPECT_EQ(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()).LoadSettings(settings),
                  c.bRefresh);
        EXPECT_EQ(settings, c.expected);
        // Values() comes sorted by name, so the case's list is sorted too. For "no key" both lists
        // are empty, since the load creates the key without values.
        EXPECT_EQ(scratch.Values(), SortedByName(c.values)); // a load never writes
    }
}

TEST(SettingsStore, LoadCreatesAMissingKeyEmpty) {
    const CScratchKey scratch;
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    SStoredSettings settings;
    // False, since the key that the load has just created holds no LogPath.
    EXPECT_FALSE(store.LoadSettings(settings));
    ASSERT_TRUE(scratch.Exists());
    EXPECT_TRUE(scratch.Values().empty());
    EXPECT_EQ(scratch.SubkeyCount(), 0u);
    // The stores, which never create it, now have a key to write into.
    store.StoreReadAll(0);
    EXPECT_EQ(scratch.Values(), std::vector<SRawValue>{ReadAllDword(0)});
}

TEST(SettingsStore, LoadLeavesTheDefaultsWhenTheKeyCannotBeCreated) {
    // A key below a volatile key must be volatile too: creating it fails.
    const CScratchKey scratch;
    HKEY hVolatile = nullptr;
    // ASSERT rather than EXPECT: without the volatile key the load below could create its own key,
    // and the test would examine another case.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, scratch.Path().c_str(), 0, nullptr,
                              REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &hVolatile, nullptr),
              ERROR_SUCCESS);
    // Closing the handle does not remove the key: a volatile key stays until it is deleted or its
    // hive is unloaded, so the load still meets it.
    RegCloseKey(hVolatile);
    const std::wstring below = scratch.Path() + L"\\Brindle";
    SStoredSettings settings;
    EXPECT_FALSE(CSettingsStore(HKEY_CURRENT_USER, below).LoadSettings(settings));
    // The settings started from the defaults, so equality shows that the failed load changed none
    // of them.
    EXPECT_EQ(settings, SStoredSettings{});
    EXPECT_EQ(scratch.SubkeyCount(), 0u);
}

// One store call and the value it must leave behind. The name in "written" also tells which of the
// old values the call replaces.
struct SStoreCase {
    const char* pszName;
    std::function<void(const CSettingsStore&)> store;
    SRawValue written;
};

TEST(SettingsStore, EachStoreWritesExactlyItsValue) {
    // Values of other types and lengths already there: a store replaces its own
    // value whole and leaves the other two alone.
    const std::vector<SRawValue> old = {
        LogPath(REG_EXPAND_SZ, TerminatedText(L"%HOME%\\a much longer old path\\eqlog.txt")),
        ReadAll(REG_QWORD, QwordBytes(5)),
        ReadSize(REG_SZ, TerminatedText(L"9")),
    };
    // Bytes are spelled out where the exact image matters: an empty path is still one UTF-16 NUL,
    // {0, 0}, and 0x01020304 is stored low byte first as {4, 3, 2, 1}. Of the 14 characters with
    // an inner NUL, the nine before it are written, with a terminator.
    const SStoreCase cases[] = {
        {"path", [](const CSettingsStore& s) { s.StoreLogPath(kPath); }, LogPathText(kPath)},
        {"empty path", [](const CSettingsStore& s) { s.StoreLogPath(L""); },
         LogPath(REG_SZ, {0, 0})},
        {"path up to its first NUL",
         [](const CSettingsStore& s) { s.StoreLogPath(std::wstring(L"C:\\eq.txt\0junk", 14)); },
         LogPathText(L"C:\\eq.txt")},
        {"ReadSize", [](const CSettingsStore& s) { s.StoreReadSize(0x01020304); },
         ReadSize(REG_DWORD, {4, 3, 2, 1})},
        {"ReadAll 1", [](const CSettingsStore& s) { s.StoreReadAll(1); }, ReadAllDword(1)},
        {"ReadAll 0", [](const CSettingsStore& s) { s.StoreReadAll(0); }, ReadAllDword(0)},
    };
    for (const SStoreCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CScratchKey scratch;
        scratch.Create();
        std::vector<SRawValue> expected;
        for (const SRawValue& value : old) {
            scratch.Set(value);
            // The expected state is the old one with just the value of the same name exchanged, so
            // the check below also catches a store that touches a neighbour or adds a value.
            expected.push_back(value.m_strName == c.written.m_strName ? c.written : value);
        }
        c.store(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()));
        EXPECT_EQ(scratch.Values(), SortedByName(expected));
    }
}

TEST(SettingsStore, StoresNeverCreateTheKey) {
    const CScratchKey scratch;
    scratch.Create();
    // Built while the key is still there, so the test covers a key that vanishes during the
    // store's life.
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    scratch.Delete(); // as another program might while the window is open
    store.StoreLogPath(kPath);
    store.StoreReadSize(3);
    store.StoreReadAll(0);
    EXPECT_FALSE(scratch.Exists());
}

TEST(SettingsStore, StoredValuesLoadBack) {
    const CScratchKey scratch;
    scratch.Create();
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    store.StoreLogPath(kPath);
    store.StoreReadSize(4294);
    store.StoreReadAll(0);
    SStoredSettings settings;
    EXPECT_TRUE(store.LoadSettings(settings));
    EXPECT_EQ(settings, Settings(kPath, 4294, 0));
}

// Compares the handles the process has open before and after a single operation. The cases include
// loads that end early and stores that find no key, where a return on the way could leave a handle
// open.
TEST(SettingsStore, NoKeyStaysOpen) {
    struct SOperation {
        const char* pszName;
        bool bKeyExists;
        std::vector<SRawValue> values;
        std::function<void(const CSettingsStore&)> run;
    };
    const auto load = [](const CSettingsStore& s) {
        SStoredSettings settings;
        s.LoadSettings(settings);
    };
    const SOperation operations[] = {
        {"load creating the key", false, {}, load},
        {"load without LogPath", true, {ReadSizeDword(1)}, load},
        {"load of a rejected LogPath", true, {LogPath(REG_SZ, {'C'}), ReadSizeDword(1)}, load},
        {"load of all three", true, {LogPathText(kPath), ReadSizeDword(1), ReadAllDword(0)}, load},
        {"StoreLogPath", true, {}, [](const CSettingsStore& s) { s.StoreLogPath(kPath); }},
        {"StoreReadSize", true, {}, [](const CSettingsStore& s) { s.StoreReadSize(1); }},
        {"StoreReadAll", true, {}, [](const CSettingsStore& s) { s.StoreReadAll(1); }},
        {"StoreLogPath without a key",
         false,
         {},
         [](const CSettingsStore& s) { s.StoreLogPath(kPath); }},
        {"StoreReadAll without a key",
         false,
         {},
         [](const CSettingsStore& s) { s.StoreReadAll(1); }},
    };
    for (const SOperation& operation : operations) {
        SCOPED_TRACE(operation.pszName);
        const CScratchKey scratch;
        if (operation.bKeyExists) {
            scratch.Create();
        }
        for (const SRawValue& value : operation.values) {
            scratch.Set(value);
        }
        // Counted after the key was prepared, so that nothing the preparation opened enters the
        // comparison.
        const DWORD nBefore = OpenHandleCount();
        // The store is a temporary and is gone at the end of this statement, so the second count
        // sees only handles that outlived it.
        operation.run(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()));
        EXPECT_EQ(OpenHandleCount(), nBefore);
    }
}

TEST(SettingsStore, PathRewrittenDuringALoadIsTakenWholeOrNotAtAll) {
    // Another program keeps switching the path between a short and a longer
    // text. A load takes the text it reads whole; a value that grew between the
    // size probe and the read no longer fits and is dropped.
    const CScratchKey scratch;
    scratch.Create();
    // Nine characters against 300: with the terminator 20 bytes against 602, so room measured for
    // the short text cannot hold the long one. The opposite change fits and yields the short path.
    const std::wstring shortPath = L"C:\\eq.txt";
    const std::wstring longPath(300, L'x');
    scratch.Set(LogPathText(shortPath));
    const CRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, scratch.Path().c_str(), KEY_WRITE);
    // The last ASSERT before the thread starts. From there on only EXPECT is used: an ASSERT would
    // return without the join, and destroying a joinable std::thread ends the process through
    // std::terminate.
    ASSERT_TRUE(key);
    std::atomic<bool> bDone{false};
    std::thread writer([&key, &shortPath, &longPath, &bDone] {
        // Begins with the long path, since the short one is already stored, and then alternates.
        for (int i = 0; !bDone; ++i) {
            const std::wstring& path = i % 2 == 0 ? longPath : shortPath;
            // The size is in bytes and includes the terminator. Without it a load would drop the
            // path for its missing NUL, and the test would take that for the race.
            RegSetValueExW(key.Get(), L"LogPath", 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(path.c_str()),
                           static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
        }
    });
    // At least 300 loads, and on until one met a grown value (about a
    // quarter do under Wine), within a bound.
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    int nDropped = 0;
    int nTaken = 0;
    // Runs 300 loads in any case. If none of them dropped a path, it goes on until the first drop
    // or gives up after 20000.
    for (int i = 0; i < 300 || (nDropped == 0 && i < 20000); ++i) {
        // Reset for each load: the path from before marks a dropped value, and a path left over
        // from the previous round would pass for a taken one.
        SStoredSettings settings = kBefore;
        // True for a dropped path too: LogPath is there and is text, which is all that the result
        // depends on.
        EXPECT_TRUE(store.LoadSettings(settings));
        const std::wstring& path = settings.m_logPath.native();
        if (path == kBefore.m_logPath) {
            ++nDropped;
        } else {
            ++nTaken;
            // A torn read would fail here: the long text cut to the short one's length, for
            // example, would be nine times x.
            EXPECT_TRUE(path == shortPath || path == longPath) << path.size() << " chars";
        }
    }
    // Must come before the join: the writer leaves its loop only when it sees the flag.
    bDone = true;
    writer.join();
    // Both outcomes must have occurred; otherwise the loop has shown nothing about one of them.
    EXPECT_GT(nTaken, 0);
    EXPECT_GT(nDropped, 0) << "no load met a path that grew after its probe";
}

TEST(SettingsStore, DefaultKeyIsTheUsersBrindleKey) {
    // Map HKEY_CURRENT_USER onto a scratch key for this process only, so the
    // real settings are never touched.
    const CScratchKey scratch;
    scratch.Create();
    const CRegistryKey user =
        OpenRegistryKey(HKEY_CURRENT_USER, scratch.Path().c_str(), KEY_ALL_ACCESS);
    ASSERT_TRUE(user);
    // From here to the second call HKEY_CURRENT_USER means the scratch key for the whole process,
    // not just for the store.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, user.Get()), ERROR_SUCCESS);
    const CSettingsStore store;
    SStoredSettings settings;
    // Called for its side effect: it creates the key below the mapped root, which StoreReadAll
    // needs because it creates none itself.
    store.LoadSettings(settings);
    store.StoreReadAll(0);
    // Undone before the results are checked and before the scratch key is destroyed. No ASSERT
    // stands between the two calls, so a failed check cannot leave the process with the mapping in
    // place.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, nullptr), ERROR_SUCCESS);

    // With the mapping gone, the key is reached by its full path below the scratch key. Had the
    // store used another path, this open would fail.
    const CRegistryKey brindle = OpenRegistryKey(
        HKEY_CURRENT_USER, (scratch.Path() + L"\\Software\\Larkspur\\Brindle").c_str(), KEY_READ);
    ASSERT_TRUE(brindle);
    // Starts at 1, so that the 0 expected below can only come from the registry.
    DWORD nValue = 1;
    DWORD nBytes = sizeof nValue;
    EXPECT_EQ(RegQueryValueExW(brindle.Get(), L"ReadAll", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(&nValue), &nBytes),
              ERROR_SUCCESS);
    EXPECT_EQ(nValue, 0u);
}

} // namespace

namespace {

// Garbage of every registry type and of many sizes in each of the three values,
// with the other two valid: a load keeps to its rules, whatever it finds.
TEST(SettingsStore, GarbageOfEveryTypeIsReadByTheRulesOrIgnored) {
    // Only REG_SZ and REG_EXPAND_SZ are accepted for the path and only REG_DWORD for the numbers;
    // the other types must be refused whatever their bytes are.
    const DWORD types[] = {REG_NONE,
                           REG_SZ,
                           REG_EXPAND_SZ,
                           REG_BINARY,
                           REG_DWORD,
                           REG_DWORD_BIG_ENDIAN,
                           REG_LINK,
                           REG_MULTI_SZ,
                           REG_RESOURCE_LIST,
                           REG_FULL_RESOURCE_DESCRIPTOR,
                           REG_RESOURCE_REQUIREMENTS_LIST,
                           REG_QWORD};
    // Sizes around the ones that matter: nothing at all, odd and even counts for text, up to and
    // just past the 4 bytes of a DWORD, the 8 of a QWORD, and a large odd one.
    const std::size_t sizes[] = {0, 1, 2, 3, 4, 5, 8, 9, 64, 1025};
    // A fixed seed gives the same garbage in each run, so that a failure can be repeated.
    std::mt19937 random(2009);
    const CScratchKey scratch;
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    scratch.Create();
    for (const wchar_t* pszTarget : {L"LogPath", L"ReadSize", L"ReadAll"}) {
        for (const DWORD nType : types) {
            for (const std::size_t nSize : sizes) {
                CBytes garbage(nSize);
                for (BYTE& byte : garbage) {
                    // About one byte in four becomes zero, far more than plain random bytes would
                    // give, so that terminators and inner NULs have a fair chance to appear.
                    byte = static_cast<BYTE>(random() % 4 == 0 ? 0 : random());
                }
                // All three values are written anew in each round, because the previous one may
                // have left garbage under another name. The last Set then replaces the target by
                // its name.
                scratch.Set(LogPathText(L"C:\\eqlog.txt"));
                scratch.Set(ReadSizeDword(250));
                scratch.Set(ReadAllDword(0));
                scratch.Set({pszTarget, nType, garbage});

                // What the rules make of the garbage value.
                SStoredSettings expected = Settings(L"C:\\eqlog.txt", 250, 0);
                const bool bText = nType == REG_SZ || nType == REG_EXPAND_SZ;
                const bool bPathTarget = std::wstring_view(pszTarget) == L"LogPath";
                // The result hangs on LogPath alone: false only when that is the target and its
                // type is not text.
                const bool bRefresh = !bPathTarget || bText;
                if (bPathTarget) {
                    // Terminated means an even size whose last UTF-16 unit is zero; an empty value
                    // counts as an empty text. The size is tested first, so that the indexes nSize
                    // - 1 and nSize - 2 are used only from size 2 up.
                    const bool bTerminated =
                        nSize == 0 ||
                        (nSize % 2 == 0 && garbage[nSize - 1] == 0 && garbage[nSize - 2] == 0);
                    expected.m_logPath = kBefore.m_logPath;
                    if (bTerminated) {
                        // Up to the first NUL.
                        expected.m_logPath =
                            std::wstring(reinterpret_cast<const wchar_t*>(garbage.data()),
                                         nSize / 2)
                                .c_str();
                    }
                } else {
                    // Ignored unless a DWORD of at most 4 bytes, which fills the low bytes.
                    std::uint32_t nValue = 0;
                    // A REG_DWORD of 0 bytes is taken as well and gives 0; one of 5 bytes or more
                    // is refused.
                    const bool bTaken = nType == REG_DWORD && nSize <= 4;
                    // Fills the low bytes of a zeroed number, so the bytes 0x34 and 0x12 give
                    // 0x1234. For a refused value nothing is copied.
                    std::memcpy(&nValue, garbage.data(), bTaken ? nSize : 0);
                    if (std::wstring_view(pszTarget) == L"ReadSize") {
                        expected.m_nReadSize = bTaken ? nValue : kBefore.m_nReadSize;
                    } else {
                        expected.m_nReadAll =
                            bTaken ? static_cast<std::int32_t>(nValue) : kBefore.m_nReadAll;
                    }
                }

                SStoredSettings loaded = kBefore;
                const DWORD nHandles = OpenHandleCount();
                EXPECT_EQ(store.LoadSettings(loaded), bRefresh)
                    << pszTarget << " type " << nType << " size " << nSize;
                // When the load returns false no field may have changed, so the computed
                // expectation gives way to kBefore.
                EXPECT_EQ(loaded, bRefresh ? expected : kBefore)
                    << pszTarget << " type " << nType << " size " << nSize;
                EXPECT_EQ(OpenHandleCount(), nHandles);
            }
        }
    }
}

} // namespace

// The name in "stored" stays empty, because the same bytes are tried under the value name of each
// option in turn.
struct SOptionCase {
    const char* pszName;
    SRawValue stored;
    bool bOn;
};

TEST(SettingsStore, AnOptionIsOnOnlyAsTheDwordOne) {
    // clang-format off
    const SOptionCase cases[] = {
        {"1", {L"", REG_DWORD, DwordBytes(1)}, true},
        {"0", {L"", REG_DWORD, DwordBytes(0)}, false},
        {"2", {L"", REG_DWORD, DwordBytes(2)}, false},
        {"all bits", {L"", REG_DWORD, DwordBytes(0xFFFFFFFF)}, false},
        {"1 as text", {L"", REG_SZ, TerminatedText(L"1")}, false},
        {"1 as REG_QWORD", {L"", REG_QWORD, QwordBytes(1)}, false},
        {"1 as REG_BINARY", {L"", REG_BINARY, DwordBytes(1)}, false},
    };
    // clang-format on
    for (std::size_t option = 0; option < kOptionCount; ++option) {
        for (const SOptionCase& c : cases) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(
                                                   kOptionTable[option].m_pszValueName))
                                            << " " << c.pszName);
            const CScratchKey scratch;
            scratch.Create();
            SRawValue value = c.stored;
            value.m_strName = kOptionTable[option].m_pszValueName;
            scratch.Set(value);
            // Without "LogPath": the options do not depend on it.
            COptionSwitches expected{};
            // Only the option under test may be on: a load that set the switch at another index
            // would fail here.
            expected[option] = c.bOn;
            EXPECT_EQ(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()).LoadOptions(), expected);
        }
    }
}

TEST(SettingsStore, OptionsAreOffWithoutTheKey) {
    const CScratchKey scratch;
    EXPECT_EQ(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()).LoadOptions(), COptionSwitches{});
    // Unlike LoadSettings, LoadOptions leaves a missing key missing.
    EXPECT_FALSE(scratch.Exists());
}

TEST(SettingsStore, StoreOptionWritesItsDwordAndLoadsBack) {
    const CScratchKey scratch;
    scratch.Create();
    scratch.Set(ReadAllDword(0));
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    store.StoreOption(kOptionByRange, true);
    store.StoreOption(kOptionTopMost, true);
    // Storing false writes a 0 and does not remove the value, as the Follow entry below shows.
    store.StoreOption(kOptionFollow, false);
    EXPECT_EQ(scratch.Values(), SortedByName({{L"ByRange", REG_DWORD, DwordBytes(1)},
                                              {L"Follow", REG_DWORD, DwordBytes(0)},
                                              ReadAllDword(0),
                                              {L"TopMost", REG_DWORD, DwordBytes(1)}}));
    COptionSwitches expected{};
    expected[kOptionByRange] = true;
    expected[kOptionTopMost] = true;
    EXPECT_EQ(store.LoadOptions(), expected);
    store.StoreOption(kOptionByRange, false);
    EXPECT_EQ(store.LoadOptions()[kOptionByRange], false);
}

TEST(SettingsStore, OptionsSetTheirFieldsOfTheRequest) {
    // The path and the read window get values of their own, so that an option that touched them
    // would show in the comparisons.
    SScanRequest before;
    before.m_logPath = L"C:\\before\\eqlog.txt";
    before.m_readWindow = SLastMegabytes{77};
    const auto applied = [&before](std::initializer_list<EOption> on) {
        COptionSwitches options{};
        for (const EOption option : on) {
            options[option] = true;
        }
        SScanRequest request = before;
        ApplyOptions(options, request);
        return request;
    };
    EXPECT_EQ(applied({}), before);
    EXPECT_EQ(applied({kOptionTopMost}), before); // the window's, not the scan's
    EXPECT_EQ(applied({kOptionResizable}), before);
    SScanRequest expected = before;
    expected.m_bFollow = true;
    expected.m_reports.m_bCurrentForms = true;
    EXPECT_EQ(applied({kOptionFollow, kOptionCurrentForms}), expected);
    // First Roll Counts counts only with Group Rolls by Range.
    EXPECT_EQ(applied({kOptionFirstRollOnly}), before);
    expected = before;
    expected.m_reports.m_bByRange = true;
    expected.m_reports.m_bFirstRollOnly = true;
    EXPECT_EQ(applied({kOptionByRange, kOptionFirstRollOnly}), expected);
    // Follow the Newest Log counts only while following.
    EXPECT_EQ(applied({kOptionFollowNewest}), before);
    expected = before;
    expected.m_bFollow = true;
    expected.m_bFollowNewest = true;
    EXPECT_EQ(applied({kOptionFollow, kOptionFollowNewest}), expected);
}

namespace {

// "Placement" as the store writes it: five 32-bit integers, least byte first.
CBytes PlacementBytes(std::initializer_list<std::int32_t> numbers) {
    // Takes any count of numbers, so that a case can be too long. The store's own form has five,
    // which is 20 bytes.
    CBytes bytes;
    for (const std::int32_t n : numbers) {
        // The cast keeps the two's complement bits: -900 becomes 0xFFFFFC7C and is stored as the
        // bytes 7C FC FF FF.
        const CBytes dword = DwordBytes(static_cast<std::uint32_t>(n));
        bytes.insert(bytes.end(), dword.begin(), dword.end());
    }
    return bytes;
}

struct SPlacementCase {
    const char* pszName;
    DWORD nType;
    CBytes bytes;
    std::optional<std::vector<LONG>> expected; // left, top, right, bottom, maximised
};

// Flattens a placement into a list, because RECT has no operator== while GoogleTest can compare
// and print a vector. No placement stays nullopt, so a refusal is compared in the same way.
std::optional<std::vector<LONG>> Numbers(const std::optional<SWindowPlacement>& placement) {
    if (!placement) {
        return std::nullopt;
    }
    const RECT& normal = placement->m_normal;
    return std::vector<LONG>{normal.left, normal.top, normal.right, normal.bottom,
                             placement->m_bMaximised ? 1 : 0};
}

} // namespace

// A placement counts only as REG_BINARY of exactly 20 bytes, with right greater than left, bottom
// greater than top and a flag of 0 or 1. So 19 or 24 bytes, a left and right of 10 each, or a flag
// of 2 are refused, while negative coordinates are valid on a desktop with several monitors.
TEST(SettingsStore, APlacementIsTakenOnlyInItsExactForm) {
    // clang-format off
    const SPlacementCase cases[] = {
        {"normal", REG_BINARY, PlacementBytes({10, 20, 810, 520, 0}), {{10, 20, 810, 520, 0}}},
        {"maximised", REG_BINARY, PlacementBytes({10, 20, 810, 520, 1}), {{10, 20, 810, 520, 1}}},
        {"left of the first monitor", REG_BINARY, PlacementBytes({-900, -5, -100, 495, 0}),
         {{-900, -5, -100, 495, 0}}},
        {"a flag of 2", REG_BINARY, PlacementBytes({10, 20, 810, 520, 2}), std::nullopt},
        {"no width", REG_BINARY, PlacementBytes({10, 20, 10, 520, 0}), std::nullopt},
        {"upside down", REG_BINARY, PlacementBytes({10, 520, 810, 20, 0}), std::nullopt},
        {"a byte short", REG_BINARY, CBytes(19, 1), std::nullopt},
        {"a number long", REG_BINARY, PlacementBytes({10, 20, 810, 520, 0, 0}), std::nullopt},
        {"as REG_NONE", REG_NONE, PlacementBytes({10, 20, 810, 520, 0}), std::nullopt},
        {"as text", REG_SZ, TerminatedText(L"10 20 810 520 0"), std::nullopt},
    };
    // clang-format on
    for (const SPlacementCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CScratchKey scratch;
        scratch.Create();
        scratch.Set({L"Placement", c.nType, c.bytes});
        EXPECT_EQ(Numbers(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()).LoadPlacement()),
                  c.expected);
    }
}

TEST(SettingsStore, NoPlacementWithoutTheKeyOrTheValue) {
    const CScratchKey scratch;
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    EXPECT_EQ(store.LoadPlacement().has_value(), false);
    EXPECT_FALSE(scratch.Exists());
    // This placement has a width and a height of 2 and would be valid, so only the missing key can
    // stop it.
    store.StorePlacement({{1, 2, 3, 4}, false}); // creates no key
    EXPECT_FALSE(scratch.Exists());
    scratch.Create();
    EXPECT_EQ(store.LoadPlacement().has_value(), false);
}

TEST(SettingsStore, StorePlacementWritesItsBinaryAndLoadsBack) {
    const CScratchKey scratch;
    scratch.Create();
    scratch.Set(ReadAllDword(0));
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    store.StorePlacement({{-1200, 30, -200, 730}, true});
    EXPECT_EQ(scratch.Values(),
              SortedByName({{L"Placement", REG_BINARY, PlacementBytes({-1200, 30, -200, 730, 1})},
                            ReadAllDword(0)}));
    EXPECT_EQ(Numbers(store.LoadPlacement()), (std::vector<LONG>{-1200, 30, -200, 730, 1}));
    // The second store must replace the first one whole: a flag left at 1 would show in the load
    // below.
    store.StorePlacement({{5, 6, 705, 506}, false});
    EXPECT_EQ(Numbers(store.LoadPlacement()), (std::vector<LONG>{5, 6, 705, 506, 0}));
}

namespace {

// What a load makes of the two values beside each other; none stored leaves
// the value out.
struct SClosingCase {
    const char* pszName;
    std::optional<SRawValue> pause;
    std::optional<SRawValue> timer;
    CCloseRollSets closing;
};

// Works on a copy, so that one nameless value such as dword45 can serve as a pause and as a timer.
SRawValue PauseValue(SRawValue value) {
    value.m_strName = kRollPauseValueName;
    return value;
}

SRawValue TimerValue(SRawValue value) {
    value.m_strName = kRollTimerValueName;
    return value;
}

// The seconds that a store writes for the alternative TChoice: 0 when the
// closing is another.
template <class TChoice> DWORD StoredSeconds(const CCloseRollSets& closing) {
    // For SCloseOnTimer{45} this gives 45 when TChoice is SCloseOnTimer, and 0 when it is
    // SCloseOnPause, because get_if returns null for an alternative that is not held.
    const TChoice* pChoice = std::get_if<TChoice>(&closing);
    return pChoice != nullptr ? static_cast<DWORD>(pChoice->m_nSeconds) : 0;
}

} // namespace

// A value counts only as a REG_DWORD that is not 0 and not above 3600. The pause is considered
// first; the timer matters only when the pause does not count. When neither does, the result is
// SCloseAtWho.
TEST(SettingsStore, ThePauseOrTheTimerIsReadByTheRulesAndAPauseBesideATimerWins) {
    const SRawValue dword45{L"", REG_DWORD, DwordBytes(45)};
    // The bound is tried on both sides: 3600 is taken, 3601 is not. All bits set would be -1 as a
    // signed number and slip under the upper bound, so that has a case of its own.
    const SClosingCase cases[] = {
        {"neither", std::nullopt, std::nullopt, SCloseAtWho{}},
        {"a pause alone", PauseValue(dword45), std::nullopt, SCloseOnPause{45}},
        {"a timer alone", std::nullopt, TimerValue(dword45), SCloseOnTimer{45}},
        {"a timer beside a pause of 0", PauseValue({L"", REG_DWORD, DwordBytes(0)}),
         TimerValue(dword45), SCloseOnTimer{45}},
        {"the longest timer", std::nullopt, TimerValue({L"", REG_DWORD, DwordBytes(3600)}),
         SCloseOnTimer{3600}},
        {"a timer past an hour", std::nullopt, TimerValue({L"", REG_DWORD, DwordBytes(3601)}),
         SCloseAtWho{}},
        {"a timer of all bits", std::nullopt, TimerValue({L"", REG_DWORD, DwordBytes(0xFFFFFFFF)}),
         SCloseAtWho{}},
        {"a timer as REG_QWORD", std::nullopt, TimerValue({L"", REG_QWORD, QwordBytes(45)}),
         SCloseAtWho{}},
        {"a timer as text", std::nullopt, TimerValue({L"", REG_SZ, TerminatedText(L"45")}),
         SCloseAtWho{}},
        {"both set: the pause wins", PauseValue({L"", REG_DWORD, DwordBytes(30)}),
         TimerValue(dword45), SCloseOnPause{30}},
        {"a pause past an hour leaves the timer", PauseValue({L"", REG_DWORD, DwordBytes(3601)}),
         TimerValue(dword45), SCloseOnTimer{45}},
    };
    for (const SClosingCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CScratchKey scratch;
        scratch.Create();
        for (const std::optional<SRawValue>& value : {c.pause, c.timer}) {
            if (value) {
                scratch.Set(*value);
            }
        }
        EXPECT_EQ(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()).LoadRollSetClosing(),
                  c.closing);
    }
}

TEST(SettingsStore, StoringAClosingWritesBothValuesTheOtherAsZero) {
    const CScratchKey scratch;
    scratch.Create();
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    // The rows go into the same key one after another, with no clearing in between. So a store has
    // to overwrite both values: a pause left over from an earlier row would win over a new timer
    // on loading.
    for (const SCloseRollSetsRow& row : kCloseRollSetsTable) {
        SCOPED_TRACE(row.m_nMenuId);
        store.StoreRollSetClosing(row.m_closing);
        EXPECT_EQ(
            scratch.Values(),
            SortedByName({PauseValue({L"", REG_DWORD,
                                      DwordBytes(StoredSeconds<SCloseOnPause>(row.m_closing))}),
                          TimerValue({L"", REG_DWORD,
                                      DwordBytes(StoredSeconds<SCloseOnTimer>(row.m_closing))})}));
        EXPECT_EQ(store.LoadRollSetClosing(), row.m_closing);
    }
}

// Read more leniently than LogPath: text without a terminator is taken here, while LogPath then
// keeps its old value. A value of another type, or none at all, gives an empty list.
TEST(SettingsStore, TheCharactersListIsTakenAsTextAndStoredAsItsOwnValue) {
    // The text with the inner NUL is 18 characters long: 16 to keep, the NUL, and an x that must
    // be cut off.
    const struct {
        const char* m_pszName;
        DWORD m_nType;
        CBytes m_bytes;
        std::wstring m_expected;
    } cases[] = {
        {"two lines", REG_SZ, TerminatedText(L"Torvahk: Torbank\r\nMorwen: Morwenalt"),
         L"Torvahk: Torbank\r\nMorwen: Morwenalt"},
        {"no terminator", REG_SZ, TextBytes(L"Torvahk: Torbank"), L"Torvahk: Torbank"},
        {"up to its first NUL", REG_SZ, TerminatedText(std::wstring(L"Torvahk: Torbank\0x", 18)),
         L"Torvahk: Torbank"},
        {"as a number", REG_DWORD, DwordBytes(7), L""},
        {"as binary", REG_BINARY, TerminatedText(L"Torvahk: Torbank"), L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        const CScratchKey scratch;
        scratch.Create();
        scratch.Set({L"Characters", c.m_nType, c.m_bytes});
        EXPECT_EQ(CSettingsStore(HKEY_CURRENT_USER, scratch.Path()).LoadCharactersList(),
                  c.m_expected);
    }
    const CScratchKey scratch;
    const CSettingsStore store(HKEY_CURRENT_USER, scratch.Path());
    EXPECT_EQ(store.LoadCharactersList(), L"");
    store.StoreCharactersList(L"Torvahk: Torbank"); // creates no key
    EXPECT_FALSE(scratch.Exists());
    scratch.Create();
    // The line break at the end belongs to the text and must be stored with it, followed by a
    // single terminator.
    store.StoreCharactersList(L"Torvahk: Torbank\r\n");
    EXPECT_EQ(
        scratch.Values(),
        (std::vector<SRawValue>{{L"Characters", REG_SZ, TerminatedText(L"Torvahk: Torbank\r\n")}}));
}
