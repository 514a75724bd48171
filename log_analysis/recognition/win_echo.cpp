#include "win_echo.h"

#include "recognition/item_name.h"

#include <algorithm>

namespace {

// The loot line follows its win in the same second in the logs we have; a
// minute leaves room for a lagging client.
constexpr std::int64_t kEchoWithinSeconds = 60;

} // namespace

bool CWinEcho::IsEcho(const SLootRecord& record, std::optional<std::int64_t> stamp) {
    if (!stamp) {
        return false;
    }
    std::erase_if(m_recentWins,
                  [&stamp](const SWin& win) { return *stamp - win.m_nStamp > kEchoWithinSeconds; });
    if (record.m_how == ELootHow::NeedRoll || record.m_how == ELootHow::GreedRoll) {
        m_recentWins.push_back({record.m_strLooter, record.m_strItem, *stamp});
        return false;
    }
    if (record.m_how != ELootHow::Looted) {
        return false;
    }
    const auto win =
        std::find_if(m_recentWins.begin(), m_recentWins.end(), [&record](const SWin& w) {
            return w.m_strLooter == record.m_strLooter && SameItem(w.m_strItem, record.m_strItem);
        });
    if (win == m_recentWins.end()) {
        return false;
    }
    m_recentWins.erase(win);
    return true;
}
