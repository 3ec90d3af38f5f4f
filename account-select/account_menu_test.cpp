/*
 * Drives the selection box with scripted keys over a patterned caller's screen, then checks the
 * cells, the result and the record files it leaves. Each case sets up its files, its keys and any
 * other station's action on a new BoxRun before calling run, because the box uses them during that
 * call. A script that runs out while the box still waits ends the run with inputEnded and leaves
 * the box on the screen to be read. A script that closes the box fills run.result instead.
 */
#include "account-select/account_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-select/account_menu_test_support.h"
#include "frame/message_file.h"
#include "name-index/account_index.h"
#include "platform/fixed_text.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

constexpr int kEnter = key::kEnter;
constexpr int kDown = key::kDown;

// The record the name index finds for (type, key), -1 when none.
long indexed(const BoxRun& run, int type, const std::string& key) {
  RecordFile messages(run.file(mesrec::kFileName), mesrec::kRecordLength);
  AccountIndex index(run.dir.path(), messages, false);
  index.open();
  // The key found must also equal the key asked for, so a lookup that stops at some other entry
  // counts as not found and gives -1.
  const IndexResult r = index.find(type, key, 0);
  return r.found() && r.key == key ? r.record : -1;
}

// The field at row 12, column 40 lies under the box, which covers rows 5 to 23 and columns 24 to
// 57. A number printed into it is therefore seen afterwards only if the covered screen is put back
// first.
AccountMenuCall ledgerCall(long start = 0) {
  return AccountMenuCall{12, 40, start, acctmenu::kLedger};
}
AccountMenuCall vendorCall(int mode = acctmenu::kVendors) {
  return AccountMenuCall{12, 40, 0, mode};
}

TEST(AccountMenu, TheLedgerBoxFromRecordZero) {
  BoxRun run;
  ASSERT_TRUE(run.run(ledgerCall()).inputEnded);
  EXPECT_EQ(run.span(5, 24, 57), "\xDA" + std::string(32, '\xC4') + "\xBF");
  EXPECT_EQ(run.span(6, 25, 56), "G/L Account Selection Menu      ");
  EXPECT_EQ(run.span(8, 25, 56), "CURRENT ASSETS (1000-1490)      ");
  // List rows 10 to 19 hold records 1 to 10, and the account is the record x 10 + 990: record 1
  // gives 1000 on row 10, record 10 gives 1090 on row 19.
  EXPECT_EQ(run.line(10), "1000 CASH ON HAND        ");
  EXPECT_EQ(run.line(11), "1010 *** NOT ASSIGNED ***");
  EXPECT_EQ(run.line(19), "1090 *** NOT ASSIGNED ***");
  EXPECT_EQ(run.span(21, 25, 56), " \x18\x19=Select     PgUp/PgDn=Scroll ");
  EXPECT_EQ(run.span(22, 25, 56), " Esc=Quit      \x1A\x1B=Change ranges ");
  EXPECT_EQ(run.span(23, 24, 57), "\xC0" + std::string(32, '\xC4') + "\xD9");
  const Screen& s = run.platform.screen;
  EXPECT_EQ(s.attrAt(10, 28), attrOf(15, 0));  // the highlight
  EXPECT_EQ(s.attrAt(11, 28), attrOf(0, 7));
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones.front(), (Tone{2000, 1}));
}

