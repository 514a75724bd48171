// Scratch files for tests, removed when the test ends.
#pragma once

#include <filesystem>
#include <string_view>

class CTempFile {
public:
    explicit CTempFile(std::string_view content = {});
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    void Write(std::string_view content) const; // replaces the content
    void Append(std::string_view content) const;

private:
    std::filesystem::path m_path;
};
