#include "inventory/item_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "frame/error_trap.h"
#include "frame/message_texts.h"
#include "inventory/intake_receipt.h"
#include "inventory/item_form_test_support.h"
#include "inventory/popup_test_support.h"
#include "platform/keys.h"
#include "platform/mbf.h"
#include "records/field_codec.h"
#include "records/purchase_history.h"

namespace korvu {
namespace {

using testing::FormTest;
using testing::HookedKeys;

std::string text(const std::string& t) {
  return fitField("SYSXXX:" + t, 59);
}
std::string msg(int n) {
  return fitField(messageText(n), 59);
}
const std::string kBlankKey(kStockKeyLength, ' ');

// Every file of the data directory with its bytes.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const std::filesystem::path& dir) {
  Snapshot files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    files[e.path().filename().string()] = testing::fileBytes(e.path());
  }
  return files;
}
// The names of the files that differ between two snapshots.
std::set<std::string> changedFiles(const Snapshot& before, const Snapshot& after) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    if (it == after.end() || it->second != bytes) names.insert(name);
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) names.insert(name);
  }
  return names;
}

// An item in use with prices and figures the point of sale keeps, and
// bytes in the record's unused places.
INVREC stocked(std::string description, double onHand) {
  INVREC r = testing::savedItem(std::move(description));
  r.unitCost = "10";
  r.markup = "50";
  r.regularPrice = "15";
  r.minimumPrice = "12";
  r.onHand = onHand;
  r.sold = 2;
  r.committed = 1;
  r.lastCustomer = 77;
  r.lastSoldPrice = 14.5f;
  r.entryClerk = "PAT MORROW";
  r.dateEntered = "12-01-90";
  r.dateAcquired = "11-30-1990";
  r.lastSoldDate = "01-02-1991";
  r.lastInvoice = "004512";
  r.costOfSales = 20;
  r.amountSold = 29;
  for (std::size_t i : {118, 119, 239, 246, 380, 389, 400, 409}) r.raw[i] = 'x';
  return r;
}

// The byte ranges the form owns in the item record.
const std::vector<std::pair<std::size_t, std::size_t>> kFormOwned = {
    {0, 3},     // class
    {3, 90},    // description, detail lines
    {93, 2},    // unit IN
    {95, 8},    // cross-reference
    {103, 4},   // unit OUT
    {107, 1},   // commission code
    {108, 10},  // minimum price
    {122, 1},   // in-use mark
    {153, 30},  // location
    {191, 8},   // on hand
    {223, 16},  // minimum and maximum quantity
    {247, 8},   // date entered
    {271, 8},   // freight per unit
    {279, 8},   // conversion factor
    {291, 4},   // history pointer
    {303, 10},  // supplier type, number, agreement, percentage
    {333, 30},  // cost, mark-up, regular price
    {379, 1},   // tax code
    {390, 10},  // invoice number
};

bool formOwned(std::size_t offset) {
  for (const auto& [at, width] : kFormOwned) {
    if (offset >= at && offset < at + width) return true;
  }
  return false;
}

class SaveTest : public FormTest {
 protected:
  SaveTest() {
    context.netflag = 1;  // a store network: every lock is taken
    addVendor("HARBOR SUPPLY");
    SUPREC consignor = SUPREC::decode({});
    consignor.name = "JUDITH KEMP";
    consignor.street = "42 ORCHARD LANE";
    consignor.cityStateZip = "PORT ELLIS, ME 04103";
    consignor.telephone = "(207) 555-0199";
    RecordFile(dir / kConsignorFile, SUPREC::kLength).write(1, consignor.encode());
    writeItem(12, stocked("BRASS LAMP", 5));
    writeItem(13, stocked("TABLE LAMP", 3));
    INVREC consigned = stocked("OIL PAINTING", 1);
    consigned.classNumber = "012";
    consigned.detail1 = "HARBOR AT DUSK";
    consigned.detail2 = "GILT FRAME";
    consigned.supplierType = "2";
    consigned.agreement = "2";
    consigned.consignPercent = "40";
    writeItem(14, consigned);
    writeItem(55, stocked("ONE OF A KIND", 0));
  }

  void setConfigByte(std::size_t at, char c) {
    RecordFile cnf(dir / kConfigFile, static_cast<std::size_t>(ConfigView::Full));
    Bytes rec = cnf.read(1);
    rec[at] = static_cast<std::uint8_t>(c);
    cnf.write(1, rec);
  }
  void setPrinterDigit(char d) { setConfigByte(225, d); }

