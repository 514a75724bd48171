// brindle-scan --awards --post-discord against a webhook of our own on
// 127.0.0.1: the rows in order, each once, in messages within Discord's
// limit; a refusal or an HTTP error named, and the rows it kept posted with
// the next post; the address never printed.
#include "local_webhook.h"
#include "night_lines.h"
#include "run_scan.h"
#include "scan_process.h"
#include "strict_json.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMostChars = 2000;

std::string Clock(int nMinute, int nSecond) {
    char text[32];
    std::snprintf(text, sizeof(text), "21:%02d:%02d", nMinute, nSecond);
    return text;
}

std::string Item(int k) {
    // No digits: a number in the call would be read as its range.
    return "Shimmering Cloak of the Burning Ember " + std::string{char('A' + k / 26)} +
           char('a' + k % 26);
}

// Award k: called, rolled at 21:k:05 by Elyssa (301) and Tashen, closed.
std::string RollSet(int k) {
    const std::string roll = "**A Magic Die is rolled by ";
    const std::string range = ". It could have been any number from 0 to 333, but this time it "
                              "turned up a ";
    return At(Clock(k, 0), "You tell your raid, '" + Item(k) + " 333'") +
           At(Clock(k, 5), roll + "Elyssa" + range + "301.") +
           At(Clock(k, 7), roll + "Tashen" + range + "214.") +
           At(Clock(k, 30), "---------------------------");
}

std::string Looted(int k) {
    return At(Clock(k, 40), "--Elyssa has looted a " + Item(k) + ".--");
}

std::string Row(int k, const std::string& status) {
    return Clock(k, 5) + " | " + Item(k) + " | Elyssa | 301 | " + status;
}

// Enough awards for several messages, each looted by its winner.
std::string LongNight(int nAwards) {
    std::string night;
    for (int k = 0; k < nAwards; ++k) {
        night += RollSet(k) + Looted(k);
    }
    return night;
}

// {"content":"TEXT"} gives TEXT, for the escapes our ASCII rows can need.
std::string Content(const std::string& body) {
    const std::string head = R"({"content":")";
    EXPECT_TRUE(IsStrictJson(body)) << body;
    EXPECT_TRUE(body.starts_with(head) && body.ends_with("\"}")) << body;
    std::string text;
    for (std::size_t i = head.size(); i + 2 < body.size(); ++i) {
        if (body[i] == '\\') {
            ++i;
            text += body[i] == 'n' ? '\n' : body[i];
        } else {
            text += body[i];
        }
    }
    return text;
}

