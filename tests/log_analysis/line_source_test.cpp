// Lines cut from bytes as the game appends them: a line is handed on only when
// its LF has come, by the same rules as the reader's, whatever the pieces.
#include "night/night.h"
#include "reading/byte_reader.h"
#include "reading/line_source.h"
#include "reading/log_file.h"
#include "recognition/recognizer.h"
#include "recording_sink.h"
#include "temp_file.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Loot is appended as it is read and a roll set only once it closes, so both loot entries come
// first. The set opens with an empty line, then its stamp, then the rolls from highest to lowest.
const std::vector<std::string> kWorkedExampleCalls = {
    "append looted Bone Chips - Riviro",
    "append looted Bone Chips - You",
    "append random ",
    "append random [Mon Feb 16 21:34:50 2009]",
    "append random 1) Riviro rolled 91 (1 - 100).",
    "append random 2) Zudada rolled 64 (1 - 100).",
};

// Returns the line without a line end, so each test decides when, and in which piece, the line is
// finished.
std::string Loot(const std::string& looter, const std::string& item) {
    return "[T] --" + looter + " has looted a " + item + ".--";
}

SScanRequest Request(const SReportOptions& options) {
    SScanRequest request;
    request.m_reports = options;
    return request;
}

// A log that the game appends to piece by piece, read after each piece.
struct SFeeding {
    explicit SFeeding(const SReportOptions& options = {}) : m_options(options) {
        EXPECT_FALSE(m_file.Open(m_log.Path()));
    }

    // Reads on from where the last read ended; returns the bytes read.
    std::uint64_t ReadAvailable() {
        std::uint64_t bytesRead = 0;
        // A false result means no error. The count includes bytes of a line still held back, so
        // the next read never sees them again and the source itself must keep the unfinished part.
        EXPECT_FALSE(m_source.ReadAvailable(m_bytes, 0, m_nPosition, bytesRead));
        m_nPosition += bytesRead;
        return bytesRead;
    }

    // Every appended byte must be read at once, even if no line is handed on yet. An empty piece
    // is allowed and must read 0 bytes.
    void Feed(std::string_view bytes) {
        m_log.Append(bytes);
        EXPECT_EQ(ReadAvailable(), bytes.size());
    }

    CTempFile m_log;
    CLogFile m_file;
    CByteReader m_bytes{m_file};
    CRecordingSink m_sink;
    // Declared before m_night and m_recognizer because members are initialized in declaration
    // order and both are built from it.
    SReportOptions m_options;
    CNight m_night{m_sink, Request(m_options)};
    CRecognizer m_recognizer{m_night, m_options, false};
    CLineSource m_source{m_sink, m_recognizer, m_sink.m_bCancel};
    // Counts on over EndOfFile too: the "next file" in these tests is simply later bytes of the
    // same temporary log.
    std::uint64_t m_nPosition = 0;
};

TEST(LineSource, AnySplitGivesTheWholeLogsReports) {
    // Both ends are included, so the first or the second piece is empty once. Each split needs a
    // fresh SFeeding, since the night and the recognizer carry state from line to line.
    for (std::size_t split = 0; split <= kWorkedExample.size(); ++split) {
        SFeeding feeding;
        feeding.Feed(std::string_view(kWorkedExample).substr(0, split));
        feeding.Feed(std::string_view(kWorkedExample).substr(split));
        EXPECT_EQ(feeding.m_sink.m_calls, kWorkedExampleCalls) << "split at " << split;
    }
    SFeeding byteByByte;
    for (const char c : kWorkedExample) {
        byteByByte.Feed(std::string_view(&c, 1));
    }
    EXPECT_EQ(byteByByte.m_sink.m_calls, kWorkedExampleCalls);
}

TEST(LineSource, CurrentFormsTellLinesPassedOverAndTheLogsStartAtAnySplit) {
    // A byte-order mark before the first roll; a result whose announcement is
    // parted from it by chat, which the block search passes over, is none.
    const std::string log =
        "\xEF\xBB\xBF[T1] **A Magic Die is rolled by Zudada.\r\n"
        "[T1] **It could have been any number from 1 to 100, but this time it turned up a 64.\r\n"
        "[T2] **A Magic Die is rolled by Riviro.\r\n"
        "[T2] Bob says, 'go'\r\n"
        "[T2] **It could have been any number from 1 to 100, but this time it turned up a 99.\r\n"
        "[T3] ---------------------------\r\n";
    // Only Zudada's 64 counts; Riviro's 99 has lost its announcement to the chat line. The dashes
    // at [T3] close the set, yet its stamp is [T1], from the roll.
    const std::vector<std::string> calls = {"append random ", "append random [T1]",
                                            "append random 1) Zudada rolled 64 (1 - 100)."};
    SReportOptions options;
    options.m_bCurrentForms = true;
    for (std::size_t split = 0; split <= log.size(); ++split) {
        SFeeding feeding(options);
        feeding.Feed(std::string_view(log).substr(0, split));
        feeding.Feed(std::string_view(log).substr(split));
        EXPECT_EQ(feeding.m_sink.m_calls, calls) << "split at " << split;
    }
}

