// The order of the matches of an item report: the shared merge sort
// (match-sort/) over the record numbers of the item work file, by the
// order keys the selection made (numbers encoded so that text order is
// numeric order), unless the first sort criterion is none or the item
// number, which keep the work file's order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvu {

// `keys[i]` is the order key of work record i + 1. Returns the record
// numbers (from 1) in key order, or nothing when `poll` (called between
// merge steps now and then, with the level) asked to stop. A primary sort
// criterion of 0 or 13 (item number) keeps the work file's order.
std::optional<std::vector<long>> sortMatches(const std::vector<std::string>& keys,
                                             int primaryCriterion,
                                             const std::function<bool(int level)>& poll);

}  // namespace korvu
