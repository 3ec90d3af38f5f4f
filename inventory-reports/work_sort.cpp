/*
 * Returns the record numbers 1 to n in order when the primary criterion is 0 or 13, without
 * calling poll, and otherwise hands the keys to the shared sort.
 */
#include "inventory-reports/work_sort.h"

#include <numeric>

#include "match-sort/match_sort.h"

namespace korvu {

std::optional<std::vector<long>> sortMatches(const std::vector<std::string>& keys,
                                             int primaryCriterion,
                                             const std::function<bool(int level)>& poll) {
  if (primaryCriterion == 0 || primaryCriterion == 13) {
    std::vector<long> idx(keys.size());
    std::iota(idx.begin(), idx.end(), 1L);
    return idx;
  }
  return sortMatches(keys, poll);
}

}  // namespace korvu
