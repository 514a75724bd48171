// A scan owner for tests: records every operation the worker makes, in order,
// and can act at chosen moments (cancel, close, grow the file) through hooks.
#pragma once

#include "log_analysis.h"

#include <functional>
#include <string>
#include <vector>

class CRecordingHost : public CScanHost {
public:
    // Every call, in order, as one text each: "clear", "progress 12",
    // "caption", "enable 1", "append 1004 <text>", "error".
    std::vector<std::string> m_calls;
    std::string m_strRollPane;
    std::string m_strLootPane;
    std::vector<std::int32_t> m_progress; // positions sent during the scan (0 excluded)

    // Run after the operation has been recorded.
    std::function<void(int nID, const std::string& strLine)> m_onAppend;
    std::function<void()> m_onClear;
    std::function<void(std::int32_t)> m_onProgress;

    void ClearPanes() override;
    void SetProgressPos(std::int32_t nPercent) override;
    void RestoreReadCaption() override;
    void EnableInputs(std::int32_t bEnable) override;
    void AppendToPane(int nID, std::string strLine) override;
    void OnReadError(const std::error_code& error) override;

    // Runs the scan as a front end would: marker set, worker on its own thread.
    void Scan();
};
