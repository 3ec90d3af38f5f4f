#include "inventory/history_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frame/day_watch.h"
#include "inventory/history_fixture_test.h"
#include "inventory/history_window_layout.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/purchase_order.h"
#include "records/supplier.h"

namespace korvu {
namespace {

using testing::HistoryRun;
using testing::Row;
namespace L = history_layout;

constexpr long kItem = 12;
constexpr int kCtrlY = 25, kCtrlN = 14, kCtrlA = 1;

// A data directory with item 12, two vendors and three purchase orders
// (all of vendor 2), and the window's arguments.
struct WindowRun {
  WindowRun() {
    // The item as the point of sale left it; the window may change only
    // its history pointer.
    INVREC item = INVREC::decode(inventory.read(kItem));
    item.inUseMark = "@";
    item.description = "BRASS LAMP";
    item.onHand = 9;
    item.unitCost = "      2.50";
    inventory.write(kItem, item.encode());

    SUPREC acme;
    acme.name = "ACME SUPPLY COMPANY";
    vendors.write(1, acme.encode());
    SUPREC bolt;
    bolt.name = "BOLT BROTHERS";
    vendors.write(2, bolt.encode());
    for (long n = 1; n <= 3; ++n) {
      POFREC order;
      order.fields[POFREC::kPayeeField - 1] = "V0002";
      orders.write(n, order.encode());
    }
  }

  void setPointer(float p) {
    Bytes b = inventory.read(kItem);
    field::putSingle(b, 291, p);
    inventory.write(kItem, b);
  }
  float pointer() { return field::single(inventory.read(kItem), 291); }
  Bytes itemBytes() { return inventory.read(kItem); }
  // Offsets 291 to 294 (the history pointer) are the window's own.
  void expectOnlyThePointerChanged(const Bytes& before) {
    Bytes after = itemBytes();
    std::copy(before.begin() + 291, before.begin() + 295, after.begin() + 291);
    EXPECT_EQ(after, before);
  }

  HistoryWindowResult open() {
    return EDITHIST(*run.frame, inventory, watch, {kItem, 2.5f, 7, "BRASS LAMP"});
  }

  // The list from its top end down, each entry's links checked both ways.
  std::vector<long> order(long from) {
    const std::vector<IPHREC> e = run.entries();
    auto at = [&](long n) -> const IPHREC& { return e.at(static_cast<std::size_t>(n - 1)); };
    long n = from;
    for (std::size_t guard = 0; at(n).linkUp != 0 && guard < e.size(); ++guard) {
      n = static_cast<long>(at(n).linkUp);
    }
    std::vector<long> out;
    long above = 0;
    while (n != 0 && out.size() <= e.size()) {
      EXPECT_EQ(at(n).linkUp, above) << "entry " << n;
      EXPECT_EQ(at(n).item, kItem) << "entry " << n;
      out.push_back(n);
      above = n;
      n = static_cast<long>(at(n).linkDown);
    }
    return out;
  }

  // `width` characters of entry row r (1-8) from column `col`.
  std::string shown(int r, int col, int width) { return run.at(L::entryRow(r), col, width); }
  std::string message() { return run.at(25, 1, 6); }