TEST(AccountMenu, LedgerKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string heading;  // row 8
    int highlight;
    std::string line;  // the highlighted line
  };
  // Ten times Down takes nine steps to row 19, and the tenth turns the page to record 11, account
  // 1100, with the highlight back on row 10. Up from the first row goes round to the last page,
  // records 791 to 800, and lands on its last line, 8990. Left goes to record 751 and PgDn to 761,
  // still in the last range, so Tab then goes round to record 1.
  const std::vector<Case> cases = {
      {"Down", {kDown}, "CURRENT ASSETS (1000-1490)", 11, "1010 *** NOT ASSIGNED ***"},
      {"Up from the first row",
       {key::kUp},
       "OTHER EXPENSES (8500-8990)",
       19,
       "8990 *** NOT ASSIGNED ***"},
      {"Down from the last row", std::vector<int>(10, kDown), "CURRENT ASSETS (1000-1490)", 10,
       "1100 *** NOT ASSIGNED ***"},
      {"Tab", {key::kTab}, "FIXED ASSETS (1500-1790)", 10, "1500 *** NOT ASSIGNED ***"},
      {"Left", {key::kLeft}, "OTHER EXPENSES (8500-8990)", 10, "8500 *** NOT ASSIGNED ***"},
      {"Tab from the last range",
       {key::kLeft, key::kPgDn, key::kTab},
       "CURRENT ASSETS (1000-1490)",
       10,
       "1000 CASH ON HAND        "},
      {"PgDn", {key::kPgDn}, "CURRENT ASSETS (1000-1490)", 10, "1100 *** NOT ASSIGNED ***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxRun run;
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run(ledgerCall()).inputEnded);
    EXPECT_EQ(run.span(8, 25, 24 + static_cast<int>(c.heading.size())), c.heading) << run.dump();
    EXPECT_EQ(run.platform.screen.attrAt(c.highlight, 28), attrOf(15, 0));
    EXPECT_EQ(run.line(c.highlight), c.line);
  }
}

TEST(AccountMenu, ChoosingPrintsTheNumberAndPutsTheScreenBack) {
  BoxRun run;
  // From 1000 a page on (1100), then down to 1170.
  run.putName(18, "CHECKING / SAVINGS  ");
  // PgDn starts the page at record 11, and seven times Down reaches record 18, the one named
  // above: 18 x 10 + 990 = 1170. It already has a name, so Enter chooses it without opening the
  // name field.
  run.script().keys({key::kPgDn, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});
  run.run(ledgerCall());
  ASSERT_TRUE(run.result && run.result->chosen) << run.dump();
  EXPECT_EQ(run.result->number, 1170);
  EXPECT_EQ(run.span(12, 41, 46), "1170  ");
  // Everything else is as the box found it.
  EXPECT_EQ(run.span(5, 1, 80), run.before[4]);
  EXPECT_EQ(run.span(23, 1, 80), run.before[22]);
  EXPECT_EQ(run.span(12, 1, 40), run.before[11].substr(0, 40));
}

TEST(AccountMenu, EscLeavesWithoutAChoice) {
  // F10 closes the box just as Esc does. The Down before it shows that moving the highlight is not
  // yet a choice.
  for (int k : {key::kEsc, key::kF10}) {
    BoxRun run;
    run.script().keys({kDown, k});
    run.run(ledgerCall());
    ASSERT_TRUE(run.result);
    EXPECT_FALSE(run.result->chosen);
    for (int r = 1; r <= 25; ++r)
      EXPECT_EQ(run.span(r, 1, 80), run.before[static_cast<std::size_t>(r - 1)]) << r;
  }
}

TEST(AccountMenu, NamingTheUnassignedCheckingAccount) {
  BoxRun run;
  // Record 11 + 4 = 15 is account 1140. Its line is unassigned, so the first Enter opens the name
  // field and the second one stores the name.
  run.script().keys({key::kPgDn, kDown, kDown, kDown, kDown, kEnter});
  run.script().type("northern trust bank").key(kEnter);
  run.run(ledgerCall());
  ASSERT_TRUE(run.result && run.result->chosen) << run.dump();
  EXPECT_EQ(run.result->number, 1140);
  // Record 15, byte for byte: the prefix and the first nine characters typed.
  RecordFile chart(run.file(kChartFile), COAREC::kLength, OpenMode::ReadOnly);
  const auto bytes = chart.read(15);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "CHECKING / NORTHERN ");
  EXPECT_EQ(run.span(12, 41, 46), "1140  ");
}

TEST(AccountMenu, AnAccountNamedMeanwhileAtAnotherStationIsNotOverwritten) {
  BoxRun run;
  // The last Esc is needed because the box stays open when the name is turned down. Had Enter
  // returned account 1010 all the same, chosen would be true.
  run.script().keys({kDown, kEnter}).type("SUPPLIES").key(kEnter).key(key::kEsc);
  // While the operator types, another station names 1010.
  run.keys.at(3, [&] { run.putName(2, "PETTY CASH          "); });
  run.run(ledgerCall());
  EXPECT_EQ(run.chartName(2), "PETTY CASH          ");
  ASSERT_TRUE(run.result);
  EXPECT_FALSE(run.result->chosen);
}

