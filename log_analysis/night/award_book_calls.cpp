// The award book's reading of chat: the calls that name a set's item, and
// the raid's word on who won.
#include "award_book.h"

#include "award_book_parts.h"
#include "recognition/call_lines.h"
#include "recognition/chat_line.h"
#include "recognition/item_name.h"
#include "recognition/log_markers.h"
#include "recognition/stamp_text.h"

#include <algorithm>
#include <utility>

using namespace award_book_parts;

std::vector<SAward> CAwardBook::OnAwardChat(std::string_view line, const SChatForAwards& chat,
                                            const SLinePlace& place) {
    m_lastPlace = place;
    if (chat.m_numbers.m_nCount > 0) {
        m_chatLines.Keep(place, line, chat.m_numbers);
    }
    if (!chat.m_bDeclares || m_declarable.empty() || place <= m_declarableAfter) {
        return {};
    }
    const auto declared = Declared(line);
    if (!declared || m_entries[declared->first].m_award.m_strDeclared == declared->second) {
        return {};
    }
    m_entries[declared->first].m_award.m_strDeclared = declared->second;
    return {m_entries[declared->first].m_award};
}

std::optional<std::pair<std::size_t, std::string>>
CAwardBook::Declared(std::string_view line) const {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    const std::optional<SChatLineView> chat = text ? CutChatLineView(*text) : std::nullopt;
    if (!chat ||
        (chat->m_channel != EChatChannel::Raid && chat->m_channel != EChatChannel::Guild &&
         chat->m_channel != EChatChannel::Say && chat->m_channel != EChatChannel::OutOfCharacter)) {
        return std::nullopt;
    }
    const std::string_view message = chat->m_message;
    // The words of the message that are a winner, runner-up or taker of the
    // set's awards, or a roller of it.
    const auto named = [&message](std::string_view name) {
        for (std::size_t at = message.find_first_not_of(' '); at < message.size();) {
            std::size_t end = at;
            while (end < message.size() && message[end] != ' ' && message[end] != ',' &&
                   message[end] != '!' && message[end] != '.') {
                ++end;
            }
            if (SamePlayer(std::string_view(message).substr(at, end - at), name)) {
                return true;
            }
            at = message.find_first_not_of(" ,!.", end);
        }
        return false;
    };
    // The message's item key, made once and only if an award's item is asked.
    std::optional<std::string> messageKey;
    std::optional<std::pair<std::size_t, std::string>> declared;
    for (const std::size_t k : m_declarable) {
        const SAward& award = m_entries[k].m_award;
        // Whether the search ends at name, which the line may name.
        const auto declaresAt = [&](const std::string& name) {
            if (!named(name)) {
                return false;
            }
            // Of several awards, the one whose item the line names.
            if (!award.m_strItem.empty() && !messageKey) {
                messageKey = ItemKey(message);
            }
            const bool bItemNamed = !award.m_strItem.empty() &&
                                    messageKey->find(ItemKey(award.m_strItem)) != std::string::npos;
            if (!declared || bItemNamed) {
                declared = std::pair{k, name};
            }
            return bItemNamed || m_declarable.size() == 1;
        };
        // Its winners, runner-up and taker, in that order.
        if (std::any_of(award.m_winners.begin(), award.m_winners.end(), declaresAt) ||
            (award.m_runnerUp && declaresAt(award.m_runnerUp->m_strName)) ||
            (!award.m_strLootedBy.empty() && declaresAt(award.m_strLootedBy))) {
            return declared;
        }
    }
    return declared;
}

bool CAwardBook::IsOwner(std::string_view speaker) const {
    return speaker == log_markers::kChatOwnSpeaker ||
           (!m_strCharacter.empty() && SamePlayer(speaker, m_strCharacter));
}

std::optional<SRollCall> CAwardBook::CallFor(std::int32_t nHigh, const SOpenSet& set,
                                             std::vector<SOtherCall>& others) const {
    // Into the kept lines' parsed calls, which stay put while the set closes.
    struct SCandidate {
        const SRollCall* m_pCall;
        const std::string* m_pSpeaker;
        bool m_bBeforeFirstRoll = false;
    };
    // Every call for the range after the set before, to its last roll, in
    // log order; the chat of a roll's own line comes before the roll.
    std::vector<SCandidate> candidates;
    for (const CKeptChat::SLine& line : m_chatLines.Lines()) {
        if ((set.m_callsAfter && line.m_place <= *set.m_callsAfter) ||
            !line.m_numbers.MayHold(nHigh)) {
            continue;
        }
        if (line.m_place > set.m_lastRoll) {
            break;
        }
        if (!line.m_calls) {
            line.m_calls = CallsInLine(m_chatLines.Text(line));
        }
        const auto call = std::find_if(line.m_calls->m_calls.begin(), line.m_calls->m_calls.end(),
                                       [nHigh](const SRollCall& c) { return c.m_nHigh == nHigh; });
        if (call != line.m_calls->m_calls.end()) {
            candidates.push_back(
                {&*call, &line.m_calls->m_strSpeaker, line.m_place <= set.m_firstRoll});
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const auto handedOut = [this, &set](const SRollCall& call) {
        return std::any_of(m_handOuts.begin(), m_handOuts.end(), [&](const SHandOut& h) {
            return h.m_at.m_place > set.m_firstRoll &&
                   SameItem(h.m_record.m_strItem, call.m_strItem);
        });
    };
    auto caller = std::find_if(candidates.begin(), candidates.end(),
                               [this](const SCandidate& c) { return IsOwner(*c.m_pSpeaker); });
    if (caller == candidates.end()) {
        caller = std::find_if(candidates.begin(), candidates.end(),
                              [&](const SCandidate& c) { return handedOut(*c.m_pCall); });
    }
    if (caller == candidates.end()) {
        caller = candidates.begin();
    }
    const std::string& speaker = *caller->m_pSpeaker;
    // The caller's own later words before the roll correct the earlier.
    const SCandidate* named = nullptr;
    for (const SCandidate& c : candidates) {
        if (*c.m_pSpeaker == speaker &&
            (named == nullptr || (c.m_bBeforeFirstRoll && named->m_bBeforeFirstRoll))) {
            named = &c;
        }
    }
    for (const SCandidate& c : candidates) {
        if (*c.m_pSpeaker == speaker || SameItem(c.m_pCall->m_strItem, named->m_pCall->m_strItem)) {
            continue;
        }
        SOtherCall other{c.m_pCall->m_strItem, *c.m_pSpeaker};
        if (std::find(others.begin(), others.end(), other) == others.end()) {
            others.push_back(std::move(other));
        }
    }
    return *named->m_pCall;
}