  // Selects item n (typed) and goes on to row 6.
  HookedKeys& select(const std::string& n) { return keys.type(n).keys({key::kTab, key::kTab}); }
  HookedKeys& tabs(int n) {
    for (int i = 0; i < n; ++i) keys.key(key::kTab);
    return keys;
  }

  RunOutcome run() { return runInProcess(station, context, runEditInventory); }

  std::string at(int r, int first, int last) const { return station.screen.span(r, first, last); }
  std::string message() const { return at(25, 2, 60); }
  std::pair<int, int> pointer() const {
    for (int r = 5; r <= 23; ++r) {
      const std::string row = station.screen.span(r, 1, Screen::kCols);
      const auto c = row.find('\x10');
      if (c != std::string::npos) return {r, static_cast<int>(c) + 1};
    }
    return {0, 0};
  }
  std::string dump() const {
    std::string s;
    for (int r = 1; r <= Screen::kRows; ++r) s += station.screen.span(r, 1, Screen::kCols) + "\n";
    return s;
  }

  Bytes itemBytes(long n) { return RecordFile(dir / kInventoryFile, INVREC::kLength).read(n); }
  INVREC item(long n) { return INVREC::decode(itemBytes(n)); }
  std::string storedKey(long n) {
    return field::text(RecordFile(dir / kStockKeyFile, kStockKeyLength).read(n), 0, 14);
  }
  // The item the index finds under `key`, 0 when none.
  long keyOwner(const std::string& key) {
    RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
    StockKeyIndex index(dir.path(), messages, false, tp.platform.screen);
    index.SKXOPEN();
    index.SKXSEEK(stockKeyText(key));
    return index.found() ? index.item() : 0;
  }
  long historyCount() { return RecordFile(dir / kPurchaseHistoryFile, IPHREC::kLength).count(); }
  IPHREC history(long n) {
    return IPHREC::decode(RecordFile(dir / kPurchaseHistoryFile, IPHREC::kLength).read(n));
  }

  HookedKeys keys;
  Platform station{keys,       tp.clock,      tp.sound,   tp.display,
                   tp.chainer, DeviceTable{}, dir.path(), tp.sys};
};

// ---------------------------------------------------------------------------
// The checks

// A form that passes every check; each case then changes some cells.
void fillPassingForm(Screen& s) {
  const std::tuple<int, int, const char*> cells[] = {
      {6, 24, "000"}, {7, 24, "BRASS LAMP"}, {13, 24, "EA"}, {14, 24, "00000"},
      {16, 24, "1"},  {17, 24, "2"},         {17, 33, "40"}, {22, 33, "   15.00000"},
  };
  for (const auto& [row, col, value] : cells) {
    s.locate(row, col);
    s.print(value);
  }
}

struct CheckCase {
  const char* what;
  bool consignment;
  std::vector<std::tuple<int, int, std::string>> cells;
  std::optional<SaveStop> stop;
};

TEST(SaveChecks, TheTopmostFailingRowWins) {
  const SaveStop row17{8, 17, 23, 24}, row16{8, 16, 23, 24}, row14{8, 14, 23, 24};
  const SaveStop row13{8, 13, 23, 24}, row7{8, 7, 23, 24}, row6{8, 6, 23, 24};
  const SaveStop price{8, 22, 32, 33};
  const CheckCase cases[] = {
      {"all filled", true, {}, std::nullopt},
      {"consigned, percentage 05", true, {{17, 33, "05"}}, row17},
      {"consigned, percentage 00", true, {{17, 33, "00"}}, row17},
      {"consigned, percentage blank", true, {{17, 33, "  "}}, row17},
      {"consigned, percentage 50", true, {{17, 33, "50"}}, std::nullopt},
      {"consigned flat rate needs no percentage",
       true,
       {{17, 24, "1"}, {17, 33, "  "}},
       std::nullopt},
      {"consigned, agreement 0", true, {{17, 24, "0"}}, row17},
      {"vendor item, agreement 0", false, {{17, 24, "0"}, {17, 33, "0 "}}, std::nullopt},
      {"agreement blank", false, {{17, 24, " "}}, row17},
      {"supplier blank", false, {{16, 24, " "}}, row16},
      {"minimum's first column blank", false, {{14, 24, " 5   "}}, row14},
      {"unit IN blank", false, {{13, 24, "  "}}, row13},
      {"description's first column blank", false, {{7, 24, " BRASS"}}, row7},
      {"class blank", false, {{6, 24, "   "}}, row6},
      {"supplier and minimum blank", false, {{16, 24, " "}, {14, 24, " "}}, row14},
      {"class, agreement and supplier blank",
       true,
       {{6, 24, " "}, {17, 24, " "}, {16, 24, " "}},
       row6},
      {"regular price 0", false, {{22, 33, "    0.00000"}}, price},
      {"price 0 and description blank", false, {{22, 33, "           "}, {7, 24, " "}}, row7},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    fillPassingForm(s);
    for (const auto& [row, col, value] : c.cells) {
      s.locate(row, col);
      s.print(value);
    }
    EXPECT_EQ(missingRequiredField(s, c.consignment), c.stop);
  }
}

