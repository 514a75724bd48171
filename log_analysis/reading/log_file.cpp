#include "log_file.h"

#include "system_error.h"

#include <algorithm>
#include <climits>
#include <string>

#ifdef _WIN32
#include "long_path.h"

#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A path that names something other than a file: a directory, a device, a pipe.
class CNotAFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "log file"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code NotAFile() {
    static const CNotAFileCategory category;
    return {1, category};
}

} // namespace

#ifdef _WIN32

CLogFile::~CLogFile() {
    if (m_hFile != nullptr) {
        CloseHandle(m_hFile);
    }
}

std::error_code CLogFile::Open(const std::filesystem::path& logPath) {
    const std::filesystem::path path = LongPathForm(logPath);
    // Share read, write and delete: the game keeps the log open for writing
    // and may rotate it while we read.
    HANDLE file = CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Windows refuses a folder as "access denied"; the user should hear
        // what it is.
        const DWORD nAttributes = GetFileAttributesW(path.c_str());
        if (nAttributes != INVALID_FILE_ATTRIBUTES &&
            (nAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        return LastSystemError();
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return NotAFile();
    }
    m_hFile = file;
    return {};
}

std::error_code CLogFile::Length(std::uint64_t& length) const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size)) {
        return LastSystemError();
    }
    length = static_cast<std::uint64_t>(size.QuadPart);
    return {};
}

std::error_code CLogFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t capacity,
                                 std::size_t& bytesRead) const {
    // The offset travels with the call; on a handle opened without
    // FILE_FLAG_OVERLAPPED the read is still synchronous.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    const auto ask = static_cast<DWORD>(std::min<std::size_t>(capacity, 1u << 30));
    if (!ReadFile(m_hFile, buffer, ask, &got, &at)) {
        if (GetLastError() != ERROR_HANDLE_EOF) {
            return LastSystemError();
        }
        got = 0; // at or past the end
    }
    bytesRead = got;
    return {};
}

std::error_code CLogFile::Identity(SFileIdentity& identity) const {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(m_hFile, &info)) {
        return LastSystemError();
    }
    identity.m_nDevice = info.dwVolumeSerialNumber;
    identity.m_nFile = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return {};
}

#else

CLogFile::~CLogFile() {
    if (m_nFd >= 0) {
        close(m_nFd);
    }
}

std::error_code CLogFile::Open(const std::filesystem::path& path) {
    // Non-blocking, so that a FIFO cannot hang the open; cleared once we know
    // the file is regular.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return LastSystemError();
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        const std::error_code error = LastSystemError();
        close(fd);
        return error;
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory) : NotAFile();
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Front to back: the system may read further ahead and drop pages sooner.
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_nFd = fd;
    return {};
}

std::error_code CLogFile::Length(std::uint64_t& length) const {
    struct stat info {};
    if (fstat(m_nFd, &info) != 0) {
        return LastSystemError();
    }
    length = static_cast<std::uint64_t>(info.st_size);
    return {};
}

std::error_code CLogFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t capacity,
                                 std::size_t& bytesRead) const {
    for (;;) {
        const ssize_t got = pread(m_nFd, buffer, std::min<std::size_t>(capacity, SSIZE_MAX),
                                  static_cast<off_t>(offset));
        if (got >= 0) {
            bytesRead = static_cast<std::size_t>(got);
            return {};
        }
        if (errno != EINTR) {
            return LastSystemError();
        }
    }
}

std::error_code CLogFile::Identity(SFileIdentity& identity) const {
    struct stat info {};
    if (fstat(m_nFd, &info) != 0) {
        return LastSystemError();
    }
    identity.m_nDevice = static_cast<std::uint64_t>(info.st_dev);
    identity.m_nFile = static_cast<std::uint64_t>(info.st_ino);
    return {};
}

#endif
