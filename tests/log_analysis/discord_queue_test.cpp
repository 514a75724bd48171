// The awards as Discord webhook messages: the compact row, the packing into
// messages within Discord's limit, and the queue that posts each row once,
// again on a change of status, and keeps what Discord did not take.
#include "writers/discord_messages.h"
#include "writers/discord_queue.h"

#include "sample_awards.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The id's last digit becomes the last digit of the seconds, which keeps the stamp's width: id 2
// reads 21:10:02 and so does id 12, so only the id tells such awards apart.
SAward Cloak(std::int32_t nId) {
    return LootedCloak(nId, "[Fri Mar 20 21:10:0" + std::to_string(nId % 10) + " 2026]");
}

TEST(DiscordMessages, RowIsTimeItemWinnerRollStatus) {
    SAward tie = Cloak(2);
    tie.m_strItem.clear();
    tie.m_winners = {"Morwen", "Quillan"};
    tie.m_status = EAwardStatus::Tie;
    SAward longItem = Cloak(3);
    // Ninety characters are more than a cell holds. The expected cell keeps kDiscordMostCellWidth
    // - 3 of them and adds three dots, so it is exactly the greatest width.
    longItem.m_strItem = std::string(90, 'x');
    longItem.m_status = EAwardStatus::LootedByOther;
    const struct {
        SAward award;
        std::string row;
    } cases[] = {
        {Cloak(1), "21:10:01 | Cloak of Flames | Elyssa | 301 | looted"},
        {tie, "21:10:02 | (no item) | Morwen, Quillan | 301 | tie"},
        {longItem, "21:10:03 | " + std::string(kDiscordMostCellWidth - 3, 'x') +
                       "... | Elyssa | 301 | looted_by_other"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DiscordRow(c.award), c.row);
    }
}

