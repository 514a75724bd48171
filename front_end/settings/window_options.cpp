/*
 * Finds rows of the two menu tables and carries the switches into a scan request. The finders
 * search by menu id and return pointers into the constant tables, so a found row stays valid for
 * the whole run.
 */
#include "settings/window_options.h"

#include <algorithm>

bool OptionGreyed(const COptionSwitches& options, EOption option) {
    const EOption needs = kOptionTable[option].m_needs;
    // kOptionCount is tested first because it lies one past the last switch.
    return needs != kOptionCount && !options[needs];
}

const SOptionRow* FindOptionRow(int nMenuId) {
    const auto row =
        std::find_if(kOptionTable.begin(), kOptionTable.end(),
                     [nMenuId](const SOptionRow& r) { return r.m_nMenuId == nMenuId; });
    return row == kOptionTable.end() ? nullptr : &*row;
}

const SCloseRollSetsRow* FindCloseRollSetsRow(int nMenuId) {
    const auto row =
        std::find_if(kCloseRollSetsTable.begin(), kCloseRollSetsTable.end(),
                     [nMenuId](const SCloseRollSetsRow& r) { return r.m_nMenuId == nMenuId; });
    return row == kCloseRollSetsTable.end() ? nullptr : &*row;
}

void ApplyOptions(const COptionSwitches& options, SScanRequest& request) {
    for (const SOptionRow& row : kOptionTable) {
        if (row.m_pApply != nullptr) {
            // With FollowNewest on but Follow off, the request gets false while the switch itself
            // stays on.
            row.m_pApply(request, options[row.m_option] && !OptionGreyed(options, row.m_option));
        }
    }
}
