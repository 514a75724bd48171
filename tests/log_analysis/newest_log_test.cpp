// Following the newest log of a folder: which files are logs and which is the
// newest, which log takes over while one is followed (only one being written,
// and newer), and the scan that moves to it from where it stood.
#include "follow_lines.h"
#include "reading/log_listing.h"
#include "reading/newer_log_watch.h"
#include "recording_sink.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void AppendTo(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::app) << content;
}

TEST(NewestLog, IsTheLastWrittenEqlogTextFile) {
    const CTempFolder logs;
    logs.File(L"eqlog_Zudada_tunare.txt", std::chrono::hours(48));
    const fs::path newest = logs.File(L"eqlog_Aradune_tunare.txt", std::chrono::hours(2));
    logs.File(L"eqlog_Zudada_tunare.txt.bak", std::chrono::hours(1)); // no log
    logs.File(L"notes.txt", std::chrono::hours(0));                   // no log
    logs.File(L"eqlog_Zudada_tunare.log", std::chrono::hours(0));     // no log
    fs::create_directory(logs.Path() / L"eqlog_folder.txt");          // no file
    EXPECT_EQ(NewestLog(logs.Path()), newest);
    EXPECT_EQ(NewestLog(logs.Path() / L"empty"), fs::path());
    const CTempFolder empty;
    EXPECT_EQ(NewestLog(empty.Path()), fs::path());
}

TEST(NewestLog, LogNamesAndPathParts) {
    for (const char* pszName :
         {"eqlog_Zudada_tunare.txt", "EQLOG_Zudada_tunare.TXT", "eqlog_.txt"}) {
        EXPECT_TRUE(IsLogFileName(fs::path(pszName).native())) << pszName;
    }
    for (const char* pszName : {"eqlog.txt", "eqlog_x.txt.bak", "xeqlog_x.txt", "eqlog_txt", ""}) {
        EXPECT_FALSE(IsLogFileName(fs::path(pszName).native())) << pszName;
    }
    const fs::path log = fs::path("logs") / "eqlog_A_b.txt";
    EXPECT_EQ(InFolder(FolderOf(log), FileNameOf(log)), log);
    EXPECT_EQ(InFolder("logs", FileNameOf(log)), log);
    EXPECT_EQ(FolderOf("eqlog_A_b.txt"), fs::path());
    EXPECT_EQ(InFolder(fs::path(), FileNameOf(log)), fs::path("eqlog_A_b.txt"));
}

