#include "discord_posted_file.h"

#include "options.h"
#include "reading/new_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

// FNV-1a, 64 bits. It only has to tell one log and webhook from another
// and to give nothing of the address away: a webhook's token holds far more
// than 64 bits of chance, so countless addresses share each hash and none can
// be read back from it. No attacker chooses the inputs, so a cryptographic
// hash would buy nothing here.
std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path named = path;
    named += suffix;
    return named;
}

// The first of PATH.damaged, PATH.damaged-2, ... that is free: an older
// damaged file is never written over.
std::filesystem::path SetAsidePath(const std::filesystem::path& path) {
    std::filesystem::path aside = WithSuffix(path, ".damaged");
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    }
    return aside;
}

std::error_code WriteInPlace(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path beside = WithSuffix(path, ".new");
    std::error_code error;
    std::filesystem::remove(beside, error); // left by a run that stopped while writing
    CNewFile file;
    if ((error = file.Create(beside)) || (error = file.Write(text.data(), text.size())) ||
        (error = file.Finish()) || (error = RenameOver(beside, path))) {
        return error;
    }
    file.MovedTo(path);
    file.Keep();
    return {};
}

} // namespace

std::optional<std::filesystem::path> BrindleStateFolder() {
#ifdef _WIN32
    if (const wchar_t* pszLocal = _wgetenv(L"LOCALAPPDATA"); pszLocal != nullptr && *pszLocal) {
        return std::filesystem::path(pszLocal) / "Brindle";
    }
#else
    // A relative XDG_STATE_HOME is to be passed over, as the XDG folders say.
    if (const char* pszState = std::getenv("XDG_STATE_HOME");
        pszState != nullptr && std::filesystem::path(pszState).is_absolute()) {
        return std::filesystem::path(pszState) / "brindle";
    }
    if (const char* pszHome = std::getenv("HOME"); pszHome != nullptr && *pszHome) {
        return std::filesystem::path(pszHome) / ".local" / "state" / "brindle";
    }
#endif
    return std::nullopt;
}

CDiscordPostedFile::CDiscordPostedFile(const std::filesystem::path& folder,
                                       const std::filesystem::path& logPath,
                                       std::string_view strWebhookUrl, std::FILE* err)
    : m_pErr(err) {
    std::error_code error;
    std::filesystem::path log = std::filesystem::absolute(logPath, error);
    if (error) {
        log = logPath;
    }
    const std::uint64_t hash = Fnv1a64(Utf8(log.lexically_normal()),
                                       Fnv1a64(std::string_view("", 1), Fnv1a64(strWebhookUrl)));
    m_path = folder / ("discord-posted-" + Hex(hash) + ".jsonl");
}

void CDiscordPostedFile::Load(CDiscordQueue& queue) {
    std::ifstream in(m_path, std::ios::binary);
    std::error_code error;
    if (!in && std::filesystem::exists(m_path, error)) {
        m_bKeep = false; // never written over unread
        std::fprintf(m_pErr,
                     "brindle-scan: '%s' cannot be read; every row is posted as new and nothing "
                     "is kept\n",
                     Utf8(m_path).c_str());
        return;
    }
    if (!in) {
        return; // nothing posted from this log to this webhook yet
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t nDamagedLine = 0;
    if (queue.Restore(text, nDamagedLine)) {
        return;
    }
    in.close();
    const std::filesystem::path aside = SetAsidePath(m_path);
    std::filesystem::rename(m_path, aside, error);
    if (error) {
        // Left as it is for the user to look at: this run keeps nothing.
        m_bKeep = false;
        std::fprintf(m_pErr,
                     "brindle-scan: '%s', line %zu, is damaged and cannot be set aside: %s; "
                     "every row is posted as new and nothing is kept\n",
                     Utf8(m_path).c_str(), nDamagedLine, error.message().c_str());
        return;
    }
    std::fprintf(m_pErr,
                 "brindle-scan: '%s', line %zu, is damaged: set aside as '%s'; every row is "
                 "posted as new\n",
                 Utf8(m_path).c_str(), nDamagedLine, Utf8(aside).c_str());
}

void CDiscordPostedFile::Save(const CDiscordQueue& queue) {
    if (!m_bKeep) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    if (!error) {
        error = WriteInPlace(m_path, queue.SavedLines());
    }
    if (error && !m_bSaidSaveFailed) {
        m_bSaidSaveFailed = true;
        std::fprintf(m_pErr, "brindle-scan: cannot keep what was posted in '%s': %s\n",
                     Utf8(m_path).c_str(), error.message().c_str());
    }
}
