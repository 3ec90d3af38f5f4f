// The item form's tests: a data directory laid out by korvu-init with a
// small item file, its stock keys, a few items and vendors, and the
// program run in this process on a script of keys.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "frame/program.h"
#include "frame/text_functions.h"
#include "inventory/edit_inventory.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"
#include "records/supplier.h"
#include "stock-keys/fresh_stock_keys.h"
#include "stock-keys/stock_key_index.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// Item numbers of the fixture (the perpetual limit is 50).
inline constexpr long kFormItems = 60;  // records of KORVUINV.DTA
inline constexpr long kFormKeys = 70;   // records of KORVUIDK.DTA
inline constexpr long kPerpetualLimit = 50;

// An item in use, as the editor would have saved it.
inline INVREC savedItem(std::string description) {
  INVREC r = INVREC::decode({});
  r.classNumber = "000";
  r.description = std::move(description);
  r.unitIn = "EA";
  r.crossReference = "00000000";
  r.unitOut = "EA  ";
  r.commissionCode = "0";
  r.minimumPrice = "0";
  r.inUseMark = "@";
  r.location = "SHELF 1";
  r.conversion = 1;
  r.supplierType = "1";
  r.supplierNumber = "1";
  r.agreement = "0";
  r.consignPercent = "0";
  r.status = kStatusInventory;
  r.unitCost = "0";
  r.markup = "0";
  r.regularPrice = "0";
  r.taxCode = "0";
  r.acquiredUnder = "0000000000";
  return r;
}

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    const auto& d = dir.path();
    std::filesystem::remove(d / kStockKeyFile);
    std::filesystem::remove(d / kStockKeyTreeFile);
    std::filesystem::resize_file(d / kInventoryFile, kFormKeys * INVREC::kLength);
    createStockKeyFiles(d);
    std::filesystem::resize_file(d / kInventoryFile, kFormItems * INVREC::kLength);
    setPerpetualLimit("50");
    context = contextFrom(1);
  }

  void setPerpetualLimit(const std::string& limit) {
    RecordFile cnf(dir / kConfigFile, static_cast<std::size_t>(ConfigView::Full));
    Bytes rec = cnf.read(1);
    for (std::size_t i = 0; i < 5; ++i) rec[220 + i] = i < limit.size() ? limit[i] : ' ';
    cnf.write(1, rec);
  }

  void writeItem(long n, const INVREC& r) {
    RecordFile inv(dir / kInventoryFile, INVREC::kLength);
    inv.write(n, r.encode());
  }

  void addVendor(const std::string& name) {
    RecordFile ven(dir / kVendorFile, SUPREC::kLength);
    ven.write(ven.count() + 1, fitField(name, SUPREC::kLength));
  }

  // Gives item `n` the key `key` in place of its default key.
  void giveKey(long n, const std::string& key) {
    RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
    StockKeyIndex index(dir.path(), messages, false, tp.platform.screen);
    index.SKXOPEN();
    index.SKXCHANGE(defaultStockKey(n), key, n);
    ASSERT_EQ(index.result(), 0) << key;
  }

  // Runs the program on `keys` (typed after start-up) until they run out.
  RunOutcome runForm() { return runInProcess(tp.platform, context, runEditInventory); }

  // Columns first..last of row r as shown.
  std::string at(int r, int first, int last) const {
    return tp.row(r).substr(static_cast<std::size_t>(first - 1),
                            static_cast<std::size_t>(last - first + 1));
  }
  // The row the pointer (character 16) stands on, and its column.
  std::pair<int, int> pointer() const {
    for (int r = 5; r <= 23; ++r) {
      const std::string row = tp.row(r);
      const auto c = row.find('\x10');
      if (c != std::string::npos) return {r, static_cast<int>(c) + 1};
    }
    return {0, 0};
  }
  std::string message() const { return at(25, 2, 60); }

  DataDir dir;
  TestPlatform tp{dir.path()};
  Context context;
};

}  // namespace korvu::testing
