// The real Brindle.exe, started as its own process and driven by messages.
#include "brindle_process.h"
#include "resource.h"
#include "settings_store.h"

#include <gtest/gtest.h>

namespace {

class BrindleExeTest : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKeyPath); }
};

TEST_F(BrindleExeTest, OpensItsMainWindowAndEndsWhenItIsClosed) {
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    EXPECT_EQ(ReadText(brindle.Control(IDOK)), L"Read Log File");
    EXPECT_EQ(ReadText(brindle.Control(IDC_READSIZE)), L"0");
    EXPECT_TRUE(IsChecked(brindle.Control(IDC_WHOLEFILE)));

    PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(brindle.WaitForExit(10s), 0u);
}

} // namespace
