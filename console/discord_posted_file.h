// Where brindle-scan --post-discord keeps what a webhook already holds of a
// log's night, so that the next run posts only rows new or changed since and
// the rows that a failed post left unsent. One file per log and webhook in
// the state folder, named by a hash: the webhook's address is a secret that
// never goes into a file.
#pragma once

#include "writers/discord_queue.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

// $XDG_STATE_HOME/brindle, else ~/.local/state/brindle; on Windows
// %LOCALAPPDATA%\Brindle. None when the environment names no such place.
std::optional<std::filesystem::path> BrindleStateFolder();
// What BrindleStateFolder lacks when it gives none.
#ifdef _WIN32
inline constexpr const char* kStateFolderVariable = "LOCALAPPDATA";
#else
inline constexpr const char* kStateFolderVariable = "HOME";
#endif

class CDiscordPostedFile {
public:
    // The file for the log's night posted to the webhook at strWebhookUrl.
    CDiscordPostedFile(const std::filesystem::path& folder, const std::filesystem::path& logPath,
                       std::string_view strWebhookUrl, std::FILE* err);

    const std::filesystem::path& Path() const { return m_path; }

    // What the file holds, into the queue. A damaged file is set aside under
    // another name, never lost, and said on err; the queue then knows nothing.
    // One that cannot be set aside, or read, is left alone, said, and Save
    // keeps nothing.
    void Load(CDiscordQueue& queue);
    // The queue as it now stands, written beside the file and put in its
    // place in one step. A failure is said on err, the first time only.
    void Save(const CDiscordQueue& queue);

private:
    std::filesystem::path m_path;
    std::FILE* m_pErr;
    bool m_bKeep = true;
    bool m_bSaidSaveFailed = false;
};