// A followed log and another beside it, both written a while ago; what the
// game then does to the folder decides whether the other log takes over.
TEST(NewerLogWatch, OnlyANewerLogBeingWrittenTakesOver) {
    struct SCase {
        const char* name;
        const wchar_t* pszOther; // the file the game writes
        std::function<void(const fs::path& other, const fs::path& followed)> act;
        bool bTakesOver;
    };
    const auto append = [](const fs::path& other, const fs::path&) {
        AppendTo(other, Loot("B", "Hat"));
    };
    const auto now = fs::file_time_type::clock::now();
    const SCase cases[] = {
        {"idle, though newer", L"eqlog_B_srv.txt", [](const fs::path&, const fs::path&) {}, false},
        {"written, newer", L"eqlog_B_srv.txt", append, true},
        {"written, but older than the followed log", L"eqlog_B_srv.txt",
         [&](const fs::path& other, const fs::path& followed) {
             append(other, followed);
             fs::last_write_time(other, now - 3h);
         },
         false},
        {"not a log", L"notes.txt", append, false},
        {"a new log", L"eqlog_C_srv.txt", append, true},
        // Two characters played at once: each log is newer in turn.
        {"written, newer, while the followed log is written too", L"eqlog_B_srv.txt",
         [&](const fs::path& other, const fs::path& followed) {
             AppendTo(followed, Loot("A", "Cap"));
             append(other, followed);
         },
         false},
        {"written, newer, the followed log written just within the quiet time", L"eqlog_B_srv.txt",
         [&](const fs::path& other, const fs::path& followed) {
             fs::last_write_time(followed, now - 8s);
             append(other, followed);
         },
         false},
        {"written, newer, the followed log quiet since the quiet time", L"eqlog_B_srv.txt",
         [&](const fs::path& other, const fs::path& followed) {
             fs::last_write_time(followed, now - 12s);
             append(other, followed);
         },
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CTempFolder logs;
        const fs::path followed = logs.File(L"eqlog_A_srv.txt", 2h);
        logs.File(L"eqlog_B_srv.txt", 1h);
        logs.File(L"notes.txt", 1h);
        CNewerLogWatch watch(followed, 0s);
        EXPECT_EQ(watch.Look(followed).m_path, fs::path());
        const fs::path other = logs.Path() / c.pszOther;
        c.act(other, followed);
        EXPECT_EQ(watch.Look(followed).m_path, c.bTakesOver ? other : fs::path());
    }
}

TEST(NewerLogWatch, LooksOncePerIntervalAndFollowsFromTheLogItNamed) {
    const CTempFolder logs;
    const fs::path first = logs.File(L"eqlog_A_srv.txt", 2h);
    const fs::path second = logs.File(L"eqlog_B_srv.txt", 1h);
    CNewerLogWatch slow(first, 1h);
    AppendTo(second, Loot("B", "Hat"));
    EXPECT_EQ(slow.Look(first).m_path, fs::path()) << "looked before its interval";

    CNewerLogWatch watch(first, 0s);
    AppendTo(second, Loot("B", "Hat"));
    ASSERT_EQ(watch.Look(second.parent_path() / first.filename()).m_path, second);
    // The old log, written once more before the player left it, is older.
    fs::last_write_time(first, fs::last_write_time(second) - 1s);
    const std::uintmax_t nFirstLeft = fs::file_size(first);
    EXPECT_EQ(watch.Look(second).m_path, fs::path());
    // It takes over again once the game writes it after the new one went quiet,
    // from where it stood when the follow moved away from it.
    fs::last_write_time(second, fs::file_time_type::clock::now() - 1h);
    AppendTo(first, Loot("A", "Cap"));
    const SNewerLog back = watch.Look(second);
    EXPECT_EQ(back.m_path, first);
    EXPECT_EQ(back.m_nFrom, nFirstLeft);
}

// Where the log that takes over is read from: every line the game wrote to it
// since the follow of the current log began, however many looks ago it grew.
TEST(NewerLogWatch, TheLogThatTakesOverIsReadFromItsLengthWhenTheFollowBegan) {
    const std::string kBefore = Loot("B", "Before");
    struct SCase {
        const char* name;
        const wchar_t* pszOther;
        bool bSeenEarlier; // a look saw it grow while the followed log was still written
        std::uint64_t nFrom;
    };
    const SCase cases[] = {
        {"a log that grew", L"eqlog_B_srv.txt", false, kBefore.size()},
        {"a log that grew, seen at an earlier look", L"eqlog_B_srv.txt", true, kBefore.size()},
        {"a log made after the follow began", L"eqlog_C_srv.txt", false, 0},
        {"a log made after the follow began, seen at an earlier look", L"eqlog_C_srv.txt", true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CTempFolder logs;
        const fs::path followed = logs.File(L"eqlog_A_srv.txt", 2h);
        logs.File(L"eqlog_B_srv.txt", 1h, kBefore);
        CNewerLogWatch watch(followed, 0s);
        const fs::path other = logs.Path() / c.pszOther;
        AppendTo(other, Loot("B", "Written"));
        if (c.bSeenEarlier) {
            AppendTo(followed, Loot("A", "Still here"));
            ASSERT_EQ(watch.Look(followed).m_path, fs::path());
            AppendTo(other, Loot("B", "Again"));
        }
        fs::last_write_time(followed, fs::file_time_type::clock::now() - 1min);
        const SNewerLog newer = watch.Look(followed);
        ASSERT_EQ(newer.m_path, other);
        EXPECT_EQ(newer.m_nFrom, c.nFrom);
    }
}

// A sink that acts on the folder between two looks of the follow, on the
// scanning thread, so that the scan and the test never run at once.
class CSwitchingSink : public CRecordingSink {
public:
    std::function<void(int nWait)> m_onWait;
    std::vector<fs::path> m_switches;

    void OnLogSwitched(const fs::path& logPath) override {
        m_calls.push_back("switched " + logPath.filename().string());
        m_switches.push_back(logPath);
    }
    void WaitForLogChange() override {
        m_onWait(m_nWaits++);
        CRecordingSink::WaitForLogChange();
    }

private:
    int m_nWaits = 0;
};

TEST(FollowNewestLog, ReportsTheOpenSetThenReadsTheNewLogFromWhereItStood) {
    const CTempFolder logs;
    const fs::path first = logs.File(L"eqlog_A_srv.txt", 2h, kRoll + Loot("A", "Cap"));
    const fs::path second = logs.File(L"eqlog_B_srv.txt", 1h, Loot("B", "Before"));
    CSwitchingSink sink;
    sink.m_request.m_logPath = first;
    sink.m_request.m_bFollow = true;
    sink.m_request.m_bFollowNewest = true;
    int nWaitsAfterSwitch = 0;
    sink.m_onWait = [&](int nWait) {
        if (nWait == 0) {
            // A's last line, some time before B comes into the game.
            AppendTo(first, Loot("A", "Last"));
            fs::last_write_time(first, fs::file_time_type::clock::now() - 1min);
            AppendTo(second, Loot("B", "Written"));
        } else if (!sink.m_switches.empty() && nWaitsAfterSwitch++ == 0) {
            AppendTo(first, Loot("A", "Left Behind"));
            AppendTo(second, Loot("B", "After"));
        } else if (nWaitsAfterSwitch > 0 || nWait > 100) {
            sink.m_bCancel = 1; // also when no switch came in ten seconds
        }
    };
    sink.Scan();
    ASSERT_EQ(sink.m_switches, std::vector<fs::path>{second});
    const std::vector<std::string> tail(
        std::find(sink.m_calls.begin(), sink.m_calls.end(), "append looted Cap - A"),
        sink.m_calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "append looted Cap - A", "progress 100", "caught up",
                        // the set still open once the log so far is read
                        "open ", "open [T1] (open)", "open 1) Zudada rolled 64 (1 - 100).",
                        "append looted Last - A", "append random ", "append random [T1]",
                        "append random 1) Zudada rolled 64 (1 - 100).", "switched eqlog_B_srv.txt",
                        // the line that made B the newest
                        "append looted Written - B", "append looted After - B"}))
        << testing::PrintToString(sink.m_calls);
}

