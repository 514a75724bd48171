// The key holder: one key, closed once, nothing held afterwards.
#include "scratch_key.h"
#include "win/registry_key.h"

#include <gtest/gtest.h>

namespace {

// Compares OpenHandleCount before, during and after a key holder's life, for a key that is opened,
// one that is created and one that is not there. The first two tests take the base count after the
// scratch key is made, so that making it cannot disturb the comparison.
TEST(RegistryKey, ClosesItsKeyOnceAndThenHoldsNothing) {
    CScratchKey scratch;
    scratch.Create();
    const DWORD nBefore = OpenHandleCount();
    HKEY hLater = nullptr;
    {
        CRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, scratch.Path().c_str(), KEY_READ);
        ASSERT_TRUE(key);
        EXPECT_EQ(OpenHandleCount(), nBefore + 1);
        key.Close();
        EXPECT_FALSE(key);
        EXPECT_EQ(key.Get(), nullptr);
        EXPECT_EQ(OpenHandleCount(), nBefore);
        // A key opened now may get the number the holder had: closing the
        // holder again, and its end, must leave it alone.
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, scratch.Path().c_str(), 0, KEY_READ, &hLater),
                  ERROR_SUCCESS);
        key.Close();
    }
    // The query succeeds only on an open key, so it shows that neither the second Close nor the
    // holder's destructor closed hLater, even if it was given the old number.
    EXPECT_EQ(RegQueryInfoKeyW(hLater, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hLater), ERROR_SUCCESS);
    EXPECT_EQ(OpenHandleCount(), nBefore);
}

TEST(RegistryKey, ClosesItsKeyAtTheEndOfItsScope) {
    CScratchKey scratch;
    scratch.Create();
    const DWORD nBefore = OpenHandleCount();
    {
        const CRegistryKey key = CreateRegistryKey(HKEY_CURRENT_USER, scratch.Path().c_str());
        ASSERT_TRUE(key);
        EXPECT_EQ(OpenHandleCount(), nBefore + 1);
    }
    EXPECT_EQ(OpenHandleCount(), nBefore);
}

TEST(RegistryKey, FailedOpenHoldsNothing) {
    // Create is not called here, so the path names no key and the open fails.
    CScratchKey missing;
    const DWORD nBefore = OpenHandleCount();
    const CRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, missing.Path().c_str(), KEY_READ);
    EXPECT_FALSE(key);
    EXPECT_EQ(key.Get(), nullptr);
    EXPECT_EQ(OpenHandleCount(), nBefore);
}

} // namespace