TEST_F(SaveTest, FailedCheckShowsMessage8OnItsRowAndWritesNothing) {
  // Agreement 2 with the percentage typed over as 05.
  select("14");
  tabs(15).type("05");
  Snapshot before;
  keys.then([&] { before = snapshot(dir.path()); });
  keys.key(key::kEnter);
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(at(17, 33, 34), "05");
  EXPECT_EQ(message(), msg(8));
  EXPECT_EQ(pointer(), std::make_pair(17, 23));
  EXPECT_EQ(changedFiles(before, snapshot(dir.path())), std::set<std::string>{});
}

// The refusals before the required fields, each with its message and the
// row the pointer goes to; nothing is written by any.
TEST_F(SaveTest, SaveNeedsTheSelectedItemOnRow5) {
  struct Case {
    const char* what;
    std::function<void()> script;
    std::string message;
    std::pair<int, int> pointer;
    std::string row5;  // columns 24-33 afterwards
  };
  const Case cases[] = {
      {"another number typed and left backward",
       [&] {
         select("12").keys({key::kShiftTab, key::kShiftTab}).type("13");
         keys.keys({key::kShiftTab, key::kEnter});
       },
       text("Please Select Item Before Saving."),
       {5, 23},
       "13        "},
      {"the same number typed over the entry",
       [&] {
         select("12").keys({key::kShiftTab, key::kShiftTab}).type("12");
         keys.keys({key::kShiftTab, key::kEnter});
       },
       text("Please Select Item Before Saving."),
       {5, 23},
       "12        "},
      {"a number past the record count",
       [&] {
         select("12").keys({key::kShiftTab, key::kShiftTab}).type("65");
         keys.keys({key::kShiftTab, key::kEnter});
       },
       text("Inventory Set to End at  60"),
       {6, 23},
       "          "},
      {"a key with no item number and a quantity above 1",
       [&] {
         keys.type("12").key(key::kTab).type("LAMPSHADE").key(key::kShiftTab);
         // The item-number part blanked to its end at column 37 (the key's
         // end stays), then backward to row 23 and on to row 15.
         keys.keys({key::kCtrlEnd, key::kShiftTab});
         for (int i = 0; i < 10; ++i) keys.key(key::kShiftTab);
         keys.type("3").key(key::kEnter);
       },
       text("Multiple Unique Stock Keys Not Allowed"),
       {14, 23},
       "          "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keys = HookedKeys{};
    Snapshot before;
    keys.then([&] { before = snapshot(dir.path()); });
    c.script();
    run();
    SCOPED_TRACE(dump());
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(pointer(), c.pointer);
    EXPECT_EQ(at(5, 24, 33), c.row5);
    EXPECT_EQ(changedFiles(before, snapshot(dir.path())), std::set<std::string>{});
  }
}

TEST_F(SaveTest, NoAtTheConfirmationLeavesEveryFileUnchanged) {
  Snapshot before;
  select("12").type("X");  // the class typed over
  keys.then([&] { before = snapshot(dir.path()); });
  keys.keys({key::kEnter, 'N'});
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(changedFiles(before, snapshot(dir.path())), std::set<std::string>{});
  EXPECT_EQ(message(), std::string(59, ' '));
  EXPECT_EQ(pointer(), std::make_pair(6, 23));
  // The class exit ran first; the side help is the class field's again.
  EXPECT_EQ(at(6, 24, 26), "X  ");
  EXPECT_EQ(at(7, 55, 76), "Type a three letter   ");
  ASSERT_GE(tp.sound.tones.size(), 1u);
  EXPECT_EQ(tp.sound.tones.back(), (Tone{2000, 1}));
}

// ---------------------------------------------------------------------------
// The write

TEST_F(SaveTest, RoundTripChangesOnlyTheBytesTheFormOwns) {
  const Bytes before = itemBytes(12);
  select("12").type("111");             // class
  keys.keys({key::kTab, key::kEnter});  // on to row 7, and save
  keys.then([&] { EXPECT_EQ(message(), fitField("SYSXXX:Is Data Correct ?  [ Y / N ]", 59)); });
  keys.key('Y');
  keys.then([&] {
    EXPECT_EQ(at(7, 55, 76), fitField("Entry Written.", 22));
    EXPECT_EQ(at(9, 55, 76), fitField("SKU No.          12", 22));
    EXPECT_EQ(at(10, 55, 76), fitField("On Hand     5.00000", 22));
    EXPECT_EQ(station.screen.attrAt(7, 55), attrOf(0, 7));
    EXPECT_EQ(message(),
              fitField("SYSXXX:Entry Complete. Options: \x11\xC4\xD9=Next  Esc=Exit", 59));
  });
  keys.key(key::kEsc);
  const RunOutcome out = run();
  SCOPED_TRACE(dump());
  ASSERT_TRUE(out.passed.has_value());
  EXPECT_EQ(out.passed->program, "XJ");  // back to the caller without another question

  const Bytes after = itemBytes(12);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (!formOwned(i)) {
      EXPECT_EQ(after[i], before[i]) << "offset " << i;
    }
  }
  const INVREC r = INVREC::decode(after);
  EXPECT_EQ(r.classNumber, "111");
  EXPECT_EQ(r.description, fitField("BRASS LAMP", 30));
  EXPECT_EQ(r.location, fitField("SHELF 1", 30));
  EXPECT_EQ(r.unitCost, fitField("10.00", 10));
  EXPECT_EQ(r.markup, fitField("50.00000", 10));
  EXPECT_EQ(r.regularPrice, fitField("15.00000", 10));
  EXPECT_EQ(r.minimumPrice, fitField("12.00000", 10));
  EXPECT_EQ(r.onHand, 5);
  EXPECT_EQ(r.dateEntered, "12-01-90");  // a valid month stays
  EXPECT_EQ(r.supplierType, "1");
  EXPECT_EQ(r.supplierNumber, fitField("1", 6));
  // No history yet: the first entry, a change of 0 (costing method 1).
  EXPECT_EQ(r.historyPointer, 1);
  ASSERT_EQ(historyCount(), 1);
  EXPECT_EQ(history(1).purchased, 0);
  EXPECT_EQ(history(1).item, 12);
  // The item keeps its default key.
  EXPECT_EQ(storedKey(12), defaultStockKey(12));
}