TEST(DiscordMessages, RowsPackInOrderIntoWholeMessagesWithinTheLimit) {
    std::vector<std::string> rows;
    for (int k = 0; k < 300; ++k) {
        // Lengths run from no 'y' to 49 and start over, so rows of many sizes meet the end of a
        // message. The number keeps each row different, which lets the comparison below catch a
        // lost, doubled or swapped row.
        rows.push_back("row " + std::to_string(k) + " " + std::string(k % 50, 'y'));
    }
    rows.push_back(std::string(3000, 'z')); // no row of ours is so long
    const std::vector<SDiscordMessage> messages = PackedDiscordMessages(rows);
    ASSERT_GT(messages.size(), 2u);
    std::vector<std::string> unpacked;
    for (const SDiscordMessage& message : messages) {
        const std::string& text = message.m_strText;
        EXPECT_LE(text.size(), kDiscordMostChars);
        ASSERT_TRUE(text.starts_with("```\n") && text.ends_with("\n```")) << text;
        std::size_t nRows = 0;
        // Walks the rows between the fences: 4 skips the opening fence with its line feed, and the
        // last 3 characters are the closing one. In a text of 10 characters holding the row "ab",
        // the row starts at 4, its line feed is at 6, and start becomes 7 = 10 - 3, which ends the
        // loop.
        for (std::size_t start = 4; start < text.size() - 3; ++nRows) {
            const std::size_t end = text.find('\n', start);
            unpacked.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_EQ(nRows, message.m_nRows);
    }
    ASSERT_EQ(unpacked.size(), rows.size());
    // The row too long for a message alone is cut to fit.
    EXPECT_TRUE(rows.back().starts_with(unpacked.back()));
    EXPECT_EQ(messages.back().m_strText.size(), kDiscordMostChars);
    // The cut row can't equal its original, so both leave before the exact comparison of the rest.
    unpacked.pop_back();
    rows.pop_back();
    EXPECT_EQ(unpacked, rows);
    // Nearly full: the next row would not have fitted.
    EXPECT_GT(messages[0].m_strText.size() + rows[messages[0].m_nRows].size() + 1,
              kDiscordMostChars);
    // No rows give no message at all, not a pair of fences with nothing between them.
    EXPECT_TRUE(PackedDiscordMessages({}).empty());
}

TEST(DiscordMessages, BodyIsTheWebhooksJsonWithTheTextEscaped) {
    // The byte EB, an e with diaeresis in the Western code page, must leave as the UTF-8 pair C3
    // AB. That pair stands in an ordinary literal between two raw ones, because a raw literal
    // would keep the escapes as plain text.
    EXPECT_EQ(DiscordWebhookBody("```\nZ\xEBlda \"x\\y\"\n```"), R"({"content":"```\nZ)"
                                                                 "\xC3\xAB"
                                                                 R"(lda \"x\\y\"\n```"})");
}

// Answers each post from a script (taken, or not with "HTTP 500"), then
// takes every later one; keeps the bodies it took.
class CScriptedPoster final : public CDiscordPoster {
public:
    explicit CScriptedPoster(std::vector<bool> answers) : m_answers(std::move(answers)) {}
    SDiscordAnswer Post(const std::string& body) override {
        // The size is tested first, so a post past the script's end never indexes it. With {true,
        // false}, post 0 is taken, post 1 refused, and post 2 and later ones taken; an empty
        // script takes everything.
        const bool bTaken = m_nPosts >= m_answers.size() || m_answers[m_nPosts];
        ++m_nPosts;
        if (!bTaken) {
            return {false, "HTTP 500"};
        }
        m_taken.push_back(body);
        return {true, {}};
    }
    // How many of the bodies taken hold row.
    std::size_t TimesTaken(const std::string& row) const {
        // Counts occurrences rather than bodies, so a row written twice into one message gives 2.
        // The bodies are JSON, so a row is found only if escaping leaves it unchanged: no quotes,
        // backslashes or bytes beyond ASCII.
        std::size_t n = 0;
        for (const std::string& body : m_taken) {
            for (std::size_t at = body.find(row); at != std::string::npos;
                 at = body.find(row, at + 1)) {
                ++n;
            }
        }
        return n;
    }
    std::vector<std::string> m_taken;

private:
    std::vector<bool> m_answers;
    std::size_t m_nPosts = 0;
};

// Enough awards for several messages, each row unique.
std::vector<SAward> LongNight() {
    std::vector<SAward> night;
    for (std::int32_t id = 1; id <= 80; ++id) {
        SAward award = Cloak(id);
        // The 'q' straight after the number keeps "Item 1" from being found inside "Item 10", and
        // the padding makes the night long enough for more than two messages.
        award.m_strItem = "Item " + std::to_string(id) + std::string(25, 'q');
        night.push_back(award);
    }
    return night;
}

TEST(DiscordQueue, AFailedMessageAndAllAfterItWaitForTheNextPost) {
    const struct {
        const char* pszName;
        std::vector<bool> answers;
        // Messages taken by the first PostQueued; 99 is more than there are and stands for all of
        // them.
        std::size_t nSentFirst;
    } cases[] = {
        {"all taken", {}, 99},
        {"first refused", {false}, 0},
        {"second refused", {true, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<SAward> night = LongNight();
        CDiscordQueue queue;
        for (const SAward& award : night) {
            EXPECT_TRUE(queue.Offer(award));
        }
        // One poster serves both rounds, so its script runs on: a refusal used up in the first
        // round leaves the second with answers that take everything.
        CScriptedPoster poster(c.answers);
        const SDiscordPostResult first = PostQueued(queue, poster);
        // With more than two messages, a refusal of the first or second leaves others behind it,
        // and an nSentFirst of 0 or 1 can't be mistaken for all taken.
        ASSERT_GT(first.m_nBodies, 2u);
        const bool bAllTaken = c.nSentFirst > first.m_nBodies;
        EXPECT_EQ(first.m_nSent, bAllTaken ? first.m_nBodies : c.nSentFirst);
        EXPECT_EQ(first.m_strWhy, bAllTaken ? "" : "HTTP 500");
        EXPECT_EQ(queue.IsEmpty(), bAllTaken);

        SAward late = Cloak(81); // closes before the next post
        EXPECT_TRUE(queue.Offer(late));
        const SDiscordPostResult second = PostQueued(queue, poster);
        EXPECT_EQ(second.m_nSent, second.m_nBodies);
        EXPECT_TRUE(queue.IsEmpty());
        EXPECT_TRUE(PostQueued(queue, poster).m_nBodies == 0);

        // Every row once, in the night's order, the late one last.
        std::string taken;
        for (const std::string& body : poster.m_taken) {
            EXPECT_TRUE(body.starts_with(R"({"content":"```\n)")) << body;
            taken += body;
        }
        std::size_t at = 0;
        for (const SAward& award : night) {
            const std::string row = DiscordRow(award);
            EXPECT_EQ(poster.TimesTaken(row), 1u) << row;
            const std::size_t found = taken.find(row);
            // A row that is missing would give npos and pass here; the count of exactly one above
            // rules that out.
            EXPECT_GE(found, at) << row;
            at = found;
        }
        EXPECT_EQ(poster.TimesTaken(DiscordRow(late)), 1u);
        EXPECT_GT(taken.find(DiscordRow(late)), at);
    }
}

TEST(DiscordQueue, AnAwardIsQueuedAgainOnlyWhenItsStatusChanges) {
    CDiscordQueue queue;
    SAward award = Cloak(1);
    award.m_status = EAwardStatus::NotLooted;
    award.m_strLootedBy.clear();
    EXPECT_TRUE(queue.Offer(award));
    // The same id with the same status is turned down while its row still waits, not just after it
    // was posted.
    EXPECT_FALSE(queue.Offer(award));
    award.m_strItem = "Cloak of Flame"; // a correction, the status as it was
    EXPECT_FALSE(queue.Offer(award));
    CScriptedPoster poster({});
    PostQueued(queue, poster);
    EXPECT_FALSE(queue.Offer(award)); // Discord has it as it stands
    award.m_status = EAwardStatus::Looted;
    EXPECT_TRUE(queue.Offer(award));
    EXPECT_TRUE(queue.Offer(Cloak(2))); // another id
    EXPECT_EQ(queue.RowCount(), 2u);
    PostQueued(queue, poster);
    // One body from each PostQueued: the second holds both the changed award and award 2. The
    // assertion also guards the two indexes below.
    ASSERT_EQ(poster.m_taken.size(), 2u);
    EXPECT_NE(poster.m_taken[0].find("| not_looted"), std::string::npos);
    // The leading bar matters, since "not_looted" ends in "looted" too. The doubled backslash
    // matches the line feed as JSON writes it.
    EXPECT_NE(poster.m_taken[1].find("| looted\\n"), std::string::npos);
    // Another scan's award 1 is another award; an unsent row stays queued.
    EXPECT_TRUE(queue.Offer(Cloak(3)));
    // Drops what is known of each award's status but not the waiting rows: award 1 is accepted
    // again with its status unchanged, and with the row of award 3 that makes two.
    queue.ForgetAwards();
    EXPECT_TRUE(queue.Offer(award));
    EXPECT_EQ(queue.RowCount(), 2u);
}

TEST(DiscordQueue, RowsOfferedWhileABatchIsOutWaitBehindIt) {
    CDiscordQueue queue;
    queue.Offer(Cloak(1));
    const SDiscordBatch batch = queue.Batch();
    queue.Offer(Cloak(2)); // the batch is being posted on another thread
    // Settling one message as sent removes just the rows that batch held. Award 2 came after
    // Batch() was taken, so it must stay; clearing the whole queue here would lose it.
    queue.Settle(batch, 1);
    ASSERT_EQ(queue.RowCount(), 1u);
    EXPECT_NE(queue.Batch().m_bodies.at(0).find(DiscordRow(Cloak(2))), std::string::npos);
}

TEST(DiscordQueue, ARestoredQueueGoesOnWhereTheSavedOneStopped) {
    const std::vector<SAward> night = LongNight();
    CDiscordQueue first;
    for (const SAward& award : night) {
        first.Offer(award);
    }
    SAward tie = Cloak(81);
    tie.m_strItem = "Gem \xe9\x81 of Ages"; // a code page byte and an undefined one
    tie.m_status = EAwardStatus::Tie;
    first.Offer(tie);
    // The first message is taken and the second refused, so the saved state holds both kinds of
    // award: those already posted and those with a row still waiting.
    CScriptedPoster refusesSecond({true, false});
    const SDiscordPostResult sent = PostQueued(first, refusesSecond);
    ASSERT_EQ(sent.m_nSent, 1u);
    const std::size_t nUnsent = first.RowCount();

    CDiscordQueue next;
    std::size_t nDamagedLine = 0;
    ASSERT_TRUE(next.Restore(first.SavedLines(), nDamagedLine));
    EXPECT_EQ(next.SavedLines(), first.SavedLines());
    EXPECT_EQ(next.RowCount(), nUnsent);
    EXPECT_EQ(next.Batch().m_bodies, first.Batch().m_bodies); // the rows' bytes as they were
    for (const SAward& award : night) {
        // Restore must bring back the statuses of posted awards as well as the waiting rows, or a
        // restart would post the first message's awards again.
        EXPECT_FALSE(next.Offer(award)) << award.m_nId; // posted or waiting
    }
    tie.m_status = EAwardStatus::Looted; // the tie rolled off since
    EXPECT_TRUE(next.Offer(tie));
    CScriptedPoster poster({});
    PostQueued(next, poster);
    for (const SAward& award : night) {
        // The two posters stand for the time before and after the restart, so each row must turn
        // up once in their sum.
        EXPECT_EQ(
            refusesSecond.TimesTaken(DiscordRow(award)) + poster.TimesTaken(DiscordRow(award)), 1u)
            << award.m_nId;
    }
    EXPECT_TRUE(next.IsEmpty());
    ASSERT_FALSE(poster.m_taken.empty());
    const std::string& last = poster.m_taken.back(); // the tie as it was, then as it is
    // Searched from "Ages" on, because the two odd bytes before it do not stand in the JSON as
    // they do in the row.
    EXPECT_NE(last.find("Ages | Elyssa | 301 | tie\\n"), std::string::npos) << last;
    EXPECT_TRUE(last.ends_with("Ages | Elyssa | 301 | looted\\n```\"}")) << last;
}

TEST(DiscordQueue, DamagedSavedLinesAreNamedAndChangeNothing) {
    const std::string good = "{\"award\":1,\"status\":\"looted\"}\n";
    const struct {
        const char* pszName;
        std::string text;
        std::size_t nLine;
    } cases[] = {
        {"not JSON", good + "{\"award\":2,\n", 2},
        {"a status of none", "{\"award\":2,\"status\":\"gone\"}\n", 1},
        {"no id", good + "{\"award\":2,\"status\":\"tie\"}\n{\"status\":\"tie\"}\n", 3},
        {"an id out of range", "{\"award\":4294967296,\"status\":\"tie\"}\n", 1},
        {"an id twice", good + good, 2},
        {"a row not text", good + "{\"unsent\":5}\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CDiscordQueue queue;
        // A waiting row gives the queue something to lose, so a Restore that applied the lines
        // before the damaged one, or cleared the queue first, would show in SavedLines.
        queue.Offer(Cloak(7));
        const std::string before = queue.SavedLines();
        std::size_t nDamagedLine = 0;
        EXPECT_FALSE(queue.Restore(c.text, nDamagedLine));
        EXPECT_EQ(nDamagedLine, c.nLine);
        EXPECT_EQ(queue.SavedLines(), before);
    }
}

} // namespace
