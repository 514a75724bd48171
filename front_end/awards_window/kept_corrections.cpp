/*
 * Names the two kept files, reads them and builds their texts, but does not write them. A read
 * goes through KeptText, which tells a file that will not open from one that will not read, to
 * ReadOrSetAside, which hands the text to a record reader and renames the file if that fails. The
 * caller gets either what the reader accepted or an empty value.
 */
#include "awards_window/kept_corrections.h"

#include "reading/log_file.h"
#include "writers/correction_records.h"
#include "writers/kept_award_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

std::filesystem::path KeptPath(const std::filesystem::path& folder,
                               const std::filesystem::path& logPath, const char* pszKind) {
    std::filesystem::path name = logPath.filename();
    // Appends to the whole name and replaces no extension: "a.txt" with ".night.jsonl" gives
    // "a.txt.night.jsonl", so "a.txt" and "a.log" keep separate files.
    name += pszKind;
    return folder / name;
}

// The kept file's whole text, read as a log is: iostreams would add half a
// megabyte to the window's program. None when it cannot be opened (nothing
// kept yet); an empty inner one when it opened but could not be read.
std::optional<std::optional<std::string>> KeptText(const std::filesystem::path& file) {
    CLogFile kept;
    std::uint64_t nLength = 0;
    // Both calls return something true on failure; a file whose length cannot be had counts as not
    // opened.
    if (kept.Open(file) || kept.Length(nLength)) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(nLength), '\0');
    std::size_t nDone = 0;
    while (nDone < text.size()) {
        std::size_t nRead = 0;
        if (kept.ReadAt(nDone, text.data() + nDone, text.size() - nDone, nRead)) {
            // Typed on purpose: a plain std::nullopt would empty the outer optional, and the
            // caller would take the file for one that does not exist and not set it aside.
            return std::optional<std::string>();
        }
        // Without this stop a file that shrank would keep the loop running for ever; the resize
        // drops the unread zero bytes.
        if (nRead == 0) {
            text.resize(nDone); // shorter than it was a moment ago
            break;
        }
        nDone += nRead;
    }
    return std::optional<std::string>(std::move(text));
}

// Reads the file with read(text, kept, nDamagedLine); a file it refuses is
// set aside.
template <typename TKept, typename TRead>
SKept<TKept> ReadOrSetAside(const std::filesystem::path& file, const std::string& strTimeTag,
                            TRead read) {
    SKept<TKept> kept;
    const std::optional<std::optional<std::string>> text = KeptText(file);
    if (!text) {
        return kept; // nothing kept for the log yet
    }
    std::size_t nDamagedLine = 0;
    // An unread file skips the reader and is set aside like a refused one. An empty file still
    // goes to the reader, as its text is present.
    if (*text && read(**text, kept.m_kept, nDamagedLine)) {
        return kept;
    }
    kept.m_kept = {};
    std::filesystem::path aside = file;
    aside += ".damaged-" + strTimeTag;
    std::error_code error;
    // This overload reports failure in error instead of throwing; the file then keeps its name and
    // m_setAside stays empty.
    std::filesystem::rename(file, aside, error);
    if (!error) {
        kept.m_setAside = aside;
    }
    return kept;
}

} // namespace

std::filesystem::path KeptCorrectionsPath(const std::filesystem::path& folder,
                                          const std::filesystem::path& logPath) {
    return KeptPath(folder, logPath, ".corrections.jsonl");
}

std::filesystem::path KeptNightPath(const std::filesystem::path& folder,
                                    const std::filesystem::path& logPath) {
    return KeptPath(folder, logPath, ".night.jsonl");
}

SKept<CAwardCorrections> ReadKeptCorrections(const std::filesystem::path& file,
                                             const std::string& strTimeTag) {
    return ReadOrSetAside<CAwardCorrections>(
        file, strTimeTag,
        [](std::string_view text, CAwardCorrections& kept, std::size_t& nDamagedLine) {
            // Read into a local first, so kept changes only after the whole text is accepted.
            std::vector<SAwardCorrection> corrections;
            if (!ReadCorrectionRecords(text, corrections, nDamagedLine)) {
                return false;
            }
            kept = CAwardCorrections(corrections);
            return true;
        });
}

SKept<std::vector<SAward>> ReadKeptNight(const std::filesystem::path& file,
                                         const std::string& strTimeTag) {
    return ReadOrSetAside<std::vector<SAward>>(file, strTimeTag, ReadKeptAwardRecords);
}

std::string KeptCorrectionsText(const CAwardCorrections& corrections) {
    std::string text;
    // Nothing is put between records, and no corrections give an empty text.
    for (const SAwardCorrection& correction : corrections.All()) {
        text += CorrectionRecord(correction);
    }
    return text;
}

std::string KeptNightText(const std::vector<SAward>& awards) {
    std::string text;
    for (const SAward& award : awards) {
        text += KeptAwardRecord(award);
    }
    return text;
}
