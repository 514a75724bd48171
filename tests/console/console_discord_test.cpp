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
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The rows are plain ASCII, so the size of a string in bytes is also its count of characters.
constexpr std::size_t kMostChars = 2000;

// The number of an award serves as its minute, so a night has to stay below 60 awards for the
// times to be real ones; the longest here has 41.
std::string Clock(int nMinute, int nSecond) {
    char text[32];
    std::snprintf(text, sizeof(text), "21:%02d:%02d", nMinute, nSecond);
    return text;
}

// Item 0 ends in "Aa", item 27 in "Bb" and item 40 in "Bo". With two letters in every case the
// names are equally long, and so are the rows of equal status, which lets the tests count on how
// many fit into a message.
std::string Item(int k) {
    // No digits: a number in the call would be read as its range.
    return "Shimmering Cloak of the Burning Ember " + std::string{char('A' + k / 26)} +
           char('a' + k % 26);
}

// Award k: called, rolled at 21:k:05 by Elyssa (301) and Tashen, closed.
std::string RollSet(int k) {
    // The upper end of the range is the number in the call; that is how the set gets its item.
    const std::string roll = "**A Magic Die is rolled by ";
    const std::string range = ". It could have been any number from 0 to 333, but this time it "
                              "turned up a ";
    // Each set stays within its own minute: call at :00, rolls at :05 and :07, close at :30. The
    // looting follows at :40, before the next call.
    return At(Clock(k, 0), "You tell your raid, '" + Item(k) + " 333'") +
           At(Clock(k, 5), roll + "Elyssa" + range + "301.") +
           At(Clock(k, 7), roll + "Tashen" + range + "214.") +
           At(Clock(k, 30), "---------------------------");
}

// Kept apart from RollSet so that a test can let the set close first and append the looting later,
// which gives the award two statuses one after the other.
std::string Looted(int k) {
    return At(Clock(k, 40), "--Elyssa has looted a " + Item(k) + ".--");
}

// An award carries the time of its first roll, hence second 5. The row names the winner and his
// roll but not the runner-up, and the status is spelled as in the CSV and JSON.
std::string Row(int k, const std::string& status) {
    return Clock(k, 5) + " | " + Item(k) + " | Elyssa | 301 | " + status;
}

// Enough awards for several messages, each looted by its winner.
std::string LongNight(int nAwards) {
    // Each set is looted before the next is called, so a single read of the whole log gives every
    // award as "looted".
    std::string night;
    for (int k = 0; k < nAwards; ++k) {
        night += RollSet(k) + Looted(k);
    }
    return night;
}