TEST_F(SaveTest, BlankFieldsStoreTheirDefaults) {
  INVREC r = stocked("PAPER CLIPS", 2);
  r.unitOut = "    ";
  r.location = "";
  r.conversion = 0;
  r.dateEntered = "";
  writeItem(20, r);
  select("20").key(key::kTab).key(key::kEnter).key('Y').key(key::kEsc);
  run();
  SCOPED_TRACE(dump());
  const INVREC saved = item(20);
  EXPECT_EQ(saved.unitOut, "EA  ");
  EXPECT_EQ(saved.unitIn, "EA");
  EXPECT_EQ(saved.location, fitField("YOUR STORE NAME", 30));
  EXPECT_EQ(saved.conversion, 1);
  EXPECT_EQ(field::dbl(std::span<const std::uint8_t>(itemBytes(20)), 279), 1.0);
  EXPECT_EQ(saved.dateEntered, "01-15-91");

  // A unique item with a quantity of 3 (row 12 goes on to row 15).
  keys = HookedKeys{};
  select("55");
  tabs(7).type("3").keys({key::kEnter, 'Y', key::kEsc});
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(item(55).onHand, 1);
}

TEST_F(SaveTest, NewItemIsWrittenWholeWithItsFirstHistoryEntry) {
  select("30").type("000");
  keys.key(key::kTab).type("NEW WIDGET");
  tabs(11).type("4");  // rows 8 to 14 with their defaults, then the quantity
  tabs(4).type("10");  // the supplier, commission and tax code, then the cost
  keys.key(key::kTab).type("50").keys({key::kEnter, 'Y', key::kEsc});
  run();
  SCOPED_TRACE(dump());
  const INVREC r = item(30);
  EXPECT_TRUE(r.inUse());
  EXPECT_EQ(r.description, fitField("NEW WIDGET", 30));
  EXPECT_EQ(r.onHand, 4);
  EXPECT_EQ(r.regularPrice, fitField("15.00000", 10));
  EXPECT_EQ(r.supplierType, "1");
  EXPECT_EQ(r.supplierNumber, fitField("1", 6));
  EXPECT_EQ(r.agreement, "0");
  EXPECT_EQ(r.consignPercent, "0 ");
  EXPECT_EQ(r.dateEntered, "01-15-91");
  // A new item records a change of 0, with its cost and vendor.
  EXPECT_EQ(r.historyPointer, 1);
  ASSERT_EQ(historyCount(), 1);
  EXPECT_EQ(history(1).purchased, 0);
  EXPECT_EQ(history(1).unitCost, 10);
  EXPECT_EQ(history(1).source, 1);
}

