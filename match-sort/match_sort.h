// The order of a report's matches: a stable bottom-up merge sort over the
// match numbers by their order keys, runs of 1, 2, 4, ... merged pairwise,
// one pass per doubling. Keys compare byte by byte as unsigned characters
// (code page 437 letters above 127 sort after the plain ones); callers
// encode numbers so that text order is numeric order. Every match takes
// part, however many there are; equal keys keep the matches' own order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvu {

// `keys[i]` is the order key of match i + 1. Returns the match numbers
// (from 1) in key order, or nothing when `poll` (called before every pass
// and now and then between merge steps, with the pass number) asked to
// stop.
std::optional<std::vector<long>> sortMatches(const std::vector<std::string>& keys,
                                             const std::function<bool(int level)>& poll);

}  // namespace korvu
