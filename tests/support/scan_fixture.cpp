/*
 * Scans the text through a scratch log that is removed on return, so the sink outlives the file
 * its request names.
 */
#include "scan_fixture.h"

#include "temp_file.h"

std::unique_ptr<CRecordingSink> ScanContent(std::string_view content,
                                            const std::function<void(CRecordingSink&)>& configure) {
    const CTempFile log(content);
    auto sink = std::make_unique<CRecordingSink>();
    sink->m_request.m_logPath = log.Path();
    if (configure) {
        configure(*sink);
    }
    sink->Scan();
    return sink;
}
