// The error that the system's last call left, as the reading reports it.
#pragma once

#include <system_error>

#ifdef _WIN32
#include <windows.h>

inline std::error_code LastSystemError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}
#else
#include <cerrno>

inline std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}
#endif
