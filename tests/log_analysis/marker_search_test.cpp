// The block searches against byte-by-byte references, on random buffers dense
// in marker texts, their pieces and their key bytes, at every alignment: on
// each instruction set this build and processor have, and as the scan calls
// them, for the classic line forms alone and with current servers', and with
// the chat openings that the awards' search notes on its way. All agree with
// the references, and so with each other.
#include "recognition/log_markers.h"
#include "recognition/marker_search.h"
#include "recognition/marker_search_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lm = log_markers;

namespace {

constexpr ELineForms kBothForms[] = {ELineForms::Classic, ELineForms::Current};

// The texts a search for forms looks for.
std::span<const std::string_view> TextsOf(ELineForms forms) {
    return std::span(lm::kSearchTexts)
        .first(forms == ELineForms::Classic ? lm::kClassicSearchTexts : lm::kSearchTexts.size());
}

const char* FirstMarkerOneByOne(const char* from, const char* end, ELineForms forms) {
    const std::string_view text(from, static_cast<std::size_t>(end - from));
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (std::string_view marker : TextsOf(forms)) {
            if (text.substr(i).starts_with(marker)) {
                return from + i;
            }
        }
    }
    return end;
}

SFileEndAndBareLineFeeds ReadBytesOneByOne(const char* begin, const char* end,
                                           bool bAfterCarriageReturn) {
    std::uint64_t count = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p == '\x1a') {
            return {p, count};
        }
        count += *p == '\n' && (p == begin ? !bAfterCarriageReturn : p[-1] != '\r');
    }
    return {end, count};
}

// Marker texts, near misses and key bytes; and every search text of the list,
// whole and one byte short at either end.
std::vector<std::string_view> BufferPieces() {
    const std::array<std::string_view, 16> pieces = {lm::kSeparator,
                                                     lm::kDieAnnouncement,
                                                     lm::kRollResult,
                                                     lm::kLoot,
                                                     lm::kLootSearch,
                                                     "---------------",
                                                     "**A Magic Die is rolled",
                                                     "**It could",
                                                     " lootd a ",
                                                     " looted",
                                                     "looted ",
                                                     "oo",
                                                     "*",
                                                     "-",
                                                     "\r\n",
                                                     "\n"};
    std::vector<std::string_view> all(pieces.begin(), pieces.end());
    for (const std::string_view text : lm::kSearchTexts) {
        all.insert(all.end(), {text, text.substr(1), text.substr(0, text.size() - 1)});
    }
    return all;
}

// Ctrl-Z only when asked: the marker search never sees one.
std::string RandomBuffer(std::mt19937& random, bool bWithEndOfFile = false) {
    static const std::vector<std::string_view> pieces = BufferPieces();
    std::string buffer;
    const std::size_t size = random() % 400;
    while (buffer.size() < size) {
        if (random() % 3 == 0) {
            buffer += pieces[random() % pieces.size()];
        } else if (bWithEndOfFile && random() % 200 == 0) {
            buffer += '\x1a';
        } else {
            buffer += "ab o\r\n"[random() % 6];
        }
    }
    return buffer;
}

struct SSearchPath {
    const char* name;
    std::function<const char*(const char*, const char*, ELineForms)> findMarker;
    std::function<SFileEndAndBareLineFeeds(const char*, const char*, bool)> scanReadBytes;
};

// Each path by name where it can run, and then the one the scan takes.
std::vector<SSearchPath> SearchPaths() {
    std::vector<SSearchPath> paths;
    const std::pair<ESearchPath, const char*> named[] = {{ESearchPath::Portable, "portable"},
                                                         {ESearchPath::Sse2, "SSE2"},
                                                         {ESearchPath::Avx2, "AVX2"}};
    for (const auto& [path, name] : named) {
        if (SearchPathAvailable(path)) {
            paths.push_back({name,
                             [path](const char* from, const char* end, ELineForms forms) {
                                 return FindMarkerOn(path, from, end, forms);
                             },
                             [path](const char* begin, const char* end, bool bAfterCr) {
                                 return ScanReadBytesOn(path, begin, end, bAfterCr);
                             }});
        }
    }
    paths.push_back({"as the scan calls them", FindMarker, ScanReadBytes});
    return paths;
}

