/*
 * Makes log text from a recipe and writes it in binary mode, so that CR LF and unusual bytes reach
 * the disk unchanged. WriteLog draws entry after entry from a generator seeded by the recipe and
 * gathers them in a buffer that is written out whenever it passes 1 MiB. MakeLog points it at a
 * scratch file, and AsPaneText turns bytes into the wide text a test can compare with a window.
 */
#include "log_maker.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>

namespace {

const std::array<std::string, 6> kNames = {"Zudada", "Riviro",    "Dedudi",
                                           "Kallix", "M\xF6rwen", "T\xE2shen"};
// The length 21 (9 + 1 + 11) keeps the NUL and what follows it; without it the string would end
// after "Words of ".
const std::array<std::string, 5> kItems = {"Bone Chips", "Rusty Short Sword", "Cloth Cap",
                                           "Fire Emerald",
                                           std::string("Words of \0Requisition", 21)};
const std::array<std::string, 3> kMobs = {"a decaying skeleton", "an orc pawn", "a gnoll guard"};

constexpr const char* kStamp = "[Mon Feb 16 21:34:50 2009] ";

} // namespace

std::string RollLines(const std::string& strName, int nLow, int nHigh, int nResult) {
    char range[128];
    std::snprintf(range, sizeof(range),
                  "**It could have been any number from %d to %d, but this time it turned up a %d.",
                  nLow, nHigh, nResult);
    return kStamp + ("**A Magic Die is rolled by " + strName + ".\r\n") + kStamp + range + "\r\n";
}

void WriteLog(const std::filesystem::path& path, const SLogRecipe& recipe) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 random(recipe.nSeed);
    std::uniform_real_distribution<double> kind(0.0, 1.0);
    auto pick = [&](const auto& choices) -> const std::string& {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    };
    std::string chunk = recipe.strPrologue;
    std::uint64_t nWritten = chunk.size();
    std::uint32_t nSinceWho = 0;
    while (nWritten < recipe.nBytes) {
        // One draw picks the kind by stacked shares: by default below 0.015 is a roll, from there
        // to 0.025 a loot line, the rest a hit.
        const double r = kind(random);
        const std::size_t before = chunk.size();
        if (nSinceWho >= recipe.nWhoEvery) {
            chunk += kStamp + std::string("Players on EverQuest:\r\n");
            chunk += kStamp + std::string("---------------------------\r\n");
            chunk += kStamp + std::string("[50 Cleric] Zudada (Dwarf) <Ashen Order>\r\n");
            nSinceWho = 0;
        } else if (r < recipe.dRollRate) {
            const int nResult = std::uniform_int_distribution<int>(1, 100)(random);
            chunk += RollLines(pick(kNames), 1, 100, nResult);
        } else if (r < recipe.dRollRate + recipe.dLootRate) {
            chunk += kStamp + ("--" + pick(kNames) + " has looted a " + pick(kItems) + ".--\r\n");
        } else {
            chunk += kStamp + ("You hit " + pick(kMobs) + " for 12 points of damage.\r\n");
        }
        ++nSinceWho;
        // Counts the bytes already flushed too, which chunk.size() no longer shows after the clear
        // below.
        nWritten += chunk.size() - before;
        if (chunk.size() > (1 << 20)) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

std::unique_ptr<CTempFile> MakeLog(const SLogRecipe& recipe) {
    auto pLog = std::make_unique<CTempFile>();
    WriteLog(pLog->Path(), recipe);
    return pLog;
}

SLogRecipe DenseLogRecipe(std::uint64_t nBytes) {
    SLogRecipe recipe;
    recipe.nBytes = nBytes;
    // Every draw is at least 0.0 and below 1.0, so no roll or hit is chosen.
    recipe.dRollRate = 0.0;
    recipe.dLootRate = 1.0;
    return recipe;
}

std::wstring AsPaneText(const std::string& bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Through unsigned char first: a signed char 0xF6 would widen to 0xFFF6 instead of 0x00F6.
        const auto unit = static_cast<wchar_t>(static_cast<unsigned char>(byte));
        text.push_back(unit == L'\0' ? L'\xFFFD' : unit);
    }
    return text;
}