TEST_F(SaveTest, ASaleWrittenBetweenLoadAndSaveSurvives) {
  select("12");
  tabs(12).type("7");  // on hand 5 -> 7 on the form
  keys.then([&] {
    // The point of sale sells one meanwhile.
    INVREC sale = item(12);
    sale.onHand = 4;
    sale.sold = 3;
    sale.lastSoldPrice = 15;
    sale.lastInvoice = "004513";
    writeItem(12, sale);
  });
  keys.keys({key::kEnter, 'Y', key::kEsc});
  run();
  SCOPED_TRACE(dump());
  const INVREC r = item(12);
  EXPECT_EQ(r.onHand, 6);  // the sale and the form's two more
  EXPECT_EQ(r.sold, 3);
  EXPECT_EQ(r.lastSoldPrice, 15);
  EXPECT_EQ(r.lastInvoice, "004513");
  EXPECT_EQ(at(10, 55, 76), fitField("On Hand     6.00000", 22));
  // The history records the form's change.
  ASSERT_EQ(historyCount(), 1);
  EXPECT_EQ(history(1).purchased, 2);
}

TEST_F(SaveTest, TwoSavesOfTheSameNewKeyOneIsRefused) {
  // Station A gives item 12 the key LAMP; its key check passes.
  keys.type("12").key(key::kTab).type("LAMP").key(key::kTab);
  Snapshot before;
  keys.then([&] {
    // Station B saves item 13 with the same key first.
    HookedKeys otherKeys;
    otherKeys.type("13").key(key::kTab).type("LAMP").keys({key::kEnter, 'Y', key::kEsc});
    Platform other(otherKeys, tp.clock, tp.sound, tp.display, tp.chainer, DeviceTable{},
                   dir.path());
    runInProcess(other, context, runEditInventory);
    before = snapshot(dir.path());
  });
  keys.keys({key::kEnter, 'Y'});
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(keyOwner("LAMP"), 13);
  EXPECT_EQ(storedKey(13), fitField("LAMP", 14));
  EXPECT_EQ(keyOwner(defaultStockKey(13)), 0);  // B's old key went
  // A wrote nothing and is back in the key part.
  EXPECT_EQ(changedFiles(before, snapshot(dir.path())), std::set<std::string>{});
  EXPECT_EQ(storedKey(12), defaultStockKey(12));
  EXPECT_EQ(message(), text("Duplicate Stock Keys Not Allowed"));
  EXPECT_EQ(pointer(), std::make_pair(5, 33));
  EXPECT_EQ(at(5, 34, 47), kBlankKey);
}

TEST_F(SaveTest, MissingDefaultKeysAreWrittenUpToTheItem) {
  // KORVUIDK.DTA cut short at 40 records; the tree still has every key.
  std::filesystem::resize_file(dir / kStockKeyFile, 40 * kStockKeyLength);
  writeItem(50, stocked("LAST PERPETUAL", 1));
  select("50").keys({key::kTab, key::kEnter, 'Y', key::kEsc});
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(RecordFile(dir / kStockKeyFile, kStockKeyLength).count(), 50);
  for (long m = 41; m <= 50; ++m) {
    EXPECT_EQ(storedKey(m), defaultStockKey(m)) << m;
    EXPECT_EQ(keyOwner(defaultStockKey(m)), m);
  }
}

