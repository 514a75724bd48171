// brindle-scan.exe --awards --post-discord: the Windows build posts through
// WinHTTP to a webhook of our own on 127.0.0.1.
#include "brindle_process.h"
#include "local_webhook.h"
#include "temp_file.h"
#include "temp_folder.h"
#include "timed_night.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// A variable for brindle-scan.exe, which inherits it, while the object lives.
class CVariable {
public:
    // Keeps only the pointer to the name, so the name must outlive the object; the string literals
    // used below do. The value is copied into the environment.
    CVariable(const wchar_t* pszName, const std::wstring& value) : m_pszName(pszName) {
        SetEnvironmentVariableW(m_pszName, value.c_str());
    }
    // A null value removes the variable, so a program started later does not inherit it.
    ~CVariable() { SetEnvironmentVariableW(m_pszName, nullptr); }
    // A copy would remove the variable while the first object still counts on it.
    CVariable(const CVariable&) = delete;
    CVariable& operator=(const CVariable&) = delete;

private:
    const wchar_t* m_pszName;
};

TEST(BrindleScanExeDiscord, PostsTheNightThroughWinHttpAndFailsOnAnHttpError) {
    // The numbers are seconds after 21:00:00, so 10 gives 21:00:10 and 100 gives 21:01:40. The
    // range 333 ties two rolls to the announced cloak, which Elyssa wins with 301 over 214; no
    // item was announced for 100, hence "(no item)" for Nasti.
    const CTempFile log(TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") +
                        TimedRoll(10, "Elyssa", 333, 301) + TimedRoll(12, "Tashen", 333, 214) +
                        TimedLine(40, "--Elyssa has looted a Cloak of Flames.--") + TimedWho(60) +
                        TimedRoll(100, "Nasti", 100, 88) + TimedWho(160));
    const std::wstring args = L"--awards --post-discord \"" + log.Path().wstring() + L"\"";
    const struct {
        const char* pszName;
        std::vector<int> statuses;
        bool bPosted;
    } cases[] = {{"taken", {}, true}, {"an HTTP error", {503}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CLocalWebhook webhook(c.statuses);
        const std::string& url = webhook.Url();
        // Widening character by character is enough for a URL of plain ASCII.
        const CVariable variable(L"BRINDLE_DISCORD_WEBHOOK", std::wstring(url.begin(), url.end()));
        // What was posted is kept in a folder of the test's own.
        const CTempFolder state;
        const CVariable stateVariable(L"LOCALAPPDATA", state.Path().wstring());
        // Its output only with status 0.
        const std::optional<std::string> table = RunBrindleScan(args);
        EXPECT_EQ(table.has_value(), c.bPosted);
        // One post in both cases: the 503 is not tried again.
        ASSERT_EQ(webhook.Posts().size(), 1U);
        EXPECT_EQ(webhook.Posts()[0].m_strPath,
                  "/api/webhooks/4242/" + std::string(CLocalWebhook::kSecret));
        EXPECT_EQ(webhook.Posts()[0].m_strContentType, "application/json");
        EXPECT_EQ(webhook.Posts()[0].m_strBody,
                  R"({"content":"```\n21:00:10 | Cloak of Flames | Elyssa | 301 | looted\n)"
                  R"(21:01:40 | (no item) | Nasti | 88 | unnamed\n```"})");
        if (table) {
            EXPECT_NE(table->find("Cloak of Flames"), std::string::npos);
            // The table must not give away the secret part of the webhook's path.
            EXPECT_EQ(table->find(CLocalWebhook::kSecret), std::string::npos);
        }
    }
}

} // namespace
