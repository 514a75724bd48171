// Text held back for later output: in memory while it is small, then in a
// temporary file, so that memory stays flat however much a log reports.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class CSpillBuffer {
public:
    void Append(std::string_view text);
    // Copies everything appended so far to out; false on a write error.
    bool WriteTo(std::FILE* out);

private:
    struct SCloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string m_strMemory;
    std::unique_ptr<std::FILE, SCloseFile> m_pFile;
    std::size_t m_nFileBytes = 0; // how much of the file holds whole writes
    bool m_bMemoryOnly = false;   // the temporary file failed: keep the rest in memory
};