// {"content":"TEXT"} gives TEXT, for the escapes our ASCII rows can need.
std::string Content(const std::string& body) {
    const std::string head = R"({"content":")";
    // These checks do not stop the test: a malformed body is reported and its text still returned.
    EXPECT_TRUE(IsStrictJson(body)) << body;
    EXPECT_TRUE(body.starts_with(head) && body.ends_with("\"}")) << body;
    std::string text;
    // The bound leaves out the closing quote and brace. With the text ab the body has 16
    // characters and the head 12, so i takes 12 and 13.
    for (std::size_t i = head.size(); i + 2 < body.size(); ++i) {
        // The backslash is skipped and the next character decides: n becomes a line break, while a
        // quote or a backslash stands for itself.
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
    // The rows of all messages go into one list, so callers compare the night as a whole, wherever
    // one message ends and the next begins.
    std::vector<std::string> rows;
    for (const std::string& body : webhook.TakenBodies()) {
        const std::string text = Content(body);
        EXPECT_LE(text.size(), kMostChars);
        EXPECT_TRUE(text.starts_with("```\n") && text.ends_with("\n```")) << text;
        // The rows start after the opening fence and its line break, 4 characters, and the closing
        // 4 are never read as a row. For the single row ab the text has 10 characters: start is 4,
        // the break is found at 6, and the next start, 7, ends the loop.
        for (std::size_t start = 4; start + 4 <= text.size();) {
            const std::size_t end = text.find('\n', start);
            rows.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    return rows;
}

// This is put before the command as a shell assignment, so the variable holds for that one run;
// the space at the end keeps it apart from what follows.
std::string WithWebhook(const std::string& url) {
    return "BRINDLE_DISCORD_WEBHOOK=" + Quoted(url) + " ";
}

// The webhook, and a state folder of the test's own for what was posted.
std::string WithWebhook(const std::string& url, const CTempFolder& state) {
    // Without a folder of its own, a run would read and write the record of posted rows in the
    // state folder of whoever runs the tests.
    return "XDG_STATE_HOME=" + Quoted(state.Path().string()) + " " + WithWebhook(url);
}

// A looted row has 75 characters and its line break. 26 rows and the fences make 26 * 76 + 7 =
// 1983 characters, and a 27th would pass 2000, so 40 awards go out as messages of 26 and 14 rows.
// That is why a failure of the second message keeps 14 rows and a refused connection all 40.
TEST(BrindleScanDiscord, TheNightIsPostedInOrderOnceOrWhatFailedIsNamed) {
    constexpr int kAwards = 40;
    const CTempFile log(LongNight(kAwards));
    std::vector<std::string> night;
    for (int k = 0; k < kAwards; ++k) {
        night.push_back(Row(k, "looted"));
    }
    // The same scan without posting gives the table that each run below has to print, whether its
    // posts succeed or not.
    const std::string table =
        RunScan("--current-forms --awards " + Quoted(log.Path().string())).m_strOut;
    // statuses are the webhook's answers in turn; with none listed, every post is taken. Exit
    // status 3 stands for awards that were printed but not all posted.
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
         "brindle-scan: Discord did not take message 2 of 2: HTTP 500; 14 rows kept for the next "
         "run\n"},
        {"refused",
         {},
         true,
         0,
         3,
         "brindle-scan: Discord did not take message 1 of 2: no connection (Couldn't connect to "
         "server); 40 rows kept for the next run\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CLocalWebhook webhook(c.statuses);
        const std::string url = c.bRefused ? CLocalWebhook::RefusingUrl() : webhook.Url();
        // A new folder for each case: with a shared one, the rows taken in the first case would
        // count as posted and the later cases would have nothing to send.
        const CTempFolder state;
        const SScanRun run =
            RunScan("--current-forms --awards --post-discord " + Quoted(log.Path().string()),
                    WithWebhook(url, state));
        EXPECT_EQ(run.m_nStatus, c.nExit);
        EXPECT_EQ(run.m_strOut, table); // the table as without posting
        EXPECT_EQ(run.m_strErr, c.err);
        EXPECT_EQ(run.m_strErr.find(CLocalWebhook::kSecret), std::string::npos);
        EXPECT_EQ(webhook.TakenBodies().size(), c.nTaken);
        const std::vector<std::string> rows = TakenRows(webhook);
        // This has to stop the test, since the next line would otherwise step past the end of
        // night.
        ASSERT_LE(rows.size(), night.size());
        // What was taken must be the beginning of the night without a gap: all 40 rows, the first
        // 26, or none.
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

// The first post, with rows 0 to 2, gets a 500 and its rows are kept. Set 3 closes and its
// not_looted row goes out together with them in one message; its looting then sends row 3 alone,
// with the new status.
TEST(BrindleScanDiscord, AFollowKeepsWhatFailedAndPostsEachChangeOfStatus) {
    const CTempFile log(LongNight(3));
    // Only the first post is answered with the error; those after it are taken.
    const CLocalWebhook webhook({500});
    const CTempFolder state;
    // The scan is started here from a list of arguments, with no shell command to put assignments
    // before, so it inherits the variables from the test's own environment.
    setenv("BRINDLE_DISCORD_WEBHOOK", webhook.Url().c_str(), 1);
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    CScanProcess scan(
        {"--current-forms", "--awards", "--post-discord", "--follow", log.Path().string()});
    // The scan has its own copy by now; left set, the variables would reach the runs of later
    // tests in this process.
    unsetenv("BRINDLE_DISCORD_WEBHOOK");
    unsetenv("XDG_STATE_HOME");
    ASSERT_TRUE(scan.WaitForErrHolding("3 rows kept for the next post\n")) << scan.Err();
    // The set is appended only once the scan is following, so that its award arrives as a change
    // and not with the first read.
    ASSERT_TRUE(scan.WaitUntilFollowing());
    log.Append(RollSet(3)); // closes, not looted yet
    const std::string posted = "brindle-scan: posted 1 message to Discord\n";
    // The leading "post\n" is the end of the error line before, so nothing may stand between the
    // two messages. The wait also has to come before the looting is appended: if both were read
    // together, row 3 could go out just once, already looted.
    ASSERT_TRUE(scan.WaitForErrorEnding("post\n" + posted)) << scan.Err();
    log.Append(Looted(3));
    ASSERT_TRUE(scan.WaitForErrorEnding(posted + posted)) << scan.Err();
    ASSERT_TRUE(scan.WaitUntilFollowing());
    // The failed post does not mark the end of the follow: its rows were delivered later, so the
    // status is 0 and not 3.
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(TakenRows(webhook),
              (std::vector<std::string>{Row(0, "looted"), Row(1, "looted"), Row(2, "looted"),
                                        Row(3, "not_looted"), Row(3, "looted")}));
    EXPECT_EQ(scan.Err().find(CLocalWebhook::kSecret), std::string::npos);
}

std::string FileText(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they are on disk. A file that can't be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the state folder's brindle folder, by name.
std::vector<std::filesystem::path> StateFiles(const CTempFolder& state) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception, and the callers' checks of the count report it.
    for (const auto& entry : std::filesystem::directory_iterator(state.Path() / "brindle", error)) {
        files.push_back(entry.path());
    }
    // A directory is listed in no set order.
    std::sort(files.begin(), files.end());
    return files;
}

// nEnd itself is left out: Rows(40, 41) is the one row 40, and Rows(26, 41) has 15 rows.
std::vector<std::string> Rows(int nFirst, int nEnd) {
    std::vector<std::string> rows;
    for (int k = nFirst; k < nEnd; ++k) {
        rows.push_back(Row(k, "looted"));
    }
    return rows;
}

// Run after run on one log and webhook: the rows that Discord lacks, those a
// failed post left and those new since, each once.
TEST(BrindleScanDiscord, AnotherRunPostsOnlyWhatDiscordLacks) {
    constexpr int kAwards = 40;
    // In the first case the second run owes only the new row 40. In the second it owes the 14 rows
    // of the failed message and the new one, and these 15 still fit into one message, so both
    // cases expect the same line on stderr.
    const struct {
        const char* pszName;
        std::vector<int> firstStatuses;
        int nFirstExit;
        std::vector<std::string> firstRows;
        std::vector<std::string> laterRows; // the rows Discord lacked, and the new one
    } cases[] = {
        {"all taken", {}, 0, Rows(0, kAwards), Rows(kAwards, kAwards + 1)},
        {"the second message failed", {204, 500}, 3, Rows(0, 26), Rows(26, kAwards + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(LongNight(kAwards));
        // The webhook and the state folder serve all three runs, so the list of rows taken grows
        // from run to run.
        const CLocalWebhook webhook(c.firstStatuses);
        const CTempFolder state;
        const std::string args =
            "--current-forms --awards --post-discord " + Quoted(log.Path().string());
        const SScanRun first = RunScan(args, WithWebhook(webhook.Url(), state));
        EXPECT_EQ(first.m_nStatus, c.nFirstExit) << first.m_strErr;
        EXPECT_EQ(TakenRows(webhook), c.firstRows);
        log.Append(RollSet(kAwards) + Looted(kAwards));
        const SScanRun second = RunScan(args, WithWebhook(webhook.Url(), state));
        EXPECT_EQ(second.m_nStatus, 0);
        EXPECT_EQ(second.m_strErr, "brindle-scan: posted 1 message to Discord\n");
        // Nothing has changed since the second run, so this one shows that the rows posted then
        // were recorded too.
        const SScanRun third = RunScan(args, WithWebhook(webhook.Url(), state));
        EXPECT_EQ(third.m_nStatus, 0);
        EXPECT_EQ(third.m_strErr, "brindle-scan: Discord holds every award already\n");
        // Read after the third run, so that a row it had posted again would show up as well.
        std::vector<std::string> later = TakenRows(webhook);
        ASSERT_GE(later.size(), c.firstRows.size());
        later.erase(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(c.firstRows.size()));
        EXPECT_EQ(later, c.laterRows);

        // Nothing of the address is kept: neither its token, nor its port.
        const std::vector<std::filesystem::path> files = StateFiles(state);
        // The checks below use files[0], so the test can't go on without it.
        ASSERT_EQ(files.size(), 1u);
        const std::string port = webhook.Url().substr(webhook.Url().rfind(':'));
        for (const std::string& part : {std::string(CLocalWebhook::kSecret), port,
                                        std::string("webhooks"), std::string("4242")}) {
            EXPECT_EQ(files[0].filename().string().find(part), std::string::npos) << part;
            EXPECT_EQ(FileText(files[0]).find(part), std::string::npos) << part;
        }
    }
}

// A damaged file of what was posted is set aside, never written over, and
// said once; the run then posts every row as new.
TEST(BrindleScanDiscord, ADamagedPostedFileIsSetAside) {
    const CTempFile log(LongNight(2));
    const CLocalWebhook webhook;
    const CTempFolder state;
    const std::string args =
        "--current-forms --awards --post-discord " + Quoted(log.Path().string());
    // An ordinary run first, to let the program create the file that is then damaged.
    ASSERT_EQ(RunScan(args, WithWebhook(webhook.Url(), state)).m_nStatus, 0);
    const std::vector<std::filesystem::path> files = StateFiles(state);
    ASSERT_EQ(files.size(), 1u);
    const std::filesystem::path posted = files[0];
    // The first damage breaks off in its second line, the other is wrong from its first. The whole
    // line in front of the break does not count either: both rows are posted again.
    const std::string damages[] = {"{\"award\":1,\"status\":\"looted\"}\n{\"award\":",
                                   "not a line of ours\n"};
    for (std::size_t k = 0; k < std::size(damages); ++k) {
        // The unnamed stream replaces the old text and is closed at the end of the statement, so
        // the run finds the damage complete on disk.
        std::ofstream(posted, std::ios::binary) << damages[k];
        const SScanRun run = RunScan(args, WithWebhook(webhook.Url(), state));
        EXPECT_EQ(run.m_nStatus, 0);
        // The second damaged file gets a number because the first still holds the plain name and
        // must not be replaced.
        const std::string aside = posted.string() + (k == 0 ? ".damaged" : ".damaged-2");
        EXPECT_EQ(run.m_strErr, "brindle-scan: '" + posted.string() + "', line " +
                                    std::to_string(k == 0 ? 2 : 1) +
                                    ", is damaged: set aside as '" + aside +
                                    "'; every row is posted as new\n" +
                                    "brindle-scan: posted 1 message to Discord\n");
        EXPECT_EQ(FileText(aside), damages[k]);
    }
    // The two files set aside and the one in use.
    EXPECT_EQ(StateFiles(state).size(), 3u);
    // The night of two rows three times: from the ordinary first run and from each run that found
    // the damage.
    EXPECT_EQ(TakenRows(webhook),
              (std::vector<std::string>{Row(0, "looted"), Row(1, "looted"), Row(0, "looted"),
                                        Row(1, "looted"), Row(0, "looted"), Row(1, "looted")}));
    // The file as written anew holds the night again.
    EXPECT_EQ(RunScan(args, WithWebhook(webhook.Url(), state)).m_strErr,
              "brindle-scan: Discord holds every award already\n");
}

// With nowhere to keep what was posted, the night is posted all the same.
TEST(BrindleScanDiscord, NowhereToKeepWhatWasPostedIsSaid) {
    const CTempFile log(LongNight(1));
    // A folder can't be made beneath a plain file, so this fails whatever rights the user has.
    const CTempFile notAFolder("a file where the state folder would be\n");
    const CLocalWebhook webhook;
    // setup goes before the command: the first case runs an unset of its own, ended by the
    // semicolon, the second is an assignment for the scan alone.
    const struct {
        const char* pszName;
        std::string setup;
        std::string err;
    } cases[] = {
        {"no home", "unset XDG_STATE_HOME HOME; ",
         "brindle-scan: HOME is not set, so nothing is kept of what was posted; every row is "
         "posted\n"},
        {"a file in the way", "XDG_STATE_HOME=" + Quoted(notAFolder.Path().string()) + " ",
         "brindle-scan: cannot keep what was posted in '" +
             (notAFolder.Path() / "brindle").string() + "/discord-posted-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const SScanRun run =
            RunScan("--current-forms --awards --post-discord " + Quoted(log.Path().string()),
                    c.setup + WithWebhook(webhook.Url()));
        EXPECT_EQ(run.m_nStatus, 0);
        // Only the beginning is compared, as the rest of the file's name and the reason after it
        // are not spelled out here.
        EXPECT_TRUE(run.m_strErr.starts_with(c.err)) << run.m_strErr;
        EXPECT_TRUE(run.m_strErr.ends_with("brindle-scan: posted 1 message to Discord\n"))
            << run.m_strErr;
    }
    // The second run sends the same row again: with no record kept, it can't know that the webhook
    // has it.
    EXPECT_EQ(TakenRows(webhook), (std::vector<std::string>{Row(0, "looted"), Row(0, "looted")}));
}

TEST(BrindleScanDiscord, WithoutAwardsOrAnAddressIsAUsageError) {
    const CTempFile log(LongNight(1));
    // The first case does give an address, so that the missing --awards is the only thing to
    // object to.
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
        // Status 2 tells a wrong command from a failed post, which gives 3; the log is there, yet
        // no table is printed.
        EXPECT_EQ(run.m_nStatus, 2);
        EXPECT_EQ(run.m_strOut, "");
        ExpectUsageError(run, c.reason);
    }
}

} // namespace