struct SPiecesCase {
    const char* name;
    std::vector<std::string> pieces;
    // Runs parallel to pieces, one entry for each. The text is the whole pane so far, not what the
    // piece added.
    std::vector<std::string> paneAfterEach; // the loot pane after each piece
};

TEST(LineSource, LineIsHandedOnOnlyWhenItsLineFeedHasCome) {
    // The pane ends its entries with CR LF even where the log has a bare LF. A CR right before the
    // LF is dropped from the line, while one inside the item's name is kept.
    const SPiecesCase cases[] = {
        {"CR LF in the next piece", {Loot("A", "Cap"), "\r\n"}, {"", "Cap - A\r\n"}},
        {"CR and LF in two pieces", {Loot("A", "Cap") + "\r", "\n"}, {"", "Cap - A\r\n"}},
        {"split inside the marker", {"[T] --A has loo", "ted a Cap.--\n"}, {"", "Cap - A\r\n"}},
        {"lone CR stays in the line", {Loot("A", "C\rap") + "\n"}, {"C\rap - A\r\n"}},
        {"two lines, the second unfinished",
         {Loot("A", "Cap") + "\n" + Loot("B", "Hat"), "\n"},
         {"Cap - A\r\n", "Cap - A\r\nHat - B\r\n"}},
    };
    for (const SPiecesCase& c : cases) {
        SFeeding feeding;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            feeding.Feed(c.pieces[i]);
            EXPECT_EQ(feeding.m_sink.m_strLootPane, c.paneAfterEach[i])
                << c.name << ", piece " << i;
        }
    }
}

TEST(LineSource, EndOfFileHandsOnTheUnfinishedLineAndTheStateCarriesOn) {
    SFeeding feeding;
    feeding.Feed(
        "[T1] **A Magic Die is rolled by Zudada.\n"
        "[T1] **It could have been any number from 1 to 100, but this time it turned up a 64.\n" +
        Loot("A", "Cap"));
    // The loot line has been read in full but has no LF, so it is still held.
    EXPECT_EQ(feeding.m_sink.m_strLootPane, "");
    feeding.m_source.EndOfFile();
    feeding.m_source.EndOfFile(); // nothing held: nothing more
    EXPECT_EQ(feeding.m_sink.m_strLootPane, "Cap - A\r\n");

    feeding.Feed("[T2] ----------------\n"); // the new file closes the old file's set
    // The roll from before EndOfFile is still there: ending a file hands on the held line but
    // leaves the roll set open. The stamp is the roll's [T1], not the closing line's [T2].
    EXPECT_EQ(feeding.m_sink.m_strRollPane, "\r\n[T1]\r\n1) Zudada rolled 64 (1 - 100).\r\n");
}

TEST(LineSource, CtrlZEndsTheFileUntilTheNextOne) {
    SFeeding feeding;
    // The Ctrl-Z finishes A's line without an LF, so Cap is reported, while B's complete line
    // behind it is not.
    const std::string ended = Loot("A", "Cap") + "\x1a" + Loot("B", "Hat") + "\n";
    feeding.m_log.Append(ended);
    // Bytes behind the Ctrl-Z count as read, which puts the next read at the start of C's line.
    EXPECT_EQ(feeding.ReadAvailable(), ended.size()) << "the read that met the Ctrl-Z";
    feeding.Feed(Loot("C", "Ring") + "\n"); // read, but not looked at
    EXPECT_EQ(feeding.m_sink.m_strLootPane, "Cap - A\r\n");

    // Lifts the stop that the Ctrl-Z set; otherwise D's line would be passed over as C's was. C's
    // line stays lost, since the position is already past it.
    feeding.m_source.EndOfFile();
    feeding.Feed(Loot("D", "Boots") + "\n");
    EXPECT_EQ(feeding.m_sink.m_strLootPane, "Cap - A\r\nBoots - D\r\n");
}

} // namespace
