// Runs the real scan over a log given as text.
#pragma once

#include "recording_host.h"

#include <functional>
#include <memory>
#include <string_view>

// Writes content to a scratch file and scans it; configure sets the inputs and
// hooks first.
std::unique_ptr<CRecordingHost> ScanContent(
    std::string_view content, const std::function<void(CRecordingHost&)>& configure = {});
