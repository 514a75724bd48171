// The block searches of marker_search.h over one instruction set's chunk
// kernel, a type with two operations on kSearchChunk bytes:
// ChunkKeys<Forms, bChat>(p): bit k is set when a key of the search for Forms
//   (marker_search_keys.h; with bChat, or the chat opening's) begins at p[k].
//   Reads p[0] to p[kSearchChunk].
// CountChunks(bytes, i, size, count): adds the bare line feeds of the whole
//   chunks from bytes[i] on to count, up to the first chunk that holds a
//   Ctrl-Z; returns where it stopped. Reads from bytes[i - 1] on.
// Each path's file instantiates this with a kernel type of its own that no
// other file does, so all of it is compiled there with that file's flags alone.
#pragma once

#include "marker_search.h"
#include "marker_search_kernels.h"
#include "marker_search_keys.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline constexpr std::ptrdiff_t kSearchChunk = 64;

template <class TKernel> class CBlockSearch {
public:
    // The entry points of a path: all that they call is inlined into them, the
    // kernel included, so that they run on their instruction set alone.
    template <ELineForms Forms>
    [[gnu::flatten]] static const char* FindMarker(const char* from, const char* end) {
        return Find<Forms, false>(from, end, nullptr);
    }

    [[gnu::flatten]] static const char* FindMarkerNotingChat(const char* from, const char* end,
                                                             SChatOpenings& chat) {
        chat.m_nCount = 0;
        return Find<ELineForms::Current, true>(from, end, &chat);
    }

    [[gnu::flatten]] static SFileEndAndBareLineFeeds
    ScanReadBytes(const char* begin, const char* end, bool bAfterCarriageReturn) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(begin);
        const std::ptrdiff_t size = end - begin;
        if (size <= 0 || begin[0] == log_markers::kEndOfFile) {
            return {begin, 0};
        }
        std::uint64_t count = bytes[0] == '\n' && !bAfterCarriageReturn;
        // Whole chunks; one that holds a Ctrl-Z is left to the byte loop below.
        std::ptrdiff_t i = TKernel::CountChunks(bytes, 1, size, count);
        for (; i < size; ++i) {
            if (begin[i] == log_markers::kEndOfFile) {
                return {begin + i, count};
            }
            count += (bytes[i] == '\n') & (bytes[i - 1] != '\r');
        }
        return {end, count};
    }

    // Whether a key begins at p; a pair's second byte is read only if
    // bPairFits.
    template <ELineForms Forms, bool bChat = false>
    static bool KeyAt(const char* p, bool bPairFits) {
        bool key = false;
        for (const SSearchKey& candidate : kSearchKeysOf<Forms, bChat>) {
            key |= (*p == candidate.m_first) &
                   (candidate.m_second == '\0' || (bPairFits && p[1] == candidate.m_second));
        }
        return key;
    }

private:
    template <ELineForms Forms, bool bChat>
    static const char* Find(const char* from, const char* end, SChatOpenings* chat) {
        const char* p = from;
        // Whole chunks while a chunk and its one byte of look-ahead fit: only
        // the keys of each are looked at closer.
        while (end - p > kSearchChunk) {
            std::uint64_t keys = TKernel::template ChunkKeys<Forms, bChat>(p);
            // Most chunks of a chat log hold no key. A tight loop of their own
            // lets the compiler keep the kernel's constants in registers there
            // (in one loop with the closer look, GCC remade them per chunk).
            while (keys == 0 && end - p > 2 * kSearchChunk) {
                p += kSearchChunk;
                keys = TKernel::template ChunkKeys<Forms, bChat>(p);
            }
            for (; keys != 0; keys &= keys - 1) {
                if (const char* found =
                        FoundAtKey<Forms, bChat>(p + std::countr_zero(keys), from, end, chat)) {
                    return found;
                }
            }
            p += kSearchChunk;
        }
        // The last bytes one at a time; the very last has no look-ahead.
        for (; p < end; ++p) {
            if (KeyAt<Forms, bChat>(p, end - p > 1)) {
                if (const char* found = FoundAtKey<Forms, bChat>(p, from, end, chat)) {
                    return found;
                }
            }
        }
        return end;
    }

    // Where the search stops at the key at p: the marker that holds it there,
    // or, with bChat, the byte after a chat opening there that fills chat;
    // else nullptr. A chat opening is noted and passed.
    template <ELineForms Forms, bool bChat>
    static const char* FoundAtKey(const char* p, const char* from, const char* end,
                                  SChatOpenings* chat) {
        if constexpr (bChat) {
            if (end - p > 1 && p[0] == kChatOpeningKey.m_first &&
                p[1] == kChatOpeningKey.m_second) {
                chat->m_at[chat->m_nCount++] = p;
                return chat->Full() ? p + 1 : nullptr;
            }
        }
        return MarkerAtKey<Forms, bChat>(p, from, end);
    }

    // Where the search text that holds its first key at p begins, if it lies
    // wholly in [from, end); else nullptr. Texts that hold their keys at one
    // place begin at one place too (marker_search_keys.h).
    template <ELineForms Forms, bool bChat>
    static const char* MarkerAtKey(const char* p, const char* from, const char* end) {
        for (const SKeyedText& text : kKeyedSearchTextsOf<Forms, bChat>) {
            const auto offset = static_cast<std::ptrdiff_t>(text.m_nKeyOffset);
            const auto size = static_cast<std::ptrdiff_t>(text.m_text.size());
            if (*p == text.m_text[text.m_nKeyOffset] && p - from >= offset &&
                end - p >= size - offset &&
                std::memcmp(p - offset, text.m_text.data(), text.m_text.size()) == 0) {
                return p - offset;
            }
        }
        return nullptr;
    }
};

// A path's entry points, for the table its file exports.
template <class TKernel>
inline constexpr SSearchFunctions kSearchFunctionsOn = {
    CBlockSearch<TKernel>::template FindMarker<ELineForms::Classic>,
    CBlockSearch<TKernel>::template FindMarker<ELineForms::Current>,
    CBlockSearch<TKernel>::FindMarkerNotingChat, CBlockSearch<TKernel>::ScanReadBytes};
