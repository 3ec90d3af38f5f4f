/*
 * Drives the panel the way the item form does and checks screen cells, returned cursors, messages
 * and stored records. The fixture gives each test its own data directory, screen and key queue,
 * with supplier files that start empty. The form's text editor is not used: tests print the typed
 * lines straight onto rows 17 to 20, where the panel reads them. The last test forks two processes
 * to check that simultaneous appends do not overwrite each other.
 */
#include "inventory/supplier_panel.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "frame/message_file.h"
#include "inventory/history_fixture_test.h"
#include "platform/keys.h"
#include "records/supplier.h"

namespace korvu {
namespace {

using testing::HistoryRun;
using Kind = SupplierPanel::Kind;

std::string padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

class SupplierPanelTest : public ::testing::Test {
 protected:
  // Writes accounts 1 to n, each with its number in the name, street and telephone, so the screen
  // tells which record was read. The names are longer than the 23 characters the panel shows.
  void addAccounts(RecordFile& file, const char* prefix, int n) {
    for (int i = 1; i <= n; ++i) {
      SUPREC a;
      a.name = std::string(prefix) + " " + std::to_string(i) + " COMPANY WITH A LONG NAME";
      a.street = std::to_string(i) + " MAIN ST";
      a.cityStateZip = "SPRINGFIELD";
      a.telephone = "555-010" + std::to_string(i);
      file.write(i, a.encode());
    }
  }
  std::string at(int row, int col, int width) { return run.at(row, col, width); }
  // The code at the start of the message line. A message's number follows "SYS1", so message 47
  // shows as "SYS147".
  std::string message() { return at(25, 2, 6); }

