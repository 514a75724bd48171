/*
 * Stores each award at its id less one, so records may arrive in any order: if id 5 comes first,
 * places 1 to 4 hold blank records, which Find reports as null because their id does not match.
 */
#include "award_list.h"

#include <utility>

void CAwardList::Apply(SAward award) {
    if (award.m_nId < 1) {
        return;
    }
    const auto index = static_cast<std::size_t>(award.m_nId) - 1;
    if (index >= m_awards.size()) {
        m_awards.resize(index + 1);
    }
    m_awards[index] = std::move(award);
}

const SAward* CAwardList::Find(std::int32_t nId) const {
    if (nId < 1 || static_cast<std::size_t>(nId) > m_awards.size()) {
        return nullptr;
    }
    const SAward& award = m_awards[static_cast<std::size_t>(nId) - 1];
    return award.m_nId == nId ? &award : nullptr;
}

void CAwardList::Remove(std::int32_t nId) {
    if (Find(nId) != nullptr) {
        m_awards[static_cast<std::size_t>(nId) - 1] = SAward{}; // of id 0, as a place no award had
    }
}
