/*
 * Turns the choice of closing into the roll that time runs from and a span in seconds; a choice
 * that is neither pause nor timer keeps EFrom::Never, so no set closes by time.
 */
#include "close_rule.h"

#include <type_traits>

CCloseRule::CCloseRule(const CCloseRollSets& closing) {
    std::visit(
        [this](const auto& choice) {
            using TChoice = std::decay_t<decltype(choice)>;
            if constexpr (std::is_same_v<TChoice, SCloseOnPause>) {
                m_from = EFrom::LastRoll;
                m_span = std::chrono::seconds(choice.m_nSeconds);
            } else if constexpr (std::is_same_v<TChoice, SCloseOnTimer>) {
                m_from = EFrom::FirstRoll;
                m_span = std::chrono::seconds(choice.m_nSeconds);
            }
        },
        closing);
}
