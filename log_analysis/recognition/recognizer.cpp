#include "recognizer.h"

#include "award_chat.h"
#include "line_cuts.h"
#include "line_recognition.h"
#include "log_markers.h"

namespace {

// Whether a word on who won can matter stays the same until the marked line
// is read. Apart, so that a scan without awards goes straight on to its
// search (inlined, the call's saved registers cost every search).
[[gnu::noinline]] const char* MarkedLineStartPassingAwardChat(const CLineEvents& events,
                                                              const char* from, const char* end,
                                                              std::vector<SPassedChat>& passed) {
    return MarkedLineStartPassingChat(from, end, passed, events.AwaitsWinnersWord());
}

} // namespace

CRecognizer::CRecognizer(CLineEvents& events, const SReportOptions& options, bool bHandOuts)
    : m_events(events), m_options(options), m_bHandOuts(bHandOuts),
      m_forms(options.m_bCurrentForms || bHandOuts ? ELineForms::Current : ELineForms::Classic),
      m_state(options, bHandOuts) {}

// Forgets the announcement, so that one from the log before cannot pair with a result in this one.
// Open roll sets are left alone; CloseRollSets ends those.
void CRecognizer::StartOfLog() {
    m_bAtLogStart = true;
    m_state.m_strAnnouncedStamp.clear();
}

const char* CRecognizer::NextLineToRead(const char* from, const char* end) {
    return m_bHandOuts ? MarkedLineStartPassingAwardChat(m_events, from, end, m_passedChat)
                       : MarkedLineStart(from, end, m_forms);
}

const char* CRecognizer::NextLineToPlace(const char* from, const char* end) {
    return m_bHandOuts ? MarkedOrAwardChatLineStart(from, end)
                       : MarkedLineStart(from, end, m_forms);
}

void CRecognizer::PassPlainLines(const char* begin, const char* /*end*/, const SLinePlace& place) {
    m_bAtLogStart = false;
    m_state.m_strAnnouncedStamp.clear();
    if (!m_bHandOuts) {
        return;
    }
    // The lines are those that the search for them passed over; none of them
    // opens or closes a set.
    const bool bWinnersWord = m_events.AwaitsWinnersWord();
    for (const SPassedChat& passed : m_passedChat) {
        if (const SAwardChatLine chat = AwardChatOf(begin, passed, bWinnersWord);
            chat.m_pStart != nullptr) {
            m_events.OnAwardChat(chat.m_text, chat.m_chat,
                                 {place.m_nFile, place.m_nOffset + static_cast<std::uint64_t>(
                                                                       chat.m_pStart - begin)});
        }
    }
    m_passedChat.clear();
}

void CRecognizer::ReadLine(std::string_view line, const SLinePlace& place) {
    if (m_bAtLogStart && m_options.m_bCurrentForms &&
        line.starts_with(log_markers::kByteOrderMark)) {
        line.remove_prefix(log_markers::kByteOrderMark.size());
    }
    m_bAtLogStart = false;
    ParseLogLine(m_events, m_options, line, place, m_state);
}
