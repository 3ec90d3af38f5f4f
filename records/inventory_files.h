// The item, supplier and clerk files of a fresh installation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/inventory_item.h"

namespace korvu {

struct CreatedFiles {
  std::vector<std::string> created;  // files made
  std::vector<std::string> kept;     // files that existed and were left alone
};

// Creates, in `dir`, whichever of these is missing (an existing file, in
// any letter case, is left as it is):
//   "KORVUINV.DTA"  `itemCount` unused item records of 410 NUL bytes (the
//                   programs take the highest usable item number from its
//                   length and never append to it); a sparse file
//   "KORVUVEN.DTA", "KORVUCON.DTA", "KORVUCLK.DTA"  empty (no header record)
// The stock-key files are made by the index when it is first opened.
CreatedFiles createInventoryFiles(const std::filesystem::path& dir,
                                  long itemCount = kMaxItemNumber);

}  // namespace korvu