// The rows of the messages, in the order they were taken; each message one
// code block within Discord's limit.
std::vector<std::string> TakenRows(const CLocalWebhook& webhook) {
    std::vector<std::string> rows;
    for (const std::string& body : webhook.TakenBodies()) {
        const std::string text = Content(body);
        EXPECT_LE(text.size(), kMostChars);
        EXPECT_TRUE(text.starts_with("```\n") && text.ends_with("\n```")) << text;
        for (std::size_t start = 4; start + 4 <= text.size();) {
            const std::size_t end = text.find('\n', start);
            rows.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    return rows;
}

std::string WithWebhook(const std::string& url) {
    return "BRINDLE_DISCORD_WEBHOOK=" + Quoted(url) + " ";
}

TEST(BrindleScanDiscord, TheNightIsPostedInOrderOnceOrWhatFailedIsNamed) {
    constexpr int kAwards = 40;
    const CTempFile log(LongNight(kAwards));
    std::vector<std::string> night;
    for (int k = 0; k < kAwards; ++k) {
        night.push_back(Row(k, "looted"));
    }
    const std::string table =
        RunScan("--current-forms --awards " + Quoted(log.Path().string())).m_strOut;
    const struct {
        const char* pszName;
        std::vector<int> statuses;
        bool bRefused;
        std::size_t nTaken; // messages
        int nExit;
        std::string err;
    } cases[] = {
        {"taken", {}, false, 2, 0, "brindle-scan: posted 2 messages to Discord\n"},
        {"an HTTP error",
         {204, 500},
         false,
         1,
         3,
         "brindle-scan: Discord did not take message 2 of 2: HTTP 500; 14 rows not posted\n"},
        {"refused",
         {},
         true,
         0,
         3,
         "brindle-scan: Discord did not take message 1 of 2: no connection (Couldn't connect to "
         "server); 40 rows not posted\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CLocalWebhook webhook(c.statuses);
        const std::string url = c.bRefused ? CLocalWebhook::RefusingUrl() : webhook.Url();
        const SScanRun run =
            RunScan("--current-forms --awards --post-discord " + Quoted(log.Path().string()),
                    WithWebhook(url));
        EXPECT_EQ(run.m_nStatus, c.nExit);
        EXPECT_EQ(run.m_strOut, table); // the table as without posting
        EXPECT_EQ(run.m_strErr, c.err);
        EXPECT_EQ(run.m_strErr.find(CLocalWebhook::kSecret), std::string::npos);
        EXPECT_EQ(webhook.TakenBodies().size(), c.nTaken);
        const std::vector<std::string> rows = TakenRows(webhook);
        ASSERT_LE(rows.size(), night.size());
        EXPECT_EQ(rows, std::vector(night.begin(), night.begin() + rows.size()));
        for (const SWebhookPost& post : webhook.Posts()) {
            EXPECT_EQ(post.m_strPath, "/api/webhooks/4242/" + std::string(CLocalWebhook::kSecret));
            EXPECT_EQ(post.m_strContentType, "application/json");
        }
        if (c.nExit == 0) {
            EXPECT_EQ(rows.size(), night.size());
        }
    }
}

TEST(BrindleScanDiscord, AFollowKeepsWhatFailedAndPostsEachChangeOfStatus) {
    const CTempFile log(LongNight(3));
    const CLocalWebhook webhook({500});
    setenv("BRINDLE_DISCORD_WEBHOOK", webhook.Url().c_str(), 1);
    CScanProcess scan(
        {"--current-forms", "--awards", "--post-discord", "--follow", log.Path().string()});
    unsetenv("BRINDLE_DISCORD_WEBHOOK");
    ASSERT_TRUE(scan.WaitForErrHolding("3 rows kept for the next post\n")) << scan.Err();
    ASSERT_TRUE(scan.WaitUntilFollowing());
    log.Append(RollSet(3)); // closes, not looted yet
    const std::string posted = "brindle-scan: posted 1 message to Discord\n";
    ASSERT_TRUE(scan.WaitForErrorEnding("post\n" + posted)) << scan.Err();
    log.Append(Looted(3));
    ASSERT_TRUE(scan.WaitForErrorEnding(posted + posted)) << scan.Err();
    ASSERT_TRUE(scan.WaitUntilFollowing());
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(TakenRows(webhook),
              (std::vector<std::string>{Row(0, "looted"), Row(1, "looted"), Row(2, "looted"),
                                        Row(3, "not_looted"), Row(3, "looted")}));
    EXPECT_EQ(scan.Err().find(CLocalWebhook::kSecret), std::string::npos);
}

TEST(BrindleScanDiscord, WithoutAwardsOrAnAddressIsAUsageError) {
    const CTempFile log(LongNight(1));
    const struct {
        std::string setup;
        std::string args;
        std::string reason;
    } cases[] = {
        {WithWebhook("http://127.0.0.1:9/x"), "--post-discord",
         "--post-discord posts the awards: give --awards too"},
        {"unset BRINDLE_DISCORD_WEBHOOK; ", "--awards --post-discord",
         "--post-discord needs the webhook's address in BRINDLE_DISCORD_WEBHOOK"},
        {WithWebhook(""), "--awards --post-discord",
         "--post-discord needs the webhook's address in BRINDLE_DISCORD_WEBHOOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const SScanRun run = RunScan(c.args + " " + Quoted(log.Path().string()), c.setup);
        EXPECT_EQ(run.m_nStatus, 2);
        EXPECT_EQ(run.m_strOut, "");
        ExpectUsageError(run, c.reason);
    }
}

} // namespace