  // The order of these members matters: the files are opened in the run's directory, and the panel
  // keeps references to the frame and both files.
  HistoryRun run;
  RecordFile vendors{run.dir / kVendorFile, SUPREC::kLength};
  RecordFile consignors{run.dir / kConsignorFile, SUPREC::kLength};
  SupplierPanel panel{*run.frame, vendors, consignors};
};

TEST_F(SupplierPanelTest, StartShowsVendorOneOrNothingWhenThereAreNoVendors) {
  panel.start();
  EXPECT_EQ(panel.kind(), Kind::None);
  EXPECT_EQ(at(16, 53, 24), std::string(24, ' '));

  addAccounts(vendors, "VENDOR", 2);
  // The same panel is started again, which shows that the count is taken anew and not remembered
  // from the empty file.
  panel.start();
  EXPECT_EQ(panel.kind(), Kind::Vendor);
  EXPECT_EQ(at(16, 53, 24), padded("Vendor # 1 ", 24));
  EXPECT_EQ(at(17, 53, 24), padded("VENDOR 1 COMPANY WITH A", 24));  // 23 characters
  EXPECT_EQ(at(18, 53, 23), padded("1 MAIN ST", 23));
  EXPECT_EQ(at(20, 53, 23), padded("555-0101", 23));
}

TEST_F(SupplierPanelTest, ScanningStaysWithinTheFile) {
  addAccounts(vendors, "VENDOR", 5);
  struct Case {
    long from;
    int key;
    long shown;
    const char* message;  // start of row 25, column 2
  };
  // The first two cases step over an end of the file, to 0 and to 6, and must come back with a
  // message. The others stay inside and leave the message line blank.
  const Case kCases[] = {
      {1, key::kPgUp, 1, "SYS146"}, {5, key::kPgDn, 5, "SYS147"}, {3, key::kPgDn, 4, "      "},
      {3, key::kPgUp, 2, "      "}, {2, key::kEnd, 5, "      "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.from);
    // Wiped before each case, as a message from the case before would otherwise still stand where
    // blanks are expected.
    run.screen().locate(25, 1);
    run.screen().print(std::string(60, ' '));
    panel.select(Kind::Vendor, c.from);
    panel.scan(c.key);
    EXPECT_EQ(panel.vendor(), c.shown);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(at(16, 24, 8), padded(std::to_string(c.shown), 8));
    EXPECT_EQ(at(16, 53, 11), padded("Vendor # " + std::to_string(c.shown), 11));
    EXPECT_EQ(at(17, 53, 8), "VENDOR " + std::to_string(c.shown));
  }
}

TEST_F(SupplierPanelTest, TypedNumberIsShownAtOnceOrRefusedAboveTheCount) {
  addAccounts(vendors, "VENDOR", 5);
  panel.start();
  PanelStep s = panel.typeOnRow16('3', FormCursor{16, 24, 23});
  EXPECT_EQ(s.cursor, (FormCursor{16, 25, 23}));
  EXPECT_EQ(panel.vendor(), 3);
  EXPECT_EQ(at(17, 53, 8), "VENDOR 3");

  // Uses the cursor returned by the first key, so the two digits join to one number as they do
  // when the form types them.
  s = panel.typeOnRow16('1', s.cursor);  // 31 > 5
  EXPECT_EQ(message(), "SYS109");
  EXPECT_EQ(s.cursor, (FormCursor{16, 24, 23}));
  EXPECT_EQ(at(16, 24, 5), "     ");
  // A refused number leaves the chosen account as it was.
  EXPECT_EQ(panel.vendor(), 3);

  s = panel.typeOnRow16('9', s.cursor);
  EXPECT_EQ(message(), "SYS109");
  EXPECT_EQ(s.cursor.col, 24);

  s = panel.typeOnRow16('x', FormCursor{16, 24, 23});
  EXPECT_EQ(message(), "SYS109");
  // Column 28 lies behind the four places for the number, so the digit is refused for its place,
  // with message 2.
  s = panel.typeOnRow16('1', FormCursor{16, 28, 23});
  EXPECT_EQ(message(), "SYS102");
}

TEST_F(SupplierPanelTest, SwitchingKindShowsTheCurrentAccountOfThatKind) {
  addAccounts(vendors, "VENDOR", 3);
  addAccounts(consignors, "CONSIGNOR", 2);
  // Only the vendor number is set, so the consignor side starts at its default of 1. Switching
  // back must find vendor 3 again.
  panel.select(Kind::Vendor, 3);
  panel.typeOnRow16('c', FormCursor{16, 24, 23});
  EXPECT_EQ(panel.kind(), Kind::Consignor);
  EXPECT_EQ(at(16, 53, 14), "Consigner # 1 ");
  // Ten columns are compared because typing at column 24 blanks ten, although the number itself is
  // written over eight.
  EXPECT_EQ(at(16, 24, 10), padded("1", 10));
  panel.typeOnRow16('V', FormCursor{16, 24, 23});
  EXPECT_EQ(at(16, 53, 11), "Vendor # 3 ");
  EXPECT_EQ(at(16, 24, 10), padded("3", 10));
}

// A form that keeps its own copies hands them over and takes them back.
TEST_F(SupplierPanelTest, SelectionRoundTripsThroughTheForm) {
  addAccounts(vendors, "VENDOR", 5);
  addAccounts(consignors, "CONSIGNOR", 3);
  panel.setSelection({Kind::Consignor, 4, 2, false});
  panel.scan(key::kPgDn);
  // PgDn moves only the number of the current kind: consignor 2 becomes 3, and vendor 4 comes back
  // unchanged.
  EXPECT_EQ(panel.selection(), (SupplierPanel::Selection{Kind::Consignor, 4, 3, false}));
  EXPECT_EQ(at(16, 53, 14), "Consigner # 3 ");
}

TEST_F(SupplierPanelTest, EmptyConsignorFileLeavesThePanelAsItWas) {
  addAccounts(vendors, "VENDOR", 2);
  panel.start();
  const std::vector<std::string> before = run.rows();
  panel.typeOnRow16('C', FormCursor{16, 25, 23});
  EXPECT_EQ(message(), "SYS147");
  // Position 44 with length 33 covers columns 45 to 77, the whole width of the panel's box.
  for (int r = 16; r <= 20; ++r) EXPECT_EQ(at(r, 45, 33), before[r - 1].substr(44, 33)) << r;
}

// The operator types "0", the form's editor types four lines, Enter and S
// save them as the next vendor.
TEST_F(SupplierPanelTest, NewVendorFromTheFormIsAppendedWithTheseBytes) {
  addAccounts(vendors, "VENDOR", 5);
  panel.start();
  PanelStep s = panel.typeOnRow16('0', FormCursor{16, 24, 23});
  EXPECT_TRUE(panel.entering());
  EXPECT_EQ(s.cursor, (FormCursor{17, 53, 52}));
  EXPECT_EQ(at(16, 53, 24), "Enter New Vendor Data   ");
  EXPECT_EQ(at(17, 53, 24), std::string(24, ' '));

  panel.scan(key::kPgDn);  // no scanning while a new account is typed
  EXPECT_EQ(message(), "SYS103");

  Screen& screen = run.screen();
  // The underscore in "NEW_CO" is printed in an ordinary colour and must reach the file, unlike
  // the cursor's mark below.
  const char* typed[] = {"NEW_CO SUPPLY", "9 OAK AVE", "SPRINGFIELD IL", "555-0199"};
  for (int i = 0; i < 4; ++i) {
    screen.locate(17 + i, 53);
    screen.print(typed[i]);
  }
  screen.color(23, 0);  // the cursor's mark after the last line
  // "555-0199" fills columns 53 to 60, so the mark stands at column 61, still inside the part of
  // the line that is read back.
  screen.locate(20, 61);
  screen.print("_");

  // The "x" is no answer to the question and only sounds the low tone; the "s" then saves.
  run.keys.keys({'x', 's'});
  s = panel.enter(s.cursor);
  EXPECT_EQ(s.written, 6);
  EXPECT_EQ(s.cursor, (FormCursor{18, 24, 23}));
  EXPECT_FALSE(panel.entering());
  EXPECT_EQ(panel.vendor(), 6);
  ASSERT_EQ(vendors.count(), 6);

  // Four text fields of 30, 60 blanks, two dates of 10 and 40 blanks make 240 characters. The mark
  // at column 61 must leave no trace in the telephone field.
  const std::string expected = padded("NEW_CO SUPPLY", 30) + padded("9 OAK AVE", 30) +
                               padded("SPRINGFIELD IL", 30) + padded("555-0199", 30) +
                               std::string(60, ' ') + "03-05-2024" + "03-05-2024" +
                               std::string(40, ' ');
  const Bytes record = vendors.read(6);
  EXPECT_EQ(std::string(record.begin(), record.end()), expected);

  EXPECT_EQ(at(16, 53, 11), "Vendor # 6 ");
  EXPECT_EQ(at(16, 24, 8), "6       ");
  EXPECT_EQ(at(17, 24, 1), "0");
  EXPECT_EQ(at(17, 33, 2), "0 ");
  EXPECT_EQ(at(25, 2, 20), "SYS154:Entry Written");
  // The lock must be given back, or other stations could not append.
  EXPECT_FALSE(run.frame->messages().holds(100));
  // The question and the written note sound 2000 Hz; the refused key 82 Hz.
  const std::vector<Tone> tones(run.tp.sound.tones.end() - 3, run.tp.sound.tones.end());
  EXPECT_EQ(tones, (std::vector<Tone>{{2000, 1}, {82, 1}, {2000, 1}}));
}

TEST_F(SupplierPanelTest, NewConsignorGoesOnToTheAgreement) {
  addAccounts(consignors, "CONSIGNOR", 1);
  // No vendor exists and start() was not called, so the kind must be chosen first; without one,
  // "0" is refused.
  panel.typeOnRow16('C', FormCursor{16, 24, 23});
  PanelStep s = panel.typeOnRow16('0', FormCursor{16, 24, 23});
  EXPECT_EQ(at(16, 53, 24), "Enter New Consignor Data");
  run.screen().locate(17, 53);
  run.screen().print("JANE DOE");
  run.keys.key('S');
  s = panel.enter(s.cursor);
  EXPECT_EQ(s.written, 2);
  EXPECT_EQ(s.cursor, (FormCursor{17, 24, 23}));
  EXPECT_EQ(consignors.count(), 2);
  // Nothing was typed on the other three lines; the name alone is enough to save.
  EXPECT_EQ(SUPREC::decode(consignors.read(2)).name, padded("JANE DOE", 30));
}

TEST_F(SupplierPanelTest, EnterOnAnEmptyPanelOrAbortWritesNothing) {
  addAccounts(vendors, "VENDOR", 1);
  panel.start();
  struct Case {
    const char* name;
    const char* firstLine;
    std::vector<int> keys;
    bool sideHelp;
  };
  // The first case queues no key, since an empty name line must end the entry without waiting for
  // an answer.
  const Case kCases[] = {
      {"empty panel, no question", "", {}, false},
      {"A at the question", "SOMEONE", {'A'}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The second round can open an entry again because giving up clears only the entering flag and
    // leaves the kind at Vendor.
    PanelStep s = panel.typeOnRow16('0', FormCursor{16, 24, 23});
    run.screen().locate(17, 53);
    run.screen().print(c.firstLine);
    for (int k : c.keys) run.keys.key(k);
    s = panel.enter(s.cursor);
    EXPECT_EQ(s.cursor, (FormCursor{16, 24, 23}));
    EXPECT_EQ(s.sideHelp, c.sideHelp);
    EXPECT_EQ(s.written, 0);
    EXPECT_FALSE(panel.entering());
    // The note is written with 30 blanks behind its 20 characters, which makes the 50 compared
    // here.
    EXPECT_EQ(at(25, 2, 50), padded("SYS155:Entry Aborted", 50));
    EXPECT_EQ(at(17, 53, 24), std::string(24, ' '));
    EXPECT_EQ(at(16, 53, 24), std::string(24, ' '));
    EXPECT_EQ(vendors.count(), 1);
    // Shows that the queued answer was really read, and so that the question was asked.
    EXPECT_EQ(run.keys.remaining(), 0u);
  }
}

TEST_F(SupplierPanelTest, ContinueKeepsTheEntryOpen) {
  addAccounts(vendors, "VENDOR", 1);
  panel.start();
  PanelStep s = panel.typeOnRow16('0', FormCursor{16, 24, 23});
  run.screen().locate(18, 53);
  run.screen().print("HALF TYPED");
  run.screen().locate(17, 53);
  // The name line needs a character in its first cell, or Enter would drop the entry without
  // asking.
  run.screen().print("X");
  run.keys.key('c');
  // "HALF TYPED" ends at column 62, so the cursor stands at 63 on row 18. It must come back
  // unchanged, not moved to the first line.
  const PanelStep after = panel.enter(FormCursor{18, 63, 52});
  EXPECT_EQ(after.cursor, (FormCursor{18, 63, 52}));
  EXPECT_TRUE(panel.entering());
  EXPECT_EQ(at(18, 53, 10), "HALF TYPED");
  EXPECT_EQ(at(25, 2, 10), std::string(10, ' '));
  EXPECT_EQ(vendors.count(), 1);
  (void)s;
}

// Two stations append at once: each process takes the count and writes
// its record under lock 100, so all forty records are distinct. This
// process holds the lock while both start, so both wait and then race.
TEST(SupplierAppendProcesses, TwoProcessesAppendingGetDistinctRecords) {
  HistoryRun run;
  constexpr int kEach = 20;
  RecordFile messages(run.dir / mesrec::kFileName, mesrec::kRecordLength);
  // Taken before the fork, so neither child can append before both have been started.
  messages.lock(100);
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(30);  // a hang ends the child and fails the test
      // Both ways out of this block use _exit, so the child neither returns into the test runner
      // nor runs the destructors of objects copied from the parent, such as the run with its
      // directory. Status 3 reports an exception.
      try {
        // Each child builds its own platform, frame and files after the fork, as a separate
        // station would, and does not use those of the parent.
        testing::TestPlatform tp(run.dir.path(), HistoryRun::kNow);
        Context context = testing::contextFrom(1);
        // Lock 100 is taken only on a network, so without this flag the children would append
        // unprotected.
        context.netflag = 1;
        Frame frame(tp.platform, context, programTraits(46));
        RecordFile vendors(run.dir / kVendorFile, SUPREC::kLength);
        for (int i = 0; i < kEach; ++i) {
          // The names run from "P0 0" to "P1 19" and are all different, so each record can be told
          // from the others.
          appendNewSupplier(frame, vendors,
                            {"P" + std::to_string(p) + " " + std::to_string(i), "", "", ""});
        }
        ::_exit(0);
      } catch (...) {
        ::_exit(3);
      }
    }
    children.push_back(child);
  }
  ::usleep(100 * 1000);
  messages.unlock(100);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by its alarm was killed by a signal and did not exit, so it fails here.
    ASSERT_TRUE(WIFEXITED(status)) << "child did not finish";
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  RecordFile vendors(run.dir / kVendorFile, SUPREC::kLength);
  ASSERT_EQ(vendors.count(), 2 * kEach);
  std::set<std::string> names;
  // If both processes had used the same record number, one name would have been overwritten and
  // the set would hold fewer than 40.
  for (long n = 1; n <= vendors.count(); ++n) names.insert(SUPREC::decode(vendors.read(n)).name);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(2 * kEach));
}

}  // namespace
}  // namespace korvu