// ---------------------------------------------------------------------------
// Faults: the Nth write, flush or lock of the save fails
//
// Item 12, consigned, gets the key LAMP and two more on hand, and its
// intake receipt is printed (LPT1, a printer file in the data directory).
// For every N the Nth write or flush (ENOSPC after 20 bytes, EIO, EUCLEAN
// that has no row of its own) or lock (ENOLCK) of the save and the receipt
// fails: the program shows the trap's message, and the error log holds
// whole screens (the unforeseen error's one); the same save made again
// then lands whole: one history entry, which the item points to (none left
// behind by the failed try), the key in both key files, every file whole.

struct SaveFault {
  const char* name;
  int errnum;
  std::initializer_list<testing::Call> calls;
  std::size_t torn;
};

TEST_F(SaveTest, AFailedSaveShowsTheTrapAndTheSameSaveThenLandsWhole) {
  INVREC consigned = stocked("BRASS LAMP", 5);
  consigned.supplierType = "2";
  consigned.agreement = "2";
  consigned.consignPercent = "40";
  writeItem(12, consigned);
  setPrinterDigit('1');
  const Snapshot clean = snapshot(dir.path());
  const SaveFault faults[] = {
      {"disk full mid-record", ENOSPC, {testing::Call::Write}, 20},
      {"I/O error on a write or flush", EIO, {testing::Call::Write, testing::Call::Sync}, 0},
      {"unforeseen error on a write", EUCLEAN, {testing::Call::Write}, 0},
      {"lock table full", ENOLCK, {testing::Call::Lock}, 0},
  };
  auto errorLog = [&] { return testing::fileBytes(dir / kErrorLogName); };
  // The first Y saves, the second prints the receipt. `afterYes` runs as
  // the key after each Y is awaited: a trap that shows there takes that key.
  auto saveScript = [&](HookedKeys& k, const std::function<void()>& beforeYes,
                        const std::function<void()>& afterYes) {
    k.type("12").key(key::kTab).type("LAMP").key(key::kTab);
    for (int i = 0; i < 12; ++i) k.key(key::kTab);
    k.type("7").key(key::kEnter).then(beforeYes).key('Y').then(afterYes).key('Y').then(afterYes);
    k.key(key::kEsc);
  };
  for (const SaveFault& f : faults) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (!clean.contains(e.path().filename().string())) std::filesystem::remove(e.path());
      }
      for (const auto& [name, bytes] : clean) {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
      }
      tp.sys.disarm();
      HookedKeys first;
      Platform one{first,      tp.clock,      tp.sound,   tp.display,
                   tp.chainer, DeviceTable{}, dir.path(), tp.sys};
      std::string shown;
      bool firedInSave = false;
      saveScript(
          first, [&] { tp.sys.failAt(n, f.errnum, f.calls, f.torn); },
          [&] {
            if (firedInSave) return;
            shown = one.screen.span(25, 2, 60);
            firedInSave = tp.sys.fired();
          });
      const RunOutcome out = runInProcess(one, context, runEditInventory);
      const bool fired = tp.sys.fired();
      tp.sys.disarm();
      if (!firedInSave) {
        // Past the save's own calls (leaving the program): it landed.
        EXPECT_EQ(item(12).onHand, 7);
        EXPECT_EQ(historyCount(), 1);
        EXPECT_EQ(errorLog(), "");
        EXPECT_FALSE(testing::printerOutput(dir.path(), 1).empty());
        EXPECT_GT(n, 1);
        if (!fired) break;
        continue;
      }
      const std::string entryComplete =
          fitField("SYSXXX:Entry Complete. Options: \x11\xC4\xD9=Next  Esc=Exit", 59);
      const std::string receiptQuestion =
          fitField("SYSXXX:Print Consignor Receipt ?  [ Y / N ]", 59);
      const bool wentOn = shown == entryComplete || shown == receiptQuestion;
      if (wentOn) {
        // A failed release of a lock (the file's closing releases it): the
        // save went on and landed.
        EXPECT_EQ(f.errnum, ENOLCK);
        EXPECT_EQ(item(12).onHand, 7);
      } else {
        const int code =
            runErrorFromErrno(f.errnum, f.errnum == ENOLCK ? SysOp::Lock : SysOp::Write);
        EXPECT_EQ(shown, msg(errorClass(code).msgno));
        EXPECT_TRUE(out.ended);
      }
      const std::string log = errorLog();
      if (f.errnum == EUCLEAN && !wentOn) {
        ASSERT_EQ(log.size(), 25u * 81u);
        EXPECT_NE(log.find("Structure needs cleaning", 24 * 81), std::string::npos) << log;
      } else {
        EXPECT_EQ(log, "");
      }

      HookedKeys again;
      Platform two{again,      tp.clock,      tp.sound,   tp.display,
                   tp.chainer, DeviceTable{}, dir.path(), tp.sys};
      std::string complete;
      saveScript(
          again, [] {}, [&] { complete = two.screen.span(25, 2, 60); });
      runInProcess(two, context, runEditInventory);
      EXPECT_EQ(complete, entryComplete);
      const INVREC r = item(12);
      EXPECT_EQ(r.onHand, 7);
      EXPECT_EQ(storedKey(12), fitField("LAMP", 14));
      EXPECT_EQ(keyOwner("LAMP"), 12);
      EXPECT_EQ(keyOwner(defaultStockKey(12)), 0);
      ASSERT_EQ(historyCount(), 1);
      EXPECT_EQ(r.historyPointer, 1);
      EXPECT_EQ(history(1).item, 12);
      EXPECT_EQ(history(1).purchased, 2);
      for (const auto& [name, length] :
           std::vector<std::pair<std::string, std::size_t>>{{kInventoryFile, INVREC::kLength},
                                                            {kPurchaseHistoryFile, IPHREC::kLength},
                                                            {kStockKeyFile, kStockKeyLength},
                                                            {kStockKeyTreeFile, 2048}}) {
        EXPECT_EQ(std::filesystem::file_size(dir / name) % length, 0u) << name;
      }
      for (long m = 1; m <= 60; ++m) {
        if (m != 12) {
          EXPECT_EQ(keyOwner(defaultStockKey(m)), m) << m;
        }
      }
    }
  }
}
// A station killed in the middle of a key change left the index's journal:
// the next form to open rolls it back and says so on the message line.
TEST_F(SaveTest, AnInterruptedKeyChangeIsUndoneWhenTheFormOpensAndSaidOnce) {
  {
    testing::FaultSysCalls calls;
    RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
    StockKeyIndex index(dir.path(), messages, true, tp.platform.screen, calls);
    index.SKXOPEN();
    calls.killAt(3, {testing::Call::Write});  // the journal and one node landed
    EXPECT_THROW(index.SKXCHANGE(defaultStockKey(12), "LAMP", 12), testing::Killed);
  }
  ASSERT_TRUE(std::filesystem::exists(dir / kStockKeyChangeJournal));
  std::string first, later;
  keys.then([&] { first = message(); }).type("12").then([&] { later = message(); });
  run();
  EXPECT_EQ(first, text(kStockKeyRolledBack));
  EXPECT_NE(later, text(kStockKeyRolledBack));
  EXPECT_FALSE(std::filesystem::exists(dir / kStockKeyChangeJournal));
  EXPECT_EQ(keyOwner(defaultStockKey(12)), 12);
  EXPECT_EQ(keyOwner("LAMP"), 0);
}

