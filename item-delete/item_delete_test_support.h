// Shared by the item delete tests: a fresh data directory with a few items,
// the program run in-process on it, and readers of its files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "item-delete/item_delete.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"
#include "testing/line_diff.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// Item numbers of the fixture: the installation's perpetual limit is 1000.
inline constexpr long kPerpetualItem = 500;
inline constexpr long kUniqueItem = 1500;

// A unique item as the item editor leaves it.
inline INVREC uniqueItem(const std::string& status = kStatusInventory,
                         const std::string& supplierType = "1") {
  INVREC r;
  r.classNumber = "012";
  r.description = "OAK ROCKING CHAIR";
  r.detail1 = "CARVED ARMS";
  r.detail2 = "CIRCA 1920";
  r.crossReference = "00004711";
  r.inUseMark = "@";
  r.entryClerk = "PAT MORROW";
  r.location = "BACK ROOM";
  r.onHand = status == kStatusDeleted ? 0 : 1;
  r.sold = 2.5;
  r.supplierType = supplierType;
  r.supplierNumber = "3";
  r.status = status;
  r.regularPrice = "125.00";
  return r;
}

// The start module's context: depth 1, a network installation (so lock
// 100 is taken), a status text for row 25.
inline Context deleteContext() {
  Context c = contextFrom(1);
  c.netflag = 1;
  c.stattext = "READY";
  return c;
}

struct DeleteRun {
  DataDir dir;
  TestPlatform tp{dir.path()};
  KeysWithActions keys{tp.keys};
  // The test platform's parts, with keys that can run actions.
  Platform platform{keys,       tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path(), tp.sys};
  Context context = deleteContext();

  std::filesystem::path file(std::string_view name) const { return dir.path() / name; }

  void putItem(long n, const INVREC& item) {
    RecordFile f(file(kInventoryFile), INVREC::kLength);
    f.write(n, item.encode());
  }
  std::vector<std::uint8_t> itemBytes(long n) const {
    RecordFile f(file(kInventoryFile), INVREC::kLength, OpenMode::ReadOnly);
    return f.read(n);
  }
  INVREC item(long n) const { return INVREC::decode(itemBytes(n)); }
  void putStockKey(long n, const std::string& key) {
    RecordFile f(file(kStockKeyFile), kStockKeyLength);
    f.write(n, stockKeyText(key));
  }
  void putConsignor(long n, const SUPREC& account) {
    RecordFile f(file(kConsignorFile), SUPREC::kLength);
    f.write(n, account.encode());
  }
  // Sets text fields of the configuration record (offset, width, value).
  struct ConfigField {
    std::size_t offset;
    std::size_t width;
    std::string value;
  };
  void setConfig(std::initializer_list<ConfigField> fields) {
    RecordFile f(file(kConfigFile), static_cast<std::size_t>(ConfigView::Full));
    std::vector<std::uint8_t> rec = f.read(1);
    for (const ConfigField& c : fields) field::putText(rec, c.offset, c.width, c.value);
    f.write(1, rec);
  }
  void resizeItemFile(long records) {
    std::filesystem::resize_file(file(kInventoryFile),
                                 static_cast<std::uintmax_t>(records) * INVREC::kLength);
  }

  ScriptedKeys& script() { return tp.keys; }
  RunOutcome run() { return runInProcess(platform, context, runItemDelete); }

  std::string row(int r) const {
    std::string s;
    const Screen& sc = platform.screen;
    for (int c = 1; c <= Screen::kCols; ++c) {
      s.push_back(static_cast<char>(sc.cell(sc.visiblePage(), r, c).ch));
    }
    return s;
  }
  // Columns first..last of row r.
  std::string span(int r, int first, int last) const {
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  // The screen as text, for failure messages.
  std::string dump() const {
    std::ostringstream out;
    for (int r = 1; r <= Screen::kRows; ++r) {
      std::string s = row(r);
      while (!s.empty() && s.back() == ' ') s.pop_back();
      out << (r < 10 ? " " : "") << r << "|" << s << "\n";
    }
    return out.str();
  }
  // The message line's 50 characters without trailing blanks.
  std::string message() const {
    std::string m = span(25, 2, 51);
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
  }
};

}  // namespace korvu::testing
