#include "item-delete/item_delete.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/error_trap.h"
#include "frame/message_texts.h"
#include "item-delete/item_delete_test_support.h"
#include "platform/keys.h"
#include "platform/mbf.h"

namespace korvu::testing {
namespace {

constexpr int kEnter = key::kEnter;

// The on-hand bytes (offset 191, MBF double) of a record.
std::vector<std::uint8_t> onHandBytes(const std::vector<std::uint8_t>& rec) {
  return {rec.begin() + 191, rec.begin() + 199};
}

// The record with the two fields the program owns (on hand, status) cut
// out: what must never change.
std::vector<std::uint8_t> otherBytes(std::vector<std::uint8_t> rec) {
  rec.erase(rec.begin() + 313, rec.begin() + 323);
  rec.erase(rec.begin() + 191, rec.begin() + 199);
  return rec;
}

const std::vector<std::uint8_t> kMbfZero(8, 0);
const std::vector<std::uint8_t> kMbfOne = {0, 0, 0, 0, 0, 0, 0, 0x81};

TEST(ItemDelete, StartScreenShowsHeaderTitleLabelsAndPrompt) {
  DeleteRun run;
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();

  EXPECT_EQ(out.context.prgstack[2], "KORVU033");
  EXPECT_EQ(run.span(3, 30, 51), " Merchantivale System ");
  EXPECT_EQ(run.span(3, 70, 78), "Module 33");
  EXPECT_EQ(run.span(3, 3, 11), " Tuesday ");
  EXPECT_EQ(run.span(7, 30, 51), "Delete / Restore Items");
  EXPECT_EQ(run.span(6, 2, 2), "\xC9");
  EXPECT_EQ(run.span(24, 79, 79), "\xBC");
  const std::vector<std::pair<int, std::string>> labels = {
      {10, "ITM / SKU #:"}, {11, "PLU / UPC #:"}, {12, "CLS / CR  #:"}, {13, "Item Detail:"},
      {14, "Item Detail:"}, {15, "Item Detail:"}, {16, "Item Status:"},
  };
  for (const auto& [r, text] : labels) EXPECT_EQ(run.span(r, 4, 15), text) << "row " << r;
  EXPECT_EQ(run.span(20, 4, 37), "Enter Item to Delete / Restore   \x10");
  EXPECT_EQ(run.span(25, 2, 13), "SYSXXX:READY");
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones.front(), (Tone{2000, 1}));
  const Screen& s = run.platform.screen;
  EXPECT_EQ(s.row(), 20);
  EXPECT_EQ(s.col(), 39);
}

TEST(ItemDelete, EntryKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string entry;    // row 20, columns 39-43, as the script ends
    std::string message;  // row 25
  };
  const std::vector<Case> cases = {
      {"five digits fill the field", {'1', '2', '3', '4', '5'}, "12345", ""},
      {"a sixth digit", {'1', '2', '3', '4', '5', '6'}, "12345", "SYS102:End of Field."},
      {"backspace deletes the last digit", {'1', '2', key::kBackspace}, "1    ", ""},
      {"backspace at the first column", {key::kBackspace}, "     ", "SYS101:Start of Field."},
      {"a letter", {'7', 'x'}, "7    ", "SYS103:Invalid Operator Response"},
      {"Ins does nothing", {'7', key::kIns}, "7    ", ""},
      {"a key clears the message", {'x', '4'}, "4    ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(20, 39, 43), c.entry) << run.dump();
    EXPECT_EQ(run.message(), c.message);
  }
}

TEST(ItemDelete, RefusalsLeaveTheRecordAndBlankTheNumber) {
  struct Case {
    const char* name;
    long itemRecords;  // size of the item file; 0 keeps the installation's
    std::string typed;
    std::string message;
    std::string statusRow;  // row 16 from column 16 ("" when nothing is shown)
  };
  const std::vector<Case> cases = {
      {"item 0", 0, "0", "SYS116:Entry Too Low or Not on File.", ""},
      {"nothing typed", 0, "", "SYS116:Entry Too Low or Not on File.", ""},
      {"one above the count", 2000, "2001", "SYS115:Entry Too High or End Before Start.", ""},
      {"99999 in a file that long", 99999, "99999", "SYS115:Entry Too High or End Before Start.",
       ""},
      {"a sold unique item", 0, "1500", "SYS173:Cannot Delete, Item Already Sold", "** SOLD **"},
      {"a perpetual item", 0, "500", "SYS174:Cannot Delete Perpetual Item Number", "QTY - 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    if (c.itemRecords) run.resizeItemFile(c.itemRecords);
    run.putItem(kUniqueItem, uniqueItem(kStatusSold));
    INVREC perpetual = uniqueItem();
    perpetual.onHand = 5;
    run.putItem(kPerpetualItem, perpetual);
    if (c.itemRecords >= 99999) run.putItem(99999, uniqueItem());
    const auto soldBefore = run.itemBytes(kUniqueItem);
    const auto perpetualBefore = run.itemBytes(kPerpetualItem);

    run.script().type(c.typed).key(kEnter);
    ASSERT_TRUE(run.run().inputEnded);

    EXPECT_EQ(run.message(), c.message) << run.dump();
    EXPECT_EQ(run.span(20, 39, 43), "     ");
    EXPECT_EQ(run.span(20, 4, 37), "Enter Item to Delete / Restore   \x10");
    if (!c.statusRow.empty()) {
      EXPECT_EQ(run.span(16, 16, 15 + static_cast<int>(c.statusRow.size())), c.statusRow);
    } else {
      EXPECT_EQ(run.span(10, 16, 20), "     ");
    }
    EXPECT_EQ(run.itemBytes(kUniqueItem), soldBefore);
    EXPECT_EQ(run.itemBytes(kPerpetualItem), perpetualBefore);
  }
}

TEST(ItemDelete, AConfigurationCutOffBeforeThePerpetualLimitStopsTheProgram) {
  // Read as blanks, the lost limit would make perpetual item 500 a unique
  // one that the program offers to delete.
  DeleteRun run;
  INVREC perpetual = uniqueItem();
  perpetual.onHand = 5;
  run.putItem(kPerpetualItem, perpetual);
  const auto before = run.itemBytes(kPerpetualItem);
  std::filesystem::resize_file(run.file(kConfigFile), 101);

  run.script().type("500").key(kEnter).type("y").key(kEnter);
  const RunOutcome out = run.run();

  EXPECT_TRUE(out.ended) << run.dump();
  EXPECT_NE(out.exitCode, 0);
  std::ifstream log(run.file("KORVUERL.DTA"));
  const std::string logged{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(logged.find("SYSM33:Safety Interrupt 23862"), std::string::npos) << logged;
  EXPECT_EQ(run.itemBytes(kPerpetualItem), before);
}

TEST(ItemDelete, ShowsTheItem) {
  DeleteRun run;
  run.putItem(kUniqueItem, uniqueItem("* rented *"));
  run.putStockKey(kUniqueItem, "CHAIR-0042");
  run.putItem(1501, uniqueItem());
  run.putStockKey(1501, defaultStockKey(1501));
  // The first item is shown, then the question is refused; the second item
  // is looked up and the script ends at its question.
  run.script().type("1500").key(kEnter).key('N').type("1501").key(kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  // 1501 is on the screen, with its default key shown as blanks.
  EXPECT_EQ(run.span(10, 16, 20), "01501") << run.dump();
  EXPECT_EQ(run.span(11, 16, 29), std::string(14, ' '));
  EXPECT_EQ(run.span(12, 16, 29), "012 / 00004711");
  EXPECT_EQ(run.span(13, 16, 45), "OAK ROCKING CHAIR             ");
  EXPECT_EQ(run.span(14, 16, 26), "CARVED ARMS");
  EXPECT_EQ(run.span(15, 16, 25), "CIRCA 1920");
  EXPECT_EQ(run.span(16, 16, 25), "INVENTORY ");

  DeleteRun first;
  first.putItem(kUniqueItem, uniqueItem("* rented *"));
  first.putStockKey(kUniqueItem, "CHAIR-0042");
  first.script().type("1500").key(kEnter);
  ASSERT_TRUE(first.run().inputEnded);
  EXPECT_EQ(first.span(11, 16, 29), "CHAIR-0042    ");
  // The status in capitals.
  EXPECT_EQ(first.span(16, 16, 25), "* RENTED *");
}

TEST(ItemDelete, TheQuestionFollowsTheStatus) {
  struct Case {
    std::string status;
    std::string question;
  };
  const std::vector<Case> cases = {
      {kStatusInventory, "Delete this Item from Inventory  ?  [ Y / N ]"},
      {kStatusRented, "Delete this Item from Inventory  ?  [ Y / N ]"},
      {kStatusDelivered, "Delete this Item from Inventory  ?  [ Y / N ]"},
      {kStatusDeleted, "Restore this Item to Inventory   ?  [ Y / N ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    DeleteRun run;
    run.putItem(kUniqueItem, uniqueItem(c.status));
    run.script().type("1500").key(kEnter);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(20, 4, 48), c.question) << run.dump();
  }
}

TEST(ItemDelete, ConfirmationKeys) {
  struct Case {
    const char* name;
    int key;
    bool deletes;
  };
  const std::vector<Case> cases = {
      {"Y", 'Y', true},  {"y", 'y', true},          {"Enter", kEnter, true},
      {"N", 'N', false}, {"Esc", key::kEsc, false}, {"a letter", 'q', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    run.putItem(kUniqueItem, uniqueItem());
    const auto before = run.itemBytes(kUniqueItem);
    // Ins at the question is ignored.
    run.script().type("1500").key(kEnter).key(key::kIns).key(c.key);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.inputEnded) << "the program stays after the question";
    EXPECT_EQ(run.item(kUniqueItem).status, c.deletes ? kStatusDeleted : kStatusInventory);
    if (!c.deletes) {
      EXPECT_EQ(run.itemBytes(kUniqueItem), before);
    }
    EXPECT_EQ(run.span(20, 4, 37), "Enter Item to Delete / Restore   \x10") << run.dump();
    EXPECT_EQ(run.message(), c.deletes ? "SYS172:Item Has Been Deleted" : "");
  }
}

TEST(ItemDelete, DeleteThenRestoreChangesOnlyStatusAndOnHand) {
  DeleteRun run;
  INVREC item = uniqueItem(kStatusRented);
  item.onHand = 0.75;  // whatever it was, a restore gives 1
  run.putItem(kUniqueItem, item);
  const auto original = run.itemBytes(kUniqueItem);

  std::vector<std::uint8_t> afterDelete;
  // While the program waits for the second look-up, the delete is on file.
  run.keys.at(6, [&] { afterDelete = run.itemBytes(kUniqueItem); });
  run.script().type("1500").key(kEnter).key('Y').type("1500").key(kEnter).key('Y');
  ASSERT_TRUE(run.run().inputEnded);

  ASSERT_EQ(afterDelete.size(), INVREC::kLength);
  EXPECT_EQ(std::string(afterDelete.begin() + 313, afterDelete.begin() + 323), "* DELETED ");
  EXPECT_EQ(onHandBytes(afterDelete), kMbfZero);
  EXPECT_EQ(otherBytes(afterDelete), otherBytes(original));

  const auto afterRestore = run.itemBytes(kUniqueItem);
  EXPECT_EQ(std::string(afterRestore.begin() + 313, afterRestore.begin() + 323), "Inventory ");
  EXPECT_EQ(onHandBytes(afterRestore), kMbfOne);
  EXPECT_EQ(otherBytes(afterRestore), otherBytes(original));

  EXPECT_EQ(run.message(), "SYS172:Item Has Been Restored") << run.dump();
  EXPECT_EQ(run.span(16, 16, 25), "INVENTORY ");
}

TEST(ItemDelete, ReceiptQuestionOnlyWhenDeletingAConsignedItem) {
  struct Case {
    const char* name;
    std::string supplierType;
    std::string status;
    bool asks;
  };
  const std::vector<Case> cases = {
      {"deleting a consigned item", "2", kStatusInventory, true},
      {"restoring a consigned item", "2", kStatusDeleted, false},
      {"deleting a vendor item", "1", kStatusInventory, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    run.putItem(kUniqueItem, uniqueItem(c.status, c.supplierType));
    run.script().type("1500").key(kEnter).key('Y');
    ASSERT_TRUE(run.run().inputEnded);
    const std::string question = "Print Consignor Receipt?  [ Y / N ]";
    EXPECT_EQ(run.span(20, 4, 3 + static_cast<int>(question.size())) == question, c.asks)
        << run.dump();
    EXPECT_EQ(run.item(kUniqueItem).status,
              c.status == kStatusDeleted ? kStatusInventory : kStatusDeleted);
  }
}

TEST(ItemDelete, ReceiptQuestionKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool prints;
  };
  const std::vector<Case> cases = {
      {"N", {'N'}, false},
      {"n", {'n'}, false},
      {"Esc", {key::kEsc}, false},
      {"Y", {'Y'}, true},
      {"y after another key", {'x', 'y'}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    run.putItem(kUniqueItem, uniqueItem(kStatusInventory, "2"));
    run.script().type("1500").key(kEnter).key('Y');
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(!printerOutput(run.dir.path(), 1).empty(), c.prints);
    EXPECT_EQ(run.message(), "SYS172:Item Has Been Deleted") << run.dump();
    EXPECT_EQ(run.span(20, 4, 37), "Enter Item to Delete / Restore   \x10");
  }
}

// A damaged consignor number (an exponent form beyond every account) names
// no account on file: the receipt prints without one.
TEST(ItemDelete, ReceiptForADamagedConsignorNumberNamesNoAccount) {
  DeleteRun run;
  INVREC item = uniqueItem(kStatusInventory, "2");
  item.supplierNumber = "9E99";
  run.putItem(kUniqueItem, item);
  run.script().type("1500").key(kEnter).key('Y').key('Y');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.message(), "SYS172:Item Has Been Deleted") << run.dump();
  EXPECT_FALSE(printerOutput(run.dir.path(), 1).empty());
  EXPECT_EQ(run.item(kUniqueItem).status, kStatusDeleted);
}

TEST(ItemDelete, NoPrinterSetUpSaysSoAndKeepsTheDelete) {
  DeleteRun run;
  run.setConfig({{225, 1, "0"}});
  run.putItem(kUniqueItem, uniqueItem(kStatusInventory, "2"));
  run.script().type("1500").key(kEnter).key('Y').key('Y');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.message(), "SYSXXX:Item Deleted - No Printer for the Receipt") << run.dump();
  EXPECT_EQ(run.item(kUniqueItem).status, kStatusDeleted);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(printerOutput(run.dir.path(), n), "") << "LPT" << n;
}

// Deletes the unique item while another station applies `change` to it
// as the confirmation waits (one key left); the bytes that station wrote.
std::vector<std::uint8_t> deleteWhileAnotherStationChanges(
    DeleteRun& run, const std::function<void(INVREC&)>& change) {
  run.putItem(kUniqueItem, uniqueItem());
  std::vector<std::uint8_t> theirs;
  run.keys.at(1, [&] {
    INVREC r = run.item(kUniqueItem);
    change(r);
    RecordFile other(run.file(kInventoryFile), INVREC::kLength);
    other.write(kUniqueItem, r.encode());
    theirs = r.encode();
  });
  run.script().type("1500").key(kEnter).key('Y');
  EXPECT_TRUE(run.run().inputEnded);
  EXPECT_FALSE(theirs.empty()) << "the other station did not run";
  return theirs;
}

// Another station changes the item after it was shown here and before the
// operator confirms, in what the delete rests on: the fresh read under lock
// 100 sees it, nothing is written, the operator is told and sees the item
// as it now is.
TEST(ItemDelete, AChangeByAnotherStationIsNotOverwritten) {
  struct Case {
    const char* name;
    std::function<void(INVREC&)> change;
    std::string statusRow;
  };
  const std::vector<Case> cases = {
      {"sold at the point of sale",
       [](INVREC& r) {
         r.status = kStatusSold;
         r.onHand = 0;
         r.sold = 3.5;
         r.lastSoldDate = "01-15-1991";
       },
       "** SOLD **"},
      {"rented out", [](INVREC& r) { r.status = kStatusRented; }, "* RENTED *"},
      {"deleted at another station",
       [](INVREC& r) {
         r.status = kStatusDeleted;
         r.onHand = 0;
       },
       "* DELETED "},
      {"its quantity changed", [](INVREC& r) { r.onHand = 0.5; }, "INVENTORY "},
      {"its record no longer in use", [](INVREC& r) { r.inUseMark = " "; }, "INVENTORY "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    const auto theirs = deleteWhileAnotherStationChanges(run, c.change);
    EXPECT_EQ(run.itemBytes(kUniqueItem), theirs);
    EXPECT_EQ(run.message(), "SYSXXX:Item Changed by Another Station - Try Again") << run.dump();
    EXPECT_EQ(run.span(16, 16, 25), c.statusRow);
    EXPECT_EQ(run.span(20, 4, 37), "Enter Item to Delete / Restore   \x10");
  }
}

// A change of anything else while the question is asked does not block
// the delete, and it stays: only the status and on-hand are written over
// the record as the other station left it.
TEST(ItemDelete, AnUnrelatedChangeByAnotherStationStaysAndTheDeleteGoesOn) {
  struct Case {
    const char* name;
    std::function<void(INVREC&)> change;
  };
  const std::vector<Case> cases = {
      {"a sale's last price", [](INVREC& r) { r.lastSoldPrice = 99.5f; }},
      {"edited in the item form", [](INVREC& r) { r.description = "OAK ROCKER"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    const auto theirs = deleteWhileAnotherStationChanges(run, c.change);
    const auto after = run.itemBytes(kUniqueItem);
    EXPECT_EQ(std::string(after.begin() + 313, after.begin() + 323), "* DELETED ");
    EXPECT_EQ(onHandBytes(after), kMbfZero);
    EXPECT_EQ(otherBytes(after), otherBytes(theirs));
    EXPECT_EQ(run.message(), "SYS172:Item Has Been Deleted") << run.dump();
  }
}

TEST(ItemDelete, LeavingKeys) {
  struct Case {
    const char* name;
    int key;
    std::string program;
    int depth;
  };
  const std::vector<Case> cases = {
      {"Esc goes back to the caller", key::kEsc, "XJ", 0},
      {"Ctrl+Home starts the security program", key::kCtrlHome, "KORVU025", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRun run;
    run.script().type("12").key(c.key);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed);
    EXPECT_EQ(out.passed->program, c.program);
    EXPECT_FALSE(out.passed->plainStart);
    EXPECT_EQ(out.context.depth(), c.depth);
  }
}

TEST(ItemDelete, HelpKeysShowTheOlderBoxAndPutTheScreenBack) {
  for (const int k : {key::kF1, key::kF2}) {
    SCOPED_TRACE(k);
    DeleteRun run;
    run.script().key(k);
    // The box as it waits for the next key (leaving it puts the screen back).
    std::string row19;
    run.keys.at(0, [&] { row19 = run.row(19); });
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_NE(row19.find("Esc=Exit"), std::string::npos) << row19;

    DeleteRun closed;
    closed.script().type("42").key(k).key(key::kEsc).key('7');
    ASSERT_TRUE(closed.run().inputEnded);
    EXPECT_EQ(closed.span(7, 30, 51), "Delete / Restore Items") << closed.dump();
    EXPECT_EQ(closed.span(20, 39, 43), "427  ");
  }
}

TEST(ItemDelete, MidnightShowsTheNewDate) {
  DeleteRun run;
  run.tp.clock.set(DateTime{1991, 1, 15, 23, 59, 58, 0});
  run.script().pause(5).key('1');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(3, 15, 26), "Jan 16, 1991") << run.dump();
  EXPECT_EQ(run.span(3, 3, 11), "Wednesday");
  EXPECT_EQ(run.span(20, 39, 43), "1    ");
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

// For every N the Nth write (ENOSPC, EIO) or lock (ENOLCK) of a delete
// fails: the program shows the trap's message, the item record is either
// as it was or wholly deleted, every file holds whole records, and the
// delete made again lands.
TEST(ItemDeleteFaults, EveryFailingCallShowsTheTrapAndLeavesTheRecordWhole) {
  struct Fault {
    const char* name;
    int errnum;
    Call call;
    int code;
  };
  // EUCLEAN has no row of its own: error 57, and the trap logs the screen.
  const Fault faults[] = {
      {"disk full", ENOSPC, Call::Write, rterr::kDiskFull},
      {"I/O error", EIO, Call::Write, rterr::kDeviceIo},
      {"unforeseen error", EUCLEAN, Call::Write, rterr::kDeviceIo},
      {"lock table full", ENOLCK, Call::Lock, rterr::kTooManyFiles},
  };
  // A consigned item, so that the return receipt (LPT1, a printer file in
  // the data directory) is printed inside the counted calls too.
  for (const Fault& f : faults) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      DeleteRun run;
      run.putItem(kUniqueItem, uniqueItem(kStatusInventory, "2"));
      const auto original = run.itemBytes(kUniqueItem);
      run.keys.at(2, [&] { run.tp.sys.failAt(n, f.errnum, {f.call}); });  // before the delete's Y
      // The trap's message line, as the key after the delete's or after the
      // receipt's Y is awaited (the next key answers the trap).
      std::string shownBeforeReceiptKey, shownAtEnd;
      run.keys.at(1, [&] { shownBeforeReceiptKey = run.span(25, 2, 51); });
      run.keys.at(0, [&] { shownAtEnd = run.span(25, 2, 51); });
      run.script().type("1500").key(kEnter).key('Y').key('Y');
      run.run();
      const bool fired = run.tp.sys.fired();
      run.tp.sys.disarm();
      const auto after = run.itemBytes(kUniqueItem);
      const INVREC r = INVREC::decode(after);
      const bool deleted = r.status == kStatusDeleted && r.onHand == 0;
      EXPECT_TRUE(after == original || deleted);
      EXPECT_EQ(std::filesystem::file_size(run.file(kInventoryFile)) % INVREC::kLength, 0u);
      // The error log holds whole screens (25 lines of 79 columns, CR LF).
      std::string log;
      if (std::ifstream in{run.file(kErrorLogName), std::ios::binary}) {
        log.assign(std::istreambuf_iterator<char>(in), {});
      }
      EXPECT_EQ(log.size() % (25 * 81), 0u);
      if (!fired) {
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(printerOutput(run.dir.path(), 1).empty());
        EXPECT_EQ(log, "");
        EXPECT_GT(n, 1);
        break;
      }
      std::string expected(messageText(errorClass(f.code).msgno));
      expected.resize(50, ' ');
      EXPECT_TRUE(shownBeforeReceiptKey == expected || shownAtEnd == expected)
          << shownBeforeReceiptKey << "|" << shownAtEnd;
      if (f.errnum == EUCLEAN) {
        ASSERT_EQ(log.size(), 25u * 81u);
        EXPECT_NE(log.find("Structure needs cleaning", 24 * 81), std::string::npos) << log;
      } else {
        EXPECT_EQ(log, "");
      }
      if (!deleted) {
        DeleteRun again;
        std::filesystem::copy_file(run.file(kInventoryFile), again.file(kInventoryFile),
                                   std::filesystem::copy_options::overwrite_existing);
        again.script().type("1500").key(kEnter).key('Y').key('N');
        again.run();
        EXPECT_EQ(again.item(kUniqueItem).status, kStatusDeleted);
        EXPECT_EQ(again.message(), "SYS172:Item Has Been Deleted");
      }
    }
  }
}

}  // namespace
}  // namespace korvu::testing
