// A scratch folder for tests, removed with everything in it when the test ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

class CTempFolder {
public:
    // A new folder of its own under the temporary folder.
    CTempFolder();
    // The folder at path, made with its parents.
    explicit CTempFolder(std::filesystem::path path);
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // A file of the folder holding content (by default one chat line), last
    // written at the given age before now.
    std::filesystem::path
    File(const std::filesystem::path& name, std::chrono::seconds age,
         std::string_view content = "[Mon Feb 16 21:34:50 2009] You say, 'hello'\r\n") const;

private:
    std::filesystem::path m_path;
};
