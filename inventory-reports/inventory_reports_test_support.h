// Shared by the Inventory Reports tests: a fresh data directory with a
// few hand-made items, the program run in-process, and readers of its
// screen and printed output.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "inventory-reports/inventory_reports.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"
#include "testing/data_dir.h"
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// The values of one test item, with defaults that make an ordinary vendor item, so a test names
// only what it is about. Amounts are texts and quantities are numbers, as in INVREC, and the
// status is blank-padded to ten characters because statuses are compared whole.
struct ItemSpec {
  long number = 0;
  std::string cls = "100";
  std::string description = "WIDGET";
  double onHand = 0;
  std::string cost = "1.00";
  std::string price = "2.00";
  std::string markup = "100";
  std::string supplierType = "1";
  std::string supplierNumber = "1";
  std::string status = "Inventory ";
  std::string location;
  std::string lastSold;
  double onOrder = 0;
  double minimum = 0;
  double maximum = 0;
  double conversion = 0;
  std::string key;  // blank: the default key
};

// Sets the three values tests vary most; the others can still be changed on the result before it
// goes to addItem.
inline ItemSpec item(long number, std::string description, double onHand) {
  ItemSpec s;
  s.number = number;
  s.description = std::move(description);
  s.onHand = onHand;
  return s;
}

struct InventoryRun : ReportRun {
  // A small item file: `count` unused records, so reports walk quickly.
  explicit InventoryRun(long count = 1200) : ReportRun(runInventoryReports) {
    RecordFile f(dir.path() / kInventoryFile, INVREC::kLength);
    // The smaller of the two counts is taken so that the file is only ever shortened: 5000 records
    // become 1200, while 800 stay 800.
    f.truncate(std::min(f.count(), count));
  }

  // Writes the item and its stock key under the same record number, which is how the program pairs
  // the two files. Call it before run().
  void addItem(const ItemSpec& s) {
    INVREC r;
    r.classNumber = s.cls;
    r.description = s.description;
    // Without this mark, ItemCriteria::matches passes over an item whose number is within the
    // perpetual limit.
    r.inUseMark = "@";
    r.onHand = s.onHand;
    r.unitCost = s.cost;
    r.regularPrice = s.price;
    r.markup = s.markup;
    r.supplierType = s.supplierType;
    r.supplierNumber = s.supplierNumber;
    r.status = s.status;
    r.location = s.location;
    r.lastSoldDate = s.lastSold;
    r.onOrder = s.onOrder;
    r.minimumQuantity = s.minimum;
    r.maximumQuantity = s.maximum;
    r.conversion = s.conversion;
    RecordFile(dir.path() / kInventoryFile, INVREC::kLength).write(s.number, r.encode());
    RecordFile(dir.path() / kStockKeyFile, kStockKeyLength)
        .write(s.number, stockKeyText(s.key.empty() ? defaultStockKey(s.number) : s.key));
  }

  std::string printed(int lpt = 1) const { return output(lpt); }
};

}  // namespace korvu::testing