TEST(AccountMenu, AVendorFileOfSevenRecords) {
  BoxRun run;
  run.putSuppliers(kVendorFile, 7);
  run.script().keys({kDown, kDown, kDown, kDown, kDown, kDown, kDown});
  ASSERT_TRUE(run.run(vendorCall()).inputEnded);
  EXPECT_EQ(run.span(6, 25, 56), "Vendor Account Selection Menu   ");
  EXPECT_EQ(run.span(8, 25, 56), "   Acct/Vendor Account Name     ");
  EXPECT_EQ(run.line(10), "0001 VENDOR 1            ");
  EXPECT_EQ(run.line(16), "0007 VENDOR 7            ");
  EXPECT_EQ(run.line(17), "0008 *** NOT ASSIGNED ***");
  EXPECT_EQ(run.line(18), std::string(25, ' '));
  EXPECT_EQ(run.line(19), std::string(25, ' '));
  EXPECT_EQ(run.span(22, 25, 56), " Esc=Quit                       ");
  EXPECT_EQ(run.platform.screen.attrAt(17, 28), attrOf(15, 0));
}

TEST(AccountMenu, DownFromTheUnassignedVendorGoesToTheNextPage) {
  BoxRun run;
  run.putSuppliers(kVendorFile, 7);
  // The eighth Down does not enter the blank lines. It turns the page: 1 + 10 = 11 is past the
  // last start, 7 + 1 = 8, so the new page starts at 8.
  run.script().keys({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown});
  ASSERT_TRUE(run.run(vendorCall()).inputEnded);
  // The next page starts at the next free number, the last one PgDn reaches.
  EXPECT_EQ(run.line(10), "0008 *** NOT ASSIGNED ***");
  EXPECT_EQ(run.line(11), std::string(25, ' '));
  EXPECT_EQ(run.platform.screen.attrAt(10, 28), attrOf(15, 0));
}

TEST(AccountMenu, NamingAnUnassignedVendor) {
  BoxRun run;
  run.putSuppliers(kVendorFile, 7);
  run.script().keys({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});
  run.script().type("Acme lamps").key(kEnter);
  run.run(vendorCall());
  ASSERT_TRUE(run.result && run.result->chosen) << run.dump();
  EXPECT_EQ(run.result->number, 8);
  EXPECT_EQ(run.span(12, 41, 46), "0008  ");
  // Field 1 the name typed, field 7 today's date, every other byte blank.
  std::string expected(240, ' ');
  expected.replace(0, 10, "ACME LAMPS");
  expected.replace(180, 10, "01-15-1991");
  const auto bytes = run.supplierBytes(kVendorFile, 8);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  // Found by name at once: the vendor key and the any-account key.
  const std::string key = fitField("ACME LAMPS", 30);
  // The keys use the name filled to 30 characters, so the V that marks a vendor in the any-account
  // key stands at character 31. The consignor key must be missing, or the vendor would turn up in
  // a consignor search.
  EXPECT_EQ(indexed(run, keytype::kVendor, key), 8);
  EXPECT_EQ(indexed(run, keytype::kAnyAccount, key + "V"), 8);
  EXPECT_EQ(indexed(run, keytype::kConsignor, key), -1);
}

TEST(AccountMenu, ANamedConsignorGetsTheConsignorKeys) {
  BoxRun run;
  run.putSuppliers(kConsignorFile, 2);
  run.script().keys({kDown, kDown, kEnter}).type("ruth baker").key(kEnter);
  run.run(vendorCall(acctmenu::kConsignors));
  ASSERT_TRUE(run.result && run.result->chosen);
  EXPECT_EQ(run.result->number, 3);
  const std::string key = fitField("RUTH BAKER", 30);
  // Consignors end their any-account key with P where vendors use V, which keeps a vendor and a
  // consignor of the same name apart.
  EXPECT_EQ(indexed(run, keytype::kConsignor, key), 3);
  EXPECT_EQ(indexed(run, keytype::kAnyAccount, key + "P"), 3);
  EXPECT_EQ(indexed(run, keytype::kVendor, key), -1);
}

