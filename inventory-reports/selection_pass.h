// The selection pass of an item report: for the analysis the quantities
// sold in the date range are gathered from the receipts into the sales
// work file; then the item file is walked from the lowest to the highest
// item number that can match, each item tested against the criteria, and
// every match written with its sort key to the item work file. The sort
// follows (work_sort.h).
//
// Row 25 shows the progress ("SYSXXX:Reading Data...", "Items Found:");
// Esc aborts the pass (any other key is discarded).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "inventory-reports/item_criteria.h"
#include "inventory-reports/purchase_cost.h"
#include "inventory-reports/report_files.h"
#include "records/config.h"

namespace korvu {

class Frame;

struct Selection {
  std::vector<std::string> orderKeys;  // of work records 1, 2, ...
  long walked = 0;                     // items read
};

class SelectionPass {
 public:
  SelectionPass(Frame& frame, ReportFiles& files, const CNFREC& config);

  // Nothing when Esc aborted it.
  std::optional<Selection> run(const ItemCriteria& criteria, bool freightOff);

 private:
  bool gatherSales(const ItemCriteria& criteria);
  bool escPressed();
  void status(std::string_view text);
  void clockTick();
  void showCount(std::size_t found, long of);

  Frame& frame_;
  ReportFiles& files_;
  const CNFREC& config_;
  std::vector<float> soldQty_;
  std::vector<float> soldAmt_;
  std::string lastTime_;
};

}  // namespace korvu
