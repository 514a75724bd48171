/*
 * Words an award's rules and its uncounted rolls as two separate lines of text. AwardRulesText
 * gathers the parts that apply into a list and joins them afterwards, so no part needs to know
 * whether another stands before it. AwardNotCountedText writes straight into its result, and uses
 * its being empty to tell the first roll from the later ones.
 */
#include "award_rules_text.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kPartGap = "; ";

// The token of the reports for other tools, its underscores as blanks.
std::string NotCountedWords(ENotCounted why) {
    // Works on a copy, since the name's own characters cannot be changed: "wrong_range" becomes
    // "wrong range".
    std::string words(NotCountedName(why));
    std::replace(words.begin(), words.end(), '_', ' ');
    return words;
}

} // namespace

std::string_view AwardFlagWords(EAwardFlag flag) {
    // Every flag other than DeclaredNotRollWinner gets the looter's wording, so a further flag
    // needs a case of its own here.
    return flag == EAwardFlag::DeclaredNotRollWinner ? "the raid declared another winner"
                                                     : "the looter is not the declared winner";
}

std::string AwardRulesText(const SAward& award) {
    std::vector<std::string> parts;
    if (!award.m_strTier.empty()) {
        // With tier "mains" and tiers "mains" and "alts" this gives "tier mains (of mains, alts)".
        std::string tier = "tier " + award.m_strTier + " (of ";
        for (std::size_t k = 0; k < award.m_tiers.size(); ++k) {
            tier.append(k == 0 ? "" : ", ").append(award.m_tiers[k]);
        }
        parts.push_back(tier + ")");
    }
    if (award.m_bLowestWins) {
        parts.emplace_back("lowest wins");
    }
    if (award.m_bSettledByReroll) {
        parts.emplace_back("settled by a re-roll");
    }
    // Flags are worded as remarks on the declared name; without a declaration they are left out,
    // whatever AwardFlags would return.
    if (!award.m_strDeclared.empty()) {
        std::string declared = "declared " + award.m_strDeclared;
        const std::vector<EAwardFlag> flags = AwardFlags(award);
        for (std::size_t k = 0; k < flags.size(); ++k) {
            // The colon sets off the first flag and commas the rest; a declaration without flags
            // stays "declared Yuukii".
            declared.append(k == 0 ? ": " : ", ").append(AwardFlagWords(flags[k]));
        }
        parts.push_back(declared);
    }
    if (!award.m_strLootedFor.empty()) {
        parts.push_back("looted for " + award.m_strLootedFor);
    }
    std::string text;
    for (const std::string& part : parts) {
        text.append(text.empty() ? "" : kPartGap).append(part);
    }
    return text;
}

std::string AwardNotCountedText(const SAward& award) {
    std::string text;
    for (const SNotCounted& roll : award.m_notCounted) {
        // The lead-in doubles as the first separator, so it appears once, and an award with no
        // such roll gives an empty text.
        text.append(text.empty() ? "not counted: " : ", ")
            .append(roll.m_strName)
            .append(" ")
            .append(std::to_string(roll.m_nRoll))
            .append(" (")
            .append(std::to_string(roll.m_nLow))
            .append("-")
            .append(std::to_string(roll.m_nHigh))
            .append(", ")
            .append(NotCountedWords(roll.m_why))
            .append(")");
    }
    return text;
}
