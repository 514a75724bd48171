/*
 * Creates a file exclusively, writes it in full, forces it to the disk and removes it again unless
 * it was kept, once with Win32 calls and once with POSIX calls. Create has to succeed before Write
 * and Finish, which work on the handle it stored. m_path stays empty until then, and the
 * destructor goes by it and m_bKept. RenameOver works on paths alone, so the owner reports a move
 * through MovedTo.
 */
#include "new_file.h"

#include "system_error.h"

#include <climits>

#ifdef _WIN32
#include "long_path.h"

#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

CNewFile::~CNewFile() {
    // Windows does not delete a file while this handle, opened without sharing, is still open.
    Close();
    // The path is empty when Create failed, so a file that already lay there is left alone.
    if (!m_path.empty() && !m_bKept) {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
}

#ifdef _WIN32

std::error_code CNewFile::Create(const std::filesystem::path& path) {
    HANDLE file = CreateFileW(LongPathForm(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return LastSystemError();
    }
    m_hFile = file;
    m_path = path;
    return {};
}

std::error_code CNewFile::Write(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so 2.5 GiB is asked for as 1, 1 and 0.5 GiB.
        const auto ask = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
        if (!WriteFile(m_hFile, bytes, ask, &written, nullptr)) {
            return LastSystemError();
        }
        bytes += written;
        count -= written;
    }
    return {};
}

std::error_code CNewFile::Finish() {
    const bool bFlushed = FlushFileBuffers(m_hFile) != 0;
    // The error is fetched before Close, whose CloseHandle could overwrite it.
    const std::error_code error = bFlushed ? std::error_code{} : LastSystemError();
    Close();
    return error;
}

void CNewFile::Close() {
    if (m_hFile != nullptr) {
        CloseHandle(m_hFile);
        m_hFile = nullptr;
    }
}

std::error_code RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!MoveFileExW(LongPathForm(from).c_str(), LongPathForm(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return LastSystemError();
    }
    return {};
}

#else

std::error_code CNewFile::Create(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return LastSystemError();
    }
    m_nFd = fd;
    m_path = path;
    return {};
}

std::error_code CNewFile::Write(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = write(m_nFd, bytes, std::min<std::size_t>(count, SSIZE_MAX));
        if (written < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return LastSystemError();
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code CNewFile::Finish() {
    std::error_code error = fsync(m_nFd) == 0 ? std::error_code{} : LastSystemError();
    const int fd = m_nFd;
    // Cleared before close, so that the destructor cannot close a number the system may have given
    // out again.
    m_nFd = -1;
    if (close(fd) != 0 && !error) {
        error = LastSystemError();
    }
    return error;
}

void CNewFile::Close() {
    if (m_nFd >= 0) {
        close(m_nFd);
        m_nFd = -1;
    }
}

std::error_code RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastSystemError();
}

#endif
