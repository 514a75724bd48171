// What the roll overlay shows, as lines of the log's bytes: each open set's
// blocks headed as the roll pane heads them (with the seconds left while a
// timer counts down), each with its highest rolls, then the last award as the
// raid chat would read it.
#pragma once

#include "records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A glance, not the pane: the rest of a block is in the roll pane.
inline constexpr std::size_t kOverlayRollsPerBlock = 3;

// Said while no set is open.
inline constexpr const char* kOverlayNoOpenSet = "No roll open";
// Before the last award's line.
inline constexpr const char* kOverlayLastAward = "Last: ";

std::vector<std::string> OverlayLines(const std::vector<SRollSetReport>& openSets,
                                      const std::optional<SAward>& lastAward);
