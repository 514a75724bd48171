#include "scan_fixture.h"

#include "temp_file.h"

std::unique_ptr<CRecordingHost> ScanContent(
    std::string_view content, const std::function<void(CRecordingHost&)>& configure) {
    const CTempFile log(content);
    auto host = std::make_unique<CRecordingHost>();
    host->m_request.m_logPath = log.Path();
    if (configure) {
        configure(*host);
    }
    host->Scan();
    return host;
}
