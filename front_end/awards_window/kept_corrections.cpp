#include "awards_window/kept_corrections.h"

#include "writers/correction_records.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

std::filesystem::path KeptCorrectionsPath(const std::filesystem::path& folder,
                                          const std::filesystem::path& logPath) {
    std::filesystem::path name = logPath.filename();
    name += ".corrections.jsonl";
    return folder / name;
}

SKeptCorrections ReadKeptCorrections(const std::filesystem::path& file,
                                     const std::string& strTimeTag) {
    SKeptCorrections kept;
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) {
        return kept; // nothing kept for the log yet
    }
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const bool bRead = !stream.bad();
    stream.close();
    std::vector<SAwardCorrection> corrections;
    std::size_t nDamagedLine = 0;
    if (bRead && ReadCorrectionRecords(text, corrections, nDamagedLine)) {
        kept.m_corrections = CAwardCorrections(corrections);
        return kept;
    }
    std::filesystem::path aside = file;
    aside += ".damaged-" + strTimeTag;
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (!error) {
        kept.m_setAside = aside;
    }
    return kept;
}

std::string KeptCorrectionsText(const CAwardCorrections& corrections) {
    std::string text;
    for (const SAwardCorrection& correction : corrections.All()) {
        text += CorrectionRecord(correction);
    }
    return text;
}
