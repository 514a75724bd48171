// The line buffer hands on runs of whole lines where they lie in the bytes
// read, copies only the line a block leaves unfinished, and counts the bare
// line feeds of each run: whatever the pieces, the runs put together are the
// file's whole lines, cut where the LFs and the first Ctrl-Z are.
#include "reading/line_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct STaken {
    std::vector<std::string> runs; // each run's bytes, then "/N" bare LFs
    std::string unfinished;
    bool bFileEndMet = false;
};

STaken TakeAll(const std::vector<std::string>& pieces) {
    CLineBuffer buffer;
    STaken taken;
    std::string file; // every piece so far: where each run says it lies
    for (const std::string& piece : pieces) {
        bool bFileEndMet = false;
        const std::uint64_t offset = file.size();
        file += piece;
        EXPECT_FALSE(buffer.Take(piece, offset, bFileEndMet, [&](const SLineRun& run) {
            const std::string bytes(run.m_pBegin, run.m_pEnd);
            EXPECT_EQ(file.substr(run.m_nOffset, bytes.size()), bytes) << "the run's offset";
            taken.runs.push_back(bytes + "/" + std::to_string(run.m_nBareLineFeeds));
            return true;
        }));
        taken.bFileEndMet = taken.bFileEndMet || bFileEndMet;
    }
    const SLineRun held = buffer.UnfinishedLine();
    taken.unfinished.assign(held.m_pBegin, held.m_pEnd);
    return taken;
}

struct SCase {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::string> runs;
    std::string unfinished;
    bool bFileEndMet;
};

TEST(LineBuffer, RunsAreTheWholeLinesWhereverThePiecesEnd) {
    const SCase cases[] = {
        {"whole lines in one piece", {"a\r\nb\n"}, {"a\r\nb\n/1"}, "", false},
        {"unfinished line held", {"a\nb"}, {"a\n/1"}, "b", false},
        {"held line completed, then lines in place",
         {"a\nb", "c\nd\ne"},
         {"a\n/1", "bc\n/1", "d\n/1"},
         "e",
         false},
        {"CR held, LF in the next piece", {"a\r", "\nb\n"}, {"a\r\n/0", "b\n/1"}, "", false},
        {"piece without LF grows the held line", {"a", "b", "c\n"}, {"abc\n/1"}, "", false},
        {"Ctrl-Z ends the held line",
         {"ab", "c\x1a"
                "d\n"},
         {"abc/0"},
         "",
         true},
        {"Ctrl-Z right after a held line", {"ab", "\x1a"}, {"ab/0"}, "", true},
        {"Ctrl-Z after whole lines", {"a\nb\x1a"}, {"a\nb/1"}, "", true},
        {"after the Ctrl-Z nothing counts", {"a\x1a", "b\n", "c"}, {"a/0"}, "", true},
    };
    for (const SCase& c : cases) {
        const STaken taken = TakeAll(c.pieces);
        EXPECT_EQ(taken.runs, c.runs) << c.name;
        EXPECT_EQ(taken.unfinished, c.unfinished) << c.name;
        EXPECT_EQ(taken.bFileEndMet, c.bFileEndMet) << c.name;
    }
}

TEST(LineBuffer, StoppedRunKeepsNothingAndNewFileStartsClean) {
    CLineBuffer buffer;
    bool bFileEndMet = false;
    int calls = 0;
    EXPECT_FALSE(buffer.Take("a", 0, bFileEndMet, [](const SLineRun&) { return true; }));
    // The handler stops at the held line's run: the run after it is not handed on.
    EXPECT_FALSE(buffer.Take("b\nc\nd", 1, bFileEndMet, [&calls](const SLineRun&) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
    buffer.StartNewFile();
    EXPECT_TRUE(buffer.UnfinishedLine().Empty());
    std::string run;
    EXPECT_FALSE(buffer.Take("x\ny", 0, bFileEndMet, [&run](const SLineRun& r) {
        run.assign(r.m_pBegin, r.m_pEnd);
        return true;
    }));
    EXPECT_FALSE(bFileEndMet);
    EXPECT_EQ(run, "x\n");
}

} // namespace
