/*
 * Turns each award into "item: result", or the result alone where no item is named. The result is
 * built first and the item gets what the limit leaves, so a long name is cut while winners and
 * roll stay whole.
 */
#include "award_raid_chat.h"

#include "writers/award_cells.h"

namespace {

constexpr std::string_view kItemEnd = ": ";
constexpr std::string_view kCutMark = "...";

// "Elyssa 301 (0-333)", "tie Morwen, Quillan 290 (0-321) - roll again".
std::string Result(const SAward& award) {
    const bool bTie = award.m_status == EAwardStatus::Tie;
    std::string result = bTie ? "tie " : "";
    result += JoinedWinners(award) + " " + std::to_string(award.m_nRoll) + " (" +
              std::to_string(award.m_nLow) + "-" + std::to_string(award.m_nHigh) + ")";
    if (bTie) {
        result += " - roll again";
    }
    return result;
}

std::string RaidChatLine(const SAward& award) {
    std::string result = Result(award);
    if (award.m_strItem.empty()) {
        return result;
    }
    std::string item = award.m_strItem;
    // The inner min keeps the unsigned subtraction from wrapping: a result of 28 characters leaves
    // 250 - 30 = 220 for the item, one of 260 leaves 0.
    const std::size_t room =
        kRaidChatMostChars - std::min(kRaidChatMostChars, result.size() + kItemEnd.size());
    if (item.size() > room) {
        // Too little room even for a cut item: the result alone says who won.
        if (room <= kCutMark.size()) {
            return result;
        }
        // With room for 20, a longer item keeps 17 characters and the mark fills the last three.
        item.resize(room - kCutMark.size());
        item += kCutMark;
    }
    return item + std::string(kItemEnd) + result;
}

} // namespace

std::vector<std::string> AwardRaidChatLines(const std::vector<SAward>& awards) {
    std::vector<std::string> lines;
    lines.reserve(awards.size());
    for (const SAward& award : awards) {
        lines.push_back(RaidChatLine(award));
    }
    return lines;
}
