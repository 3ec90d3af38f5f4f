// The fetch through which the item report layouts read the matches in
// sorted order: the work record, the item record, its conversion factor
// (0 taken as 1) and its stock key.
#pragma once

#include <string>
#include <vector>

#include "inventory-reports/report_files.h"
#include "inventory-reports/work_records.h"
#include "records/inventory_item.h"

namespace korvu {

struct FetchedItem {
  long number = 0;
  double cost = 0;
  double quantitySold = 0;
  double amountSold = 0;
  std::string sortKey;
  INVREC item;
  double conversion = 1;
  std::string stockKey;
};

class ItemFetch {
 public:
  ItemFetch(ReportFiles& files, const RecordFile& work, std::vector<long> order)
      : files_(files), work_(work), order_(std::move(order)) {}
  // The next item in order into `into` (its texts keep their storage:
  // a report fetches every match into the same one or two); false after
  // the last one.
  bool next(FetchedItem& into);

 private:
  ReportFiles& files_;
  const RecordFile& work_;
  std::vector<long> order_;
  std::size_t p_ = 0;
  ITEMWREC w_;
};

}  // namespace korvu