TEST(AccountMenu, EscWhileNamingWritesNothingAndStillReturnsTheNumber) {
  BoxRun run;
  run.putSuppliers(kConsignorFile, 7);
  run.script().keys({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});
  run.script().type("SMITH").key(key::kEsc);
  run.run(vendorCall(acctmenu::kConsignors));
  ASSERT_TRUE(run.result && run.result->chosen);
  // The highlighted number 8 comes back although the file still counts 7 records, so a caller can
  // receive a number with no record behind it.
  EXPECT_EQ(run.result->number, 8);
  EXPECT_EQ(run.supplierCount(kConsignorFile), 7);
  EXPECT_FALSE(std::filesystem::exists(run.file("KORVUMAC.DTA")));
}

TEST(AccountMenu, TwoStationsNamingAtOnceGetTwoRecords) {
  BoxRun run;
  run.putSuppliers(kVendorFile, 7);
  run.script().keys({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});
  run.script().type("SECOND").key(kEnter);
  // The other station names the same unassigned line first: vendor 8.
  run.keys.at(2, [&] {
    RecordFile f(run.file(kVendorFile), SUPREC::kLength);
    SUPREC a;
    a.name = "FIRST";
    f.write(8, a.encode());
  });
  run.run(vendorCall());
  ASSERT_TRUE(run.result && run.result->chosen);
  // The page offered number 8, but by the time the lock is held the count is 8 as well, so this
  // name takes 8 + 1 = 9.
  EXPECT_EQ(run.result->number, 9);
  EXPECT_EQ(run.span(12, 41, 46), "0009  ");
  EXPECT_EQ(run.supplierCount(kVendorFile), 9);
  const auto first = run.supplierBytes(kVendorFile, 8);
  const auto second = run.supplierBytes(kVendorFile, 9);
  EXPECT_EQ(std::string(first.begin(), first.begin() + 5), "FIRST");
  EXPECT_EQ(std::string(second.begin(), second.begin() + 6), "SECOND");
}

