#include "file_replace.h"

#include "handle.h"
#include "reading/long_path.h"

#include <algorithm>

namespace {

// WriteFile takes at most a DWORD's worth at a time.
constexpr std::size_t kMaxWrite = 1 << 30;

DWORD WriteAll(const std::wstring& strPath, std::string_view bytes) {
    const HANDLE hCreated = CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hCreated == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    const CHandle hFile(hCreated);
    while (!bytes.empty()) {
        const auto nChunk = static_cast<DWORD>(std::min(bytes.size(), kMaxWrite));
        DWORD nWritten = 0;
        if (!WriteFile(hFile.Get(), bytes.data(), nChunk, &nWritten, nullptr)) {
            return GetLastError();
        }
        bytes.remove_prefix(nWritten);
    }
    // On the disk before it takes the old file's place.
    return FlushFileBuffers(hFile.Get()) ? ERROR_SUCCESS : GetLastError();
}

} // namespace

DWORD ReplaceFileWith(const std::wstring& strPath, std::string_view bytes) {
    // A folder may lie deeper than MAX_PATH, as the log may: each path in the
    // form Windows opens it in, the file beside on its own (it is longer).
    const std::wstring strPartial = LongPathForm(strPath + L".partial").wstring();
    const std::wstring strTarget = LongPathForm(strPath).wstring();
    DWORD nError = WriteAll(strPartial, bytes);
    if (nError == ERROR_SUCCESS &&
        !MoveFileExW(strPartial.c_str(), strTarget.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        nError = GetLastError();
    }
    if (nError != ERROR_SUCCESS) {
        DeleteFileW(strPartial.c_str());
    }
    return nError;
}