// ---------------------------------------------------------------------------
// After the write

TEST_F(SaveTest, NextClearsTheFormForAnotherItem) {
  select("12").keys({key::kEnter, 'Y'});
  keys.then([&] {});
  keys.key('1');
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(pointer(), std::make_pair(5, 23));
  EXPECT_EQ(at(7, 24, 53), std::string(30, ' '));
  EXPECT_EQ(at(13, 24, 44), "  /  /               ");
  // The rounding notes at column 44 are drawn again after the clear.
  EXPECT_EQ(at(22, 44, 76), "Fractional amounts (pennies) will");
  EXPECT_EQ(at(23, 44, 76), "round up for accounting purposes.");
  EXPECT_EQ(at(7, 55, 76), "Type a preassigned    ");
  EXPECT_EQ(message(), std::string(59, ' '));

  // Row 5 still shows item 12, but the cleared form is no item to save.
  keys = HookedKeys{};
  select("12").keys({key::kEnter, 'Y', '1', key::kShiftTab, key::kEnter});
  run();
  EXPECT_EQ(message(), text("Please Select Item Before Saving."));
}

TEST_F(SaveTest, EntryCompleteTakesOnlyItsKeys) {
  std::size_t tones = 0;
  select("12").keys({key::kEnter, 'Y'});
  keys.then([&] { tones = tp.sound.tones.size(); });
  keys.keys({'x', key::kTab});
  keys.then([&] {
    ASSERT_EQ(tp.sound.tones.size(), tones + 2);
    EXPECT_EQ(tp.sound.tones[tones], (Tone{82, 1}));
    EXPECT_EQ(tp.sound.tones[tones + 1], (Tone{82, 1}));
  });
  keys.key('2');
  const RunOutcome out = run();
  ASSERT_TRUE(out.passed.has_value());
  EXPECT_EQ(out.passed->program, "XJ");
}