TEST(AccountMenu, SwitchingBetweenVendorsAndConsignors) {
  struct Case {
    const char* name;
    int mode;
    std::vector<int> keys;
    std::string title;
    Tone lastTone;
  };
  // The last tone tells what became of the key. A switch draws the box again, which sounds 2000
  // Hz; a key the mode does not take sounds 500 Hz and leaves the title as it was.
  const std::vector<Case> cases = {
      {"C in mode 97", acctmenu::kSwitchable, {'c'}, "Consigner Acct Selection Menu", {2000, 1}},
      {"C then V", acctmenu::kSwitchable, {'C', 'v'}, "Vendor Account Selection Menu", {2000, 1}},
      {"C in mode 98", acctmenu::kVendors, {'c'}, "Vendor Account Selection Menu", {500, 1}},
      {"V in ledger mode", acctmenu::kLedger, {'V'}, "G/L Account Selection Menu", {500, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxRun run;
    run.putSuppliers(kVendorFile, 2);
    run.putSuppliers(kConsignorFile, 3);
    for (int k : c.keys) run.script().key(k);
    AccountMenuCall call = vendorCall(c.mode);
    ASSERT_TRUE(run.run(call).inputEnded);
    EXPECT_EQ(run.span(6, 25, 24 + static_cast<int>(c.title.size())), c.title);
    ASSERT_FALSE(run.tp.sound.tones.empty());
    EXPECT_EQ(run.tp.sound.tones.back(), c.lastTone);
  }
}

// The result says which file the chosen number is in, so a caller of mode
// 97 knows a consignor from a vendor of the same number.
TEST(AccountMenu, AChoiceReportsItsList) {
  struct Case {
    const char* name;
    int mode;
    std::vector<int> keys;
    int list;
    long number;
  };
  // The two files differ in length so that a mix-up shows: consignor 3 exists, while vendor 3
  // would be the unassigned line. A case without keys takes the first line, number 1 or account
  // 1000.
  const std::vector<Case> cases = {
      {"a vendor in mode 97", acctmenu::kSwitchable, {kDown}, acctmenu::kVendors, 2},
      {"switched to consignors",
       acctmenu::kSwitchable,
       {'c', kDown, kDown},
       acctmenu::kConsignors,
       3},
      {"switched there and back", acctmenu::kSwitchable, {'c', 'v'}, acctmenu::kVendors, 1},
      {"consignors from the start", acctmenu::kConsignors, {}, acctmenu::kConsignors, 1},
      {"a ledger account", acctmenu::kLedger, {}, acctmenu::kLedger, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxRun run;
    run.putSuppliers(kVendorFile, 2);
    run.putSuppliers(kConsignorFile, 3);
    for (int k : c.keys) run.script().key(k);
    run.script().key(kEnter);
    AccountMenuCall call = vendorCall(c.mode);
    if (c.mode == acctmenu::kLedger) call = ledgerCall();
    run.run(call);
    ASSERT_TRUE(run.result);
    EXPECT_TRUE(run.result->chosen);
    EXPECT_EQ(run.result->list, c.list);
    EXPECT_EQ(run.result->number, c.number);
  }
  BoxRun left;
  left.putSuppliers(kConsignorFile, 3);
  left.script().key('c').key(key::kEsc);
  left.run(vendorCall(acctmenu::kSwitchable));
  ASSERT_TRUE(left.result);
  EXPECT_FALSE(left.result->chosen);
}

TEST(AccountMenu, TheNameField) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // typed in the field
    std::string field;      // columns 33-52 as the script ends
    int cursor;             // the cursor's column
  };
  // The field starts at column 33, so three characters typed put the cursor at 36. The code of {
  // (123) becomes [ (91) by the same step of 32 that turns a into A. Insert puts B in front of C
  // and leaves the cursor on C at 35. Ctrl-End clears from the cursor on, here B and C.
  const std::vector<Case> cases = {
      {"typed in capitals", {'a', 'b', '{'}, "AB[" + std::string(17, ' '), 36},
      {"an asterisk", {'A', '*'}, "A" + std::string(19, ' '), 34},
      {"backspace", {'A', 'B', key::kBackspace}, "A" + std::string(19, ' '), 34},
      {"home and del", {'A', 'B', 'C', key::kHome, key::kDel}, "BC" + std::string(18, ' '), 33},
      {"insert", {'A', 'C', key::kLeft, key::kIns, 'B'}, "ABC" + std::string(17, ' '), 35},
      {"ctrl-end",
       {'A', 'B', 'C', key::kLeft, key::kLeft, key::kCtrlEnd},
       "A" + std::string(19, ' '),
       34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxRun run;
    run.putSuppliers(kVendorFile, 1);
    run.script().keys({kDown, kEnter});
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run(vendorCall()).inputEnded);
    std::string field = run.span(11, 33, 52);
    const Screen& s = run.platform.screen;
    // The cursor cell: "_" blinking black on white when blank.
    if (field[static_cast<std::size_t>(c.cursor - 33)] == '_') {
      EXPECT_EQ(s.attrAt(11, c.cursor), attrOf(16, 7));
      // The underscore belongs to the cursor, not to the name, so it is turned back into the blank
      // it stands for before the comparison.
      field[static_cast<std::size_t>(c.cursor - 33)] = ' ';
    } else {
      EXPECT_EQ(s.attrAt(11, c.cursor), attrOf(0, 7));
    }
    EXPECT_EQ(field, c.field) << run.dump();
  }
}

TEST(AccountMenu, MonochromeKeepsTheCoveredCells) {
  BoxRun run;
  // With this flag the covered cells have to come back without the help of a second display page.
  run.context.monoflag = 1;
  run.script().key(key::kEsc);
  run.run(ledgerCall());
  // Row 25 is the box's message line, blanked at every key.
  for (int r = 1; r <= 24; ++r)
    EXPECT_EQ(run.span(r, 1, 80), run.before[static_cast<std::size_t>(r - 1)]) << r;
}

}  // namespace
}  // namespace korvu::testing
