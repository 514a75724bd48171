#include "awards_window/kept_corrections.h"

#include "writers/correction_records.h"
#include "writers/kept_award_records.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

std::filesystem::path KeptPath(const std::filesystem::path& folder,
                               const std::filesystem::path& logPath, const char* pszKind) {
    std::filesystem::path name = logPath.filename();
    name += pszKind;
    return folder / name;
}

// Reads the file with read(text, kept, nDamagedLine); a file it refuses is
// set aside.
template <typename TKept, typename TRead>
SKept<TKept> ReadOrSetAside(const std::filesystem::path& file, const std::string& strTimeTag,
                            TRead read) {
    SKept<TKept> kept;
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) {
        return kept; // nothing kept for the log yet
    }
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const bool bRead = !stream.bad();
    stream.close();
    std::size_t nDamagedLine = 0;
    if (bRead && read(text, kept.m_kept, nDamagedLine)) {
        return kept;
    }
    kept.m_kept = {};
    std::filesystem::path aside = file;
    aside += ".damaged-" + strTimeTag;
    std::error_code error;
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
