/*
 * Makes a folder, fills it with files of a chosen age and removes the whole tree on destruction.
 */
#include "temp_folder.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

CTempFolder::CTempFolder()
    : CTempFolder(fs::temp_directory_path() /
                  ("brindle-logs-" + std::to_string(std::mt19937_64{std::random_device{}()}()))) {}

CTempFolder::CTempFolder(fs::path path) : m_path(std::move(path)) {
    // A folder already there is accepted, and its earlier content goes with it in the destructor.
    fs::create_directories(m_path);
}

CTempFolder::~CTempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path CTempFolder::File(const fs::path& name, std::chrono::seconds age,
                           std::string_view content) const {
    const fs::path file = m_path / name;
    // The unnamed stream closes at the end of this statement, before the time is set, so no late
    // write can replace it.
    std::ofstream(file, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    return file;
}
