// The customer, receipt, chart-of-accounts and journal files of a fresh
// installation.
#pragma once

#include <filesystem>

#include "records/inventory_files.h"

namespace korvu {

// Creates, in `dir`, whichever of these is missing (an existing file or
// folder, in any letter case, is left as it is):
//   "KORVUCUS.DTA"  record 1, the cash-sale customer
//   "KORVUVDF.DTA"  record 1, no volume discount (one record per customer)
//   "KORVUARF.DTA"  the blank receivables header
//   "KORVUFCD.DTA"  the finance-charge defaults 0, 0, 0, "N"
//   "KORVUCOA.DTA"  the control accounts at their records, every other
//                   record up to 801 unwritten (not assigned)
//   "KORVUQFD.DTA", "KORVUCFC.DTA", "KORVUREC.DTA", "KORVUITM.DTA",
//   "KORVUGLA.DTA"  empty
//   "CUSTOMER/"     the folder of the customer history files
CreatedFiles createAccountFiles(const std::filesystem::path& dir);

}  // namespace korvu
