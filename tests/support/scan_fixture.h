// Runs the real scan over a log given as text.
#pragma once

#include "recording_sink.h"

#include <functional>
#include <memory>
#include <string_view>

// Writes content to a scratch file and scans it; configure sets the inputs and
// hooks first.
std::unique_ptr<CRecordingSink>
ScanContent(std::string_view content, const std::function<void(CRecordingSink&)>& configure = {});
