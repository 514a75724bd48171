// A file that one step of archiving writes beside the log: made new (never
// over another file), written, flushed to the disk and closed, and removed
// again unless it is kept. RAII: a file that was not kept is removed when its
// owner goes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <system_error>

class CNewFile {
public:
    CNewFile() = default;
    ~CNewFile();
    CNewFile(const CNewFile&) = delete;
    CNewFile& operator=(const CNewFile&) = delete;

    // Makes the file at path, which must not exist yet.
    std::error_code Create(const std::filesystem::path& path);
    std::error_code Write(const char* bytes, std::size_t count);
    // Flushes what was written to the disk and closes the file.
    std::error_code Finish();
    // The file was put in the place of another one, at path: it is that
    // file now, still removed unless kept.
    void MovedTo(const std::filesystem::path& path) { m_path = path; }
    // The file stays.
    void Keep() { m_bKept = true; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    void Close();

    std::filesystem::path m_path;
    bool m_bKept = false;
#ifdef _WIN32
    void* m_hFile = nullptr;
#else
    int m_nFd = -1;
#endif
};

// Puts the file at from in the place of the file at to, in one step: either
// to is still the old file or it is the new one.
std::error_code RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
