// A roll set ranked into report blocks: the whole set as one block, or split
// by the range its rolls were made over. Loot councils roll several items at
// once, one range per item, and most count only a player's first roll for
// each.
#pragma once

#include "records.h"

#include <vector>

// The whole set as one ranked block: highest result first, and among equal
// results the later roll first.
SRollBlock RankWholeSet(const CRollSet& rollSet);

// One block per distinct low and high, in the order in which each range first
// appears in the set, each ranked as a whole set is. Names are compared byte
// for byte. With bFirstRollOnly the repeats are left out before ranking. The
// rolls that share a block's highest result, two or more, are its ties.
std::vector<SRollBlock> SplitByRange(const CRollSet& rollSet, bool bFirstRollOnly);