TEST_F(SaveTest, NewSupplierFromTheFormIsAppendedAndUsed) {
  select("12");
  tabs(13).type("0");  // row 16: a new vendor
  keys.type("ACME TOOLS").key(key::kTab).type("1 MAIN ST").key(key::kTab);
  keys.type("TOWN, ST 00001").key(key::kTab).type("555-0100").key(key::kEnter);
  keys.then([&] {
    // The blinking "?" stands at column 29.
    EXPECT_EQ(at(25, 2, 47), "SYS110:Save/Abort/Continue ?  Press S, A, or C");
  });
  keys.key('S');
  keys.then([&] {
    EXPECT_EQ(pointer(), std::make_pair(18, 23));
    EXPECT_EQ(at(16, 24, 27), "2   ");
    EXPECT_EQ(at(17, 24, 24), "0");
  });
  keys.keys({key::kEnter, 'Y', key::kEsc});
  run();
  SCOPED_TRACE(dump());

  RecordFile vendors(dir / kVendorFile, SUPREC::kLength);
  ASSERT_EQ(vendors.count(), 2);
  const std::string expected = fitField("ACME TOOLS", 30) + fitField("1 MAIN ST", 30) +
                               fitField("TOWN, ST 00001", 30) + fitField("555-0100", 30) +
                               std::string(60, ' ') + "01-15-1991" + "01-15-1991" +
                               std::string(40, ' ');
  const Bytes account = vendors.read(2);
  EXPECT_EQ(std::string(account.begin(), account.end()), expected);
  EXPECT_EQ(item(12).supplierNumber, fitField("2", 6));
}

// ---------------------------------------------------------------------------
// The intake receipt

TEST_F(SaveTest, ConsignedItemPrintsItsReceiptOnTheConfiguredPrinter) {
  setPrinterDigit('2');
  select("14").key(key::kTab).key(key::kEnter).key('Y');
  keys.then(
      [&] { EXPECT_EQ(message(), fitField("SYSXXX:Print Consignor Receipt ?  [ Y / N ]", 59)); });
  keys.keys({'Y', key::kEsc});
  run();
  SCOPED_TRACE(dump());
  EXPECT_EQ(testing::printerOutput(dir.path(), 1), "");
  const std::string printed = testing::printerOutput(dir.path(), 2);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = printed.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(printed.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), kIntakeReceiptLines);
  EXPECT_EQ(lines[1].substr(67), "012 14 ");
  EXPECT_EQ(lines[16], "    " + fitField("JUDITH KEMP", 30));
  EXPECT_EQ(lines[24], "    Description:" + fitField("OIL PAINTING", 30));
  EXPECT_EQ(lines[27], "    Quantity In:****1");
  EXPECT_EQ(lines[28], "    Entry Clerk:" + fitField("PAT MORROW", 30));
  EXPECT_EQ(lines[33], "    40  Percent of the price the item(s) sold for.");
  EXPECT_EQ(lines[44], "\f");
}

TEST_F(SaveTest, ReceiptIsSkippedWithANoteWhenNoPrinterIsConfigured) {
  for (char digit : {'0', '7'}) {
    SCOPED_TRACE(digit);
    setPrinterDigit(digit);
    keys = HookedKeys{};
    select("14").key(key::kTab).type("X").keys({key::kEnter, 'Y'});
    keys.then([&] {
      EXPECT_EQ(at(8, 55, 76), "No Printer: No Receipt");
      EXPECT_EQ(message(),
                fitField("SYSXXX:Entry Complete. Options: \x11\xC4\xD9=Next  Esc=Exit", 59));
    });
    keys.key(key::kEsc);
    run();
    EXPECT_EQ(item(14).description.substr(0, 12), "XIL PAINTING");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(testing::printerOutput(dir.path(), n), "") << n;
  }
}

}  // namespace
}  // namespace korvu