// The lines that made another log the newest, whatever they are, are read once
// the follow has moved to it; the followed log's lines after the move are not.
TEST(FollowNewestLog, NoLineThatMadeALogTheNewestIsLost) {
    const std::vector<std::string> kRollBlock = {"append random ", "append random [T1]",
                                                 "append random 1) Zudada rolled 64 (1 - 100)."};
    struct SCase {
        const char* name;
        const wchar_t* pszNewer;
        std::string strSwitching;       // what the game writes to it before the follow moves
        std::vector<std::string> after; // the reports after the move, in order
    };
    const auto with = [](std::vector<std::string> first, const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    const SCase cases[] = {
        {"a roll", L"eqlog_B_srv.txt", kRoll, with({"append looted After - B"}, kRollBlock)},
        {"a loot line",
         L"eqlog_B_srv.txt",
         Loot("B", "Written"),
         {"append looted Written - B", "append looted After - B"}},
        {"several lines", L"eqlog_B_srv.txt", Loot("B", "One") + kRoll + Loot("B", "Two"),
         with({"append looted One - B", "append looted Two - B", "append looted After - B"},
              kRollBlock)},
        {"a log made after the follow began",
         L"eqlog_C_srv.txt",
         Loot("C", "Made"),
         {"append looted Made - C", "append looted After - B"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CTempFolder logs;
        const fs::path first = logs.File(L"eqlog_A_srv.txt", 2h, Loot("A", "Cap"));
        logs.File(L"eqlog_B_srv.txt", 1h, Loot("B", "Before"));
        const fs::path newer = logs.Path() / c.pszNewer;
        CSwitchingSink sink;
        sink.m_request.m_logPath = first;
        sink.m_request.m_bFollow = true;
        sink.m_request.m_bFollowNewest = true;
        sink.m_onWait = [&](int nWait) {
            if (nWait == 0) {
                fs::last_write_time(first, fs::file_time_type::clock::now() - 1min);
                AppendTo(newer, c.strSwitching);
            } else if (sink.m_switches.size() == 1) {
                AppendTo(first, Loot("A", "Left Behind"));
                AppendTo(newer, Loot("B", "After"));
                sink.m_switches.push_back({}); // once
            } else if (sink.m_switches.size() > 1 || nWait > 100) {
                sink.m_bCancel = 1; // also when no switch came in ten seconds
            }
        };
        sink.Scan();
        ASSERT_FALSE(sink.m_switches.empty());
        EXPECT_EQ(sink.m_switches.front(), newer);
        std::vector<std::string> after;
        const auto switched = std::find(sink.m_calls.begin(), sink.m_calls.end(),
                                        "switched " + newer.filename().string());
        std::copy_if(switched, sink.m_calls.end(), std::back_inserter(after),
                     [](const std::string& call) { return call.starts_with("append"); });
        EXPECT_EQ(after, c.after) << testing::PrintToString(sink.m_calls);
    }
}

} // namespace
