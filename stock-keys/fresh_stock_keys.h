// The stock-key files of a fresh installation.
//
// The item file of a fresh installation is pre-sized, and an item number
// is selectable on the item form only while the key file "KORVUIDK.DTA"
// holds a record for it. So the installation lays out both key files as
// the item save would leave them had every item been saved once with its
// default key: record m of "KORVUIDK.DTA" holds m's default key, and the
// tree "KORVUIDX.DTA" holds those keys as inserting them one by one in
// item order (SKXINSERT) builds it, byte for byte. The tree is built in
// memory and written in one go.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "records/inventory_files.h"

namespace korvu {

// Both key files for items 1 to `itemCount`, as their bytes.
struct StockKeyFiles {
  std::string keys;  // KORVUIDK.DTA
  std::string tree;  // KORVUIDX.DTA
};
StockKeyFiles freshStockKeyFiles(long itemCount);

// The tree file's bytes for (key, item) pairs in strictly ascending key
// order, as inserting them one by one (SKXINSERT) builds it.
std::string stockKeyTreeOf(const std::vector<std::pair<std::string, long>>& ascending);

// In `dir`, when neither "KORVUIDK.DTA" nor "KORVUIDX.DTA" exists (in any
// letter case), writes both for every item of "KORVUINV.DTA" (its record
// count); otherwise leaves both as they are. Run after the item file has
// been made.
CreatedFiles createStockKeyFiles(const std::filesystem::path& dir);

}  // namespace korvu