TEST(MarkerSearch, FindsTheFirstMarkerAsAByteByByteSearchDoes) {
    for (const SSearchPath& path : SearchPaths()) {
        for (const ELineForms forms : kBothForms) {
            std::mt19937 random(20261214);
            for (int round = 0; round < 20'000; ++round) {
                const std::string buffer = RandomBuffer(random);
                const std::size_t from = buffer.empty() ? 0 : random() % (buffer.size() + 1);
                const std::size_t end = from + random() % (buffer.size() - from + 1);
                const char* begin = buffer.data();
                ASSERT_EQ(path.findMarker(begin + from, begin + end, forms) - begin,
                          FirstMarkerOneByOne(begin + from, begin + end, forms) - begin)
                    << path.name << ", forms " << static_cast<int>(forms) << ", round " << round
                    << " in [" << from << ", " << end << ") of \"" << buffer << '"';
            }
        }
    }
}

TEST(MarkerSearch, FindsEverySearchTextAtEveryPlaceOfABlock) {
    // At each place in a chunk, in whole chunks and in the bytes after the last,
    // with the text's last byte the block's last or not; and cut one byte short.
    // The classic search passes over the texts of current servers' forms alone.
    for (const SSearchPath& path : SearchPaths()) {
        for (const ELineForms forms : kBothForms) {
            for (std::size_t i = 0; i < lm::kSearchTexts.size(); ++i) {
                const std::string_view text = lm::kSearchTexts[i];
                const bool bLookedFor = i < TextsOf(forms).size();
                for (std::ptrdiff_t at = 0; at < 160; ++at) {
                    for (const std::ptrdiff_t after : {0, 100}) {
                        const std::string buffer =
                            std::string(static_cast<std::size_t>(at), 'x') + std::string(text) +
                            std::string(static_cast<std::size_t>(after), 'x');
                        const char* begin = buffer.data();
                        const char* end = begin + buffer.size();
                        const char* cut = end - after - 1;
                        ASSERT_EQ(path.findMarker(begin, end, forms), bLookedFor ? begin + at : end)
                            << path.name << ", forms " << static_cast<int>(forms) << ": \"" << text
                            << "\" at " << at << ", " << after << " bytes after";
                        ASSERT_EQ(path.findMarker(begin, cut, forms),
                                  FirstMarkerOneByOne(begin, cut, forms))
                            << path.name << ": \"" << text << "\" at " << at << " cut short";
                    }
                }
            }
        }
    }
}

struct SLootLineCase {
    std::string_view line;
    std::ptrdiff_t found; // where " looted " begins, or the line's length
};

TEST(MarkerSearch, FindsEveryLootFormByItsLootedText) {
    const SLootLineCase cases[] = {
        {"[T] --Kizant has looted a Lesser Engraved Velium Rune.--", 16},
        {"[T] --Vinkledoo has looted Blue Throne.--", 19}, // no article
        {"[T] --You have looted 2 Clockwork Gnome Spring from a corpse.--", 14},
        {"[T] --Kizant has looted an Ornate Chest.--", 16},
        // Chat that says " looted " is found too: recognition turns it down.
        {"[T] Bob says, 'Kizant looted it'", 21},
        {"[T] Bob says, 'Kizant has lootedBlue Throne'", 44},
        {"[T] Bob says, 'who lootd Blue Throne'", 37},
    };
    for (const SLootLineCase& c : cases) {
        // Alone, and behind a run of plain bytes that the chunked search covers.
        const std::string buffer = std::string(150, 'x') + std::string(c.line);
        const char* line = buffer.data() + 150;
        const char* end = buffer.data() + buffer.size();
        for (const ELineForms forms : kBothForms) {
            EXPECT_EQ(FindMarker(line, end, forms) - line, c.found) << c.line;
            EXPECT_EQ(FindMarker(buffer.data(), end, forms) - line, c.found) << c.line;
        }
    }
}

// Each path's search that notes chat, by name where it can run, and then the
// one the scan takes.
std::vector<
    std::pair<const char*, std::function<const char*(const char*, const char*, SChatOpenings&)>>>
NotingChatPaths() {
    std::vector<std::pair<const char*,
                          std::function<const char*(const char*, const char*, SChatOpenings&)>>>
        paths;
    const std::pair<ESearchPath, const char*> named[] = {{ESearchPath::Portable, "portable"},
                                                         {ESearchPath::Sse2, "SSE2"},
                                                         {ESearchPath::Avx2, "AVX2"}};
    for (const auto& [path, name] : named) {
        if (SearchPathAvailable(path)) {
            paths.emplace_back(name, [path](const char* from, const char* end, SChatOpenings& c) {
                return FindMarkerNotingChatOn(path, from, end, c);
            });
        }
    }
    paths.emplace_back("as the scan calls them", FindMarkerNotingChat);
    return paths;
}

