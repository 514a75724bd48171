// Line recognition for one scan: the handler of the line source's lines. It
// finds the lines that hold a marker, reads each once and hands its events to
// the night's consumers, with the parse state that one line leaves to the
// next.
#pragma once

#include "award_chat.h"
#include "line_events.h"
#include "marker_search.h"
#include "parse_state.h"
#include "reading/line_handler.h"
#include "scan_request.h"

#include <string_view>
#include <vector>

class CRecognizer final : public CLineHandler {
public:
    // bHandOuts: also read every hand-out for the awards.
    CRecognizer(CLineEvents& events, const SReportOptions& options, bool bHandOuts);

    void StartOfLog() override;
    // The lines that hold a marker of the forms read (LineForms).
    const char* NextLineToRead(const char* from, const char* end) override;
    // They still part a roll's result from its announcement; for the awards,
    // their chat with numbers is told of.
    void PassPlainLines(const char* begin, const char* end, const SLinePlace& place) override;
    // With current servers' lines, the log's first line is read without a
    // byte-order mark in front.
    void ReadLine(std::string_view line, const SLinePlace& place) override;
    // The lines it reads and, for the awards, chat.
    const char* NextLineToPlace(const char* from, const char* end) override;
    // A current servers' die announcement waits for its result.
    bool CanWaitForNextLine() const override { return m_options.m_bCurrentForms; }

    // The line forms it reads: the lines the search must find for it. The
    // awards read every hand-out as current servers write it.
    ELineForms LineForms() const { return m_forms; }

private:
    CLineEvents& m_events;
    const SReportOptions m_options;
    const bool m_bHandOuts;
    const ELineForms m_forms;
    SParseState m_state;
    bool m_bAtLogStart = false;
    // With the awards: the chat lines that the last search passed over, told
    // of as those lines go by. Kept, so that its room is made once.
    std::vector<SPassedChat> m_passedChat;
};
