// A log file opened read-only and shared with the game that keeps writing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

// How much a scan asks of each read on its own thread: enough that read calls
// are few, and little enough that the kernel's copy and the scan's pass over
// the bytes stay in the core's cache (256 KiB reads cost half as much system
// time again).
inline constexpr std::size_t kReadBlockSize = 64 * 1024;
// How much the read-ahead thread asks of each read: its blocks go to another
// core's cache anyway, and larger ones mean fewer handovers between the two.
inline constexpr std::size_t kReadAheadBlockSize = 256 * 1024;

// Which file an open handle reads: the device (volume) and the file's number on
// it. The same path names another file once the game has replaced the log.
struct SFileIdentity {
    std::uint64_t m_nDevice = 0;
    std::uint64_t m_nFile = 0;

    bool operator==(const SFileIdentity&) const = default;
};

class CLogFile {
public:
    CLogFile() = default;
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // Opens a regular file for reading, denying nothing to other processes,
    // and tells the system that it is read front to back. Directories, devices
    // and pipes are refused: a scan needs a length and an end.
    std::error_code Open(const std::filesystem::path& path);

    // The file's current length in bytes.
    std::error_code Length(std::uint64_t& length) const;

    // Reads up to capacity bytes from offset on; 0 bytes read means the end of
    // the file as it is now. A positioned read: the handle keeps no read
    // position of ours, so the reader thread and a probe never disturb it.
    std::error_code ReadAt(std::uint64_t offset, char* buffer, std::size_t capacity,
                           std::size_t& bytesRead) const;

    std::error_code Identity(SFileIdentity& identity) const;

private:
#ifdef _WIN32
    void* m_hFile = nullptr; // a HANDLE; null when closed
#else
    int m_nFd = -1;
#endif
};