  HistoryRun run;
  RecordFile inventory{run.dir / kInventoryFile, INVREC::kLength};
  RecordFile vendors{run.dir / kVendorFile, SUPREC::kLength};
  RecordFile orders{run.dir / kPurchaseOrderFile, POFREC::kLength};
  DayWatch watch{HistoryRun::kNow};
};

class HistoryWindowTest : public ::testing::Test, public WindowRun {};

TEST_F(HistoryWindowTest, FirstOpeningMakesABlankEntryAndSetsOnlyThePointer) {
  const Bytes before = itemBytes();
  run.keys.key(key::kEsc);
  const HistoryWindowResult r = open();
  EXPECT_EQ(r.historyPointer, 1);

  expectOnlyThePointerChanged(before);
  EXPECT_EQ(pointer(), 1);
  const std::vector<IPHREC> e = run.entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(testing::rowOf(e[0]), (Row{0, 0, 0, 0, 2.5f, 12, 7}));
  EXPECT_EQ(e[0].date, 1667);
  EXPECT_EQ(e[0].time, 570);

  EXPECT_EQ(run.at(6, 2, 48), "  Edit Item Purchase History - 00012 BRASS LAMP ");
  EXPECT_EQ(run.at(8, 4, 9), "Purchased");
  EXPECT_EQ(shown(1, 4, 73), L::entryText(e[0], 7, ""));
  EXPECT_EQ(run.at(19, 4, 10), "**Totals**");
  EXPECT_EQ(run.at(19, 14, 33), "      0.00      0.000       0.00 ");
  EXPECT_EQ(run.at(5, 1, 1), "\xDA");
  EXPECT_EQ(run.at(23, 79, 1), "\xD9");
  EXPECT_FALSE(run.frame->messages().holds(100));
}

TEST_F(HistoryWindowTest, OpensOnThePointedEntryAndPointsTheItemAtTheTop) {
  run.writeRows({{0, 2, 10, 4, 2.5f, 12, 1}, {1, 3, 5, 6, 3, 12, -2}, {2, 0, 1, 0, 1, 12, 0}});
  setPointer(2);
  run.keys.key(key::kEsc);
  EXPECT_EQ(open().historyPointer, 1);
  EXPECT_EQ(pointer(), 1);
  // Entry 2 on the first row: purchase order 2, whose vendor is 2.
  EXPECT_EQ(shown(1, 14, 11), L::bought(5));
  EXPECT_EQ(shown(1, 47, 30), " 00002  00002  BOLT BROTHERS  ");
  EXPECT_EQ(shown(2, 14, 11), L::bought(1));
  EXPECT_EQ(shown(3, 4, 73), L::noEntry());
  // Totals of the whole list: 16 bought, 10 in stock worth 10 + 18.
  EXPECT_EQ(run.at(19, 14, 33), "     16.00     10.000       2.80 ");
}

// Moving over every field and scrolling writes nothing: dates of this
// century stay, and costs keep digits the screen does not show.
TEST_F(HistoryWindowTest, MovingOverUntouchedFieldsChangesNothing) {
  std::vector<Row> rows;
  for (int k = 1; k <= 10; ++k) {
    rows.push_back({static_cast<float>(k - 1), static_cast<float>(k == 10 ? 0 : k + 1), 1.0625f,
                    2.0004f, 1.23456f, 12, 1});
  }
  run.writeRows(rows);
  {
    RecordFile f(run.historyPath(), IPHREC::kLength);
    IPHREC e = IPHREC::decode(f.read(1));
    e.date = 1686;  // 03-24-2024
    f.write(1, e.encode());
  }
  setPointer(1);
  const std::string history = testing::fileBytes(run.historyPath());
  const Bytes item = itemBytes();
  for (int i = 0; i < 7; ++i) run.keys.key(key::kRight);
  run.keys.keys({key::kDown, key::kLeft, key::kLeft, key::kUp, key::kPgDn, key::kPgUp, key::kEnd,
                 key::kHome, key::kTab, key::kShiftTab, key::kF1, key::kIns, key::kDown, key::kDown,
                 key::kEsc});
  open();
  EXPECT_EQ(testing::fileBytes(run.historyPath()), history);
  EXPECT_EQ(itemBytes(), item);
  EXPECT_EQ(run.keys.remaining(), 0u);
}

// One entry; the operator moves to a field, types, and Home commits.
TEST(HistoryWindowTyping, TypedFieldsAreStoredOrRefused) {
  struct Case {
    int field;
    const char* typed;
    const char* message;  // the first message shown, when typing or at the commit
    std::int16_t date;
    Row after;
  };
  const Row before{0, 0, 1, 1, 1, 12, 7};
  const Case kCases[] = {
      {1, "01152079", "", 23615, before},
      {1, "031524", "", 1677, before},  // a two-digit year: 03-15-2024
      {1, "011580", "", -15985, before},
      {1, "011579", "", 23615, before},     // 79: 2079
      {1, "02301990", "", -11939, before},  // the day is only checked against 1..31
      {1, "01011980", "", -15999, before},  // the first year taken
      {1, "12312079", "", 23972, before},   // the last
      {1, "01012080", "SYS115", 1667, before},
      {1, "12262101", "SYS115", 1667, before},
      {1, "12311979", "SYS116", 1667, before},
      {1, "01011940", "SYS116", 1667, before},
      {1, "13012000", "SYS115", 1667, before},
      {1, "00152000", "SYS116", 1667, before},
      {1, "01322000", "SYS115", 1667, before},
      {1, "0115", "SYS116", 1667, before},     // no year
      {1, "0115201", "SYS116", 1667, before},  // three digits
      {1, "0115.", "SYS103", 1667, before},
      {2, "12.5", "", 1667, {0, 0, 12.5f, 1, 1, 12, 7}},
      {2, "-3", "", 1667, {0, 0, -3, 1, 1, 12, 7}},
      {3, "7.125", "", 1667, {0, 0, 1, 7.125f, 1, 12, 7}},
      {4, "4.75", "", 1667, {0, 0, 1, 1, 4.75f, 12, 7}},
      {4, "-", "SYS103", 1667, before},
      {5, "2", "", 1667, {0, 0, 1, 1, 1, 12, -2}},
      {5, "4", "SYS115", 1667, before},  // three orders on file
      {5, "0", "", 1667, before},
      {6, "1", "", 1667, {0, 0, 1, 1, 1, 12, 1}},
      {6, "3", "SYS115", 1667, before},  // two vendors on file
      {6, "123456", "SYS102", 1667, before},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
    WindowRun w;
    IPHREC e = testing::entryOf(before);
    e.date = 1667;
    {
      RecordFile f(w.run.historyPath(), IPHREC::kLength);
      f.write(1, e.encode());
    }
    w.setPointer(1);
    std::string atTyping, atCommit;
    for (int i = 1; i < c.field; ++i) w.run.keys.key(key::kRight);
    w.run.keys.type(c.typed)
        .then([&] { atTyping = w.message(); })
        .key(key::kHome)
        .then([&] { atCommit = w.message(); })
        .key(key::kEsc);
    w.open();
    const std::string shown = atTyping != "      " ? atTyping : atCommit;
    EXPECT_EQ(shown, std::string(c.message).empty() ? "      " : c.message);
    const IPHREC stored = w.run.entries().at(0);
    EXPECT_EQ(testing::rowOf(stored), c.after);
    EXPECT_EQ(stored.date, c.date);
  }
}

// Backspace takes a supplied hyphen with the digit before it, and the
// hyphen comes back when the digit is typed again.
TEST_F(HistoryWindowTest, BackspaceInTheDateKeepsTheHyphensInPlace) {
  run.writeRows({{0, 0, 1, 1, 1, 12, 7}});
  setPointer(1);
  std::string typed;
  run.keys.type("011")
      .key(key::kBackspace)
      .type("25")
      .then([&] { typed = shown(1, 4, 10); })
      .type("2024")
      .key(key::kHome)
      .key(key::kBackspace)  // nothing typed: start of the field
      .then([&] { typed += "|" + message(); })
      .key(key::kEsc);
  open();
  EXPECT_EQ(typed, "01-25-    |SYS101");
  EXPECT_EQ(run.entries().at(0).date, 1625);  // 01-25-2024
  EXPECT_EQ(shown(1, 4, 10), "01-25-2024");
}

TEST_F(HistoryWindowTest, TotalsFollowTheTypedValues) {
  run.writeRows({{0, 2, 10, 4, 2.5f, 12, 1}, {1, 0, 5, 6, 3, 12, 1}});
  setPointer(1);
  std::string whileTyping;
  run.keys.keys({key::kRight, key::kRight})
      .type("1")
      .then([&] { whileTyping = run.at(19, 14, 33); })
      .key(key::kHome)
      .key(key::kEsc);
  open();
  // Entry 1's stock left the totals while it was typed, then came back as 1.
  EXPECT_EQ(whileTyping, "     15.00      6.000       3.00 ");
  EXPECT_EQ(run.at(19, 14, 33), "     15.00      7.000       2.93 ");
}

// A refused field shows the entry again as stored, and so does the row when
// the cursor then moves on: typing into field 5 or 6 blanked the vendor's
// name, which the entry still holds.
TEST(HistoryWindowRefusal, ARefusedFieldShowsTheEntryAgain) {
  struct Case {
    int field;
    const char* typed;
    const char* message;
  };
  const Case kCases[] = {
      {1, "13012000", "SYS115"},
      {5, "4", "SYS115"},  // three orders on file
      {6, "3", "SYS115"},  // two vendors on file
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
    WindowRun w;
    IPHREC e = testing::entryOf({0, 0, 1, 1, 1, 12, 2});
    e.date = 1667;
    {
      RecordFile f(w.run.historyPath(), IPHREC::kLength);
      f.write(1, e.encode());
    }
    w.setPointer(1);
    const std::string entry = L::entryText(e, 2, "BOLT BROTHERS");
    // The row without the pointer that stands before the current field.
    auto row = [&] {
      std::string r = w.shown(1, 4, 73);
      std::replace(r.begin(), r.end(), '\x10', ' ');
      return r;
    };
    std::string atRefusal, rowAtRefusal, rowAfterTab;
    for (int i = 1; i < c.field; ++i) w.run.keys.key(key::kRight);
    w.run.keys.type(c.typed)
        .key(key::kHome)
        .then([&] {
          atRefusal = w.message();
          rowAtRefusal = row();
        })
        .key(key::kTab)
        .then([&] { rowAfterTab = row(); })
        .key(key::kEsc);
    w.open();
    EXPECT_EQ(atRefusal, c.message);
    EXPECT_EQ(rowAtRefusal, entry);
    EXPECT_EQ(rowAfterTab, entry);
    EXPECT_EQ(testing::rowOf(w.run.entries().at(0)), (Row{0, 0, 1, 1, 1, 12, 2}));
  }
}

// An order number of 0 shows " -----  " and leaves the source as it was,
// here purchase order 2.
TEST_F(HistoryWindowTest, OrderNumberZeroShowsNoOrderAndKeepsTheSource) {
  run.writeRows({{0, 0, 1, 1, 1, 12, -2}});
  setPointer(1);
  std::string before;
  run.keys.keys({key::kRight, key::kRight, key::kRight, key::kRight})
      .then([&] { before = shown(1, 48, 7); })
      .type("0")
      .key(key::kTab)
      .key(key::kEsc);
  open();
  EXPECT_EQ(before, "00002  ");
  EXPECT_EQ(shown(1, 47, 8), " -----  ");
  EXPECT_EQ(run.entries().at(0).source, -2);
}

// Cut, paste and insert on a list of three; every link stays consistent,
// the item points at the top end and a cut entry left on the clipboard
// stays out of every list.
TEST_F(HistoryWindowTest, CutInsertAndPasteKeepTheListConsistent) {
  run.writeRows({{0, 2, 1, 1, 1, 12, 1}, {1, 3, 2, 2, 1, 12, 1}, {2, 0, 3, 3, 1, 12, 1}});
  setPointer(1);
  const Bytes before = itemBytes();
  std::vector<long> afterCut;
  std::string clip;
  run.keys
      .key(kCtrlY)  // cut 1 (the top end): 2 3
      .then([&] {
        afterCut = order(2);
        clip = run.at(19, 62, 15);
      })
      .key(key::kEnd)                  // current 3
      .key(kCtrlA)                     // paste 1 below it: 2 3 1
      .key(key::kEnter)                // blank 4 below 1: 2 3 1 4
      .key(key::kHome)                 // current 2
      .key(kCtrlN)                     // clipboard empty: blank 5 above 2: 5 2 3 1 4
      .keys({key::kDown, key::kDown})  // current 3
      .key(kCtrlY)                     // cut 3: 5 2 1 4
      .key(key::kEsc);
  const HistoryWindowResult r = open();

  EXPECT_EQ(afterCut, (std::vector<long>{2, 3}));
  EXPECT_EQ(clip, "Clipboard:1    ");
  EXPECT_EQ(order(5), (std::vector<long>{5, 2, 1, 4}));
  EXPECT_EQ(r.historyPointer, 5);
  EXPECT_EQ(pointer(), 5);
  const std::vector<IPHREC> e = run.entries();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_TRUE(e[2].isCut());
  EXPECT_EQ(e[2].linkDown, -1);
  for (int n : {4, 5}) {
    EXPECT_EQ(testing::rowOf(e[static_cast<std::size_t>(n - 1)]).purchased, 0);
    EXPECT_EQ(e[static_cast<std::size_t>(n - 1)].unitCost, 2.5f);
    EXPECT_EQ(e[static_cast<std::size_t>(n - 1)].source, 7);
    EXPECT_EQ(e[static_cast<std::size_t>(n - 1)].date, 1667);
  }
  EXPECT_EQ(run.at(19, 62, 15), "Clipboard:1    ");
  expectOnlyThePointerChanged(before);
  EXPECT_FALSE(run.frame->messages().holds(100));
}

TEST_F(HistoryWindowTest, TheLastEntryCannotBeCut) {
  run.writeRows({{0, 0, 1, 1, 1, 12, 1}});
  setPointer(1);
  const std::string history = testing::fileBytes(run.historyPath());
  std::string shownText;
  run.keys.key(kCtrlY).then([&] { shownText = run.at(25, 1, 51); }).key(key::kEsc);
  open();
  EXPECT_EQ(shownText, "SYSXXX:Cannot clip the last remaining history item.");
  EXPECT_EQ(testing::fileBytes(run.historyPath()), history);
}

// The window rewrites the item record from a fresh read: what another
// station wrote into it meanwhile survives.
TEST_F(HistoryWindowTest, AnotherStationsChangeToTheItemSurvivesThePointerWrite) {
  run.writeRows({{0, 2, 1, 1, 1, 12, 1}, {1, 0, 2, 2, 1, 12, 1}});
  setPointer(1);
  run.keys
      .then([&] {
        INVREC item = INVREC::decode(inventory.read(kItem));
        item.onHand = 4;  // a sale at the point of sale
        inventory.write(kItem, item.encode());
      })
      .key(kCtrlY)  // cut the top end: the pointer moves to 2
      .key(key::kEsc);
  open();
  const INVREC item = INVREC::decode(inventory.read(kItem));
  EXPECT_EQ(item.onHand, 4);
  EXPECT_EQ(item.historyPointer, 2);
}

TEST_F(HistoryWindowTest, ScrollingKeepsTheCurrentEntryOnScreen) {
  std::vector<Row> rows;
  for (int k = 1; k <= 12; ++k) {
    rows.push_back({static_cast<float>(k - 1), static_cast<float>(k == 12 ? 0 : k + 1),
                    static_cast<float>(k), 0, 1, 12, 1});
  }
  run.writeRows(rows);
  setPointer(1);
  // The bought column shows which entry stands on a row.
  auto entryOn = [&](int r) {
    for (int k = 1; k <= 12; ++k) {
      if (shown(r, 14, 11) == L::bought(k)) return k;
    }
    return 0;
  };
  std::vector<std::pair<int, int>> seen;  // (entry on row 1, row of the pointer)
  auto look = [&] {
    int pointerRow = 0;
    for (int r = 1; r <= 8; ++r) {
      if (shown(r, 3, 1) == "\x10") pointerRow = r;
    }
    seen.emplace_back(entryOn(1), pointerRow);
  };
  for (int i = 0; i < 9; ++i) run.keys.key(key::kDown);
  run.keys.then(look)
      .key(key::kPgUp)
      .then(look)
      .key(key::kEnd)
      .then(look)
      .key(key::kPgUp)
      .then(look)
      .key(key::kPgDn)
      .then(look)
      .key(key::kDown)
      .then([&] { seen.emplace_back(message() == "SYS147" ? 1 : 0, 0); })
      .key(key::kHome)
      .then(look)
      .key(key::kUp)
      .then([&] { seen.emplace_back(message() == "SYS146" ? 1 : 0, 0); })
      .key(key::kEsc);
  open();
  const std::vector<std::pair<int, int>> expected{
      {3, 8},   // nine down: entry 10 on row 8, entry 3 on row 1
      {1, 8},   // only two above: both move up two
      {12, 1},  // the bottom end on the first row
      {4, 1},   // eight up
      {12, 1},  // eight down again
      {1, 0},   // no entry below: message 47
      {1, 1},   // the top end
      {1, 0},   // no entry above: message 46
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(shown(2, 14, 11), L::bought(2));
}

TEST_F(HistoryWindowTest, DamagedListIsShownAndNothingIsWritten) {
  run.writeRows({{2, 0, 1, 1, 1, 12, 1}, {1, 0, 2, 2, 1, 12, 1}});  // links up in a loop
  setPointer(1);
  const std::string history = testing::fileBytes(run.historyPath());
  const Bytes item = itemBytes();
  std::string shownText;
  run.keys.then([&] { shownText = run.at(25, 1, 40); }).key('x');
  const HistoryWindowResult r = open();
  EXPECT_EQ(shownText, "SYSXXX:Purchase history damaged at entry");
  EXPECT_EQ(r.historyPointer, 1);
  EXPECT_EQ(testing::fileBytes(run.historyPath()), history);
  EXPECT_EQ(itemBytes(), item);
  EXPECT_FALSE(run.frame->messages().holds(100));
}

}  // namespace
}  // namespace korvu