TEST(MarkerSearch, NotesTheChatOpeningsBeforeTheFirstMarkerAsAByteByByteSearchDoes) {
    // Openings dense enough to fill the notes before a marker now and then.
    std::vector<std::string_view> pieces = BufferPieces();
    pieces.insert(pieces.end(), {lm::kChatOpening, lm::kChatOpening, "'", " ", "x '"});
    for (const auto& [name, findMarker] : NotingChatPaths()) {
        std::mt19937 random(20270103);
        for (int round = 0; round < 20'000; ++round) {
            std::string buffer;
            const std::size_t size = random() % 400;
            while (buffer.size() < size) {
                buffer += random() % 3 == 0 ? std::string(pieces[random() % pieces.size()])
                                            : std::string(1, "ab o\r\n"[random() % 6]);
            }
            const std::size_t from = buffer.empty() ? 0 : random() % (buffer.size() + 1);
            const char* begin = buffer.data();
            const char* end = begin + buffer.size();
            // The first marker, and the openings before it up to a full set
            // of notes, where the search stops just after the last.
            const char* marker = FirstMarkerOneByOne(begin + from, end, ELineForms::Current);
            std::vector<const char*> openings;
            const char* stop = marker;
            for (const char* p = begin + from; p + 1 < marker; ++p) {
                if (std::string_view(p, 2) == lm::kChatOpening) {
                    openings.push_back(p);
                    if (openings.size() == SChatOpenings::kMost) {
                        stop = p + 1;
                        break;
                    }
                }
            }
            SChatOpenings noted;
            noted.m_nCount = 3; // a search empties the notes first
            ASSERT_EQ(findMarker(begin + from, end, noted) - begin, stop - begin)
                << name << ", round " << round << " from " << from << " of \"" << buffer << '"';
            ASSERT_EQ(
                std::vector<const char*>(noted.m_at.begin(), noted.m_at.begin() + noted.m_nCount),
                openings)
                << name << ", round " << round << " from " << from << " of \"" << buffer << '"';
        }
    }
}

TEST(MarkerSearch, ASearchThatFillsItsNotesGoesOnFromWhereItStopped) {
    for (const auto& [name, findMarker] : NotingChatPaths()) {
        for (const std::size_t count : {31, 32, 33, 64, 70}) {
            std::string buffer;
            for (std::size_t k = 0; k < count; ++k) {
                buffer += "a 'b'\n";
            }
            buffer += lm::kSeparator;
            const char* end = buffer.data() + buffer.size();
            std::vector<const char*> openings;
            const char* found = buffer.data();
            SChatOpenings noted;
            do {
                found = findMarker(found, end, noted);
                openings.insert(openings.end(), noted.m_at.begin(),
                                noted.m_at.begin() + noted.m_nCount);
            } while (noted.Full());
            EXPECT_EQ(found - buffer.data(), static_cast<std::ptrdiff_t>(6 * count)) << name;
            ASSERT_EQ(openings.size(), count) << name;
            for (std::size_t k = 0; k < count; ++k) {
                EXPECT_EQ(openings[k] - buffer.data(), static_cast<std::ptrdiff_t>(6 * k + 1))
                    << name << ", opening " << k;
            }
        }
    }
}

TEST(MarkerSearch, ReadBytesEndAtCtrlZAndCountBareLineFeedsAsAByteByByteScanDoes) {
    for (const SSearchPath& path : SearchPaths()) {
        std::mt19937 random(7);
        for (int round = 0; round < 20'000; ++round) {
            const std::string buffer = RandomBuffer(random, true);
            const std::size_t from = buffer.empty() ? 0 : random() % (buffer.size() + 1);
            const bool bAfterCarriageReturn = random() % 2 == 0;
            const char* begin = buffer.data();
            const char* end = begin + buffer.size();
            const SFileEndAndBareLineFeeds fast =
                path.scanReadBytes(begin + from, end, bAfterCarriageReturn);
            const SFileEndAndBareLineFeeds slow =
                ReadBytesOneByOne(begin + from, end, bAfterCarriageReturn);
            ASSERT_EQ(fast.m_pFileEnd - begin, slow.m_pFileEnd - begin)
                << path.name << ", round " << round << " from " << from << " of \"" << buffer
                << '"';
            ASSERT_EQ(fast.m_nBareLineFeeds, slow.m_nBareLineFeeds)
                << path.name << ", round " << round << " from " << from << " after CR "
                << bAfterCarriageReturn << " of \"" << buffer << '"';
        }
    }
}

} // namespace
