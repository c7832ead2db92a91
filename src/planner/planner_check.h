// The consistency check of the planner's part of organiz.fl: every day's
// rows and chain, and every project's copies.
#ifndef TARVOK_PLANNER_PLANNER_CHECK_H_
#define TARVOK_PLANNER_PLANNER_CHECK_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "daystore/day_directory.h"

namespace tarvok {

// One line per problem found: a damaged chain; a row byte that names no
// colour, or a colour shown twice on a day; rows and copies that do not
// match; a copy whose start copy is missing, does not name itself, or does
// not cover the day; a span longer than 182 days or with the end first; a
// project not in the same row on every day of its span. Nothing is written.
std::vector<std::string> CheckPlanner(DayDirectory& directory, ChainList& list);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_CHECK_H_
