/*
 * Gives each object its own file in the temporary folder, written on construction and removed on
 * destruction.
 */
#include "temp_file.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace {

std::filesystem::path UniquePath() {
    // Seeded once per process; later calls advance the same generator, so files alive together get
    // different names.
    static std::mt19937_64 token{std::random_device{}()};
    return std::filesystem::temp_directory_path() /
           ("brindle-test-" + std::to_string(token()) + ".log");
}

void WriteFile(const std::filesystem::path& path, std::string_view content,
               std::ios::openmode mode) {
    // Binary mode keeps CR LF as given, and the stream closes on return, so a reader then sees the
    // whole content.
    std::ofstream out(path, std::ios::binary | mode);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

} // namespace

CTempFile::CTempFile(std::string_view content) : m_path(UniquePath()) {
    Write(content);
}

CTempFile::~CTempFile() {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

void CTempFile::Write(std::string_view content) const {
    WriteFile(m_path, content, std::ios::trunc);
}

void CTempFile::Append(std::string_view content) const {
    WriteFile(m_path, content, std::ios::app);
}
