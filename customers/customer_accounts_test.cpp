// The customer editor's accounts: new accounts, loading, saving, the name
// keys, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "customers/account_look.h"
#include "customers/customer_editor_test_support.h"
#include "frame/message_file.h"
#include "name-index/account_index.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

constexpr int kTab = key::kTab;
constexpr int kEnter = key::kEnter;

// Every (key, record) of index type `type`.
std::vector<std::pair<std::string, long>> indexEntries(const std::filesystem::path& dir, int type) {
  RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
  AccountIndex index(dir, messages, false);
  index.open();
  std::vector<std::pair<std::string, long>> out;
  // The walk stops where another key type begins. next() gets both key and record, so entries with
  // the same key can be told apart.
  for (IndexResult r = index.first(type); r.found() && r.keyType == type;
       r = index.next(type, r.key, r.record)) {
    out.emplace_back(r.key, r.record);
  }
  return out;
}

// Types a whole new customer: a blank account row, the name, street and
// city, saved with Enter and Y.
void typeNewCustomer(ScriptedKeys& keys, const std::string& name) {
  // Tab on the blank account row starts the new account and moves to the name. The words are typed
  // in small letters, and the form is expected to capitalise them.
  keys.key(kTab)
      .type(name)
      .key(kTab)
      .type("1 main st")
      .key(kTab)
      .type("dover")
      .key(kEnter)
      .key('y');
}

TEST(CustomerAccounts, NewAccountTakesTheNextRecordWithTodayAndItsKeys) {
  EditorRun run;
  typeNewCustomer(run.script(), "ann lee");
  ASSERT_TRUE(run.run().inputEnded) << run.dump();

  // The run starts with the cash-sale customer as record 1, so the new account is 2.
  ASSERT_EQ(run.customerCount(), 2);
  const CUSREC c = run.customer(2);
  EXPECT_EQ(c.name, padded("Ann Lee", 30));
  EXPECT_EQ(c.street, padded("1 Main St", 30));
  EXPECT_EQ(c.city, padded("Dover", 30));
  EXPECT_EQ(c.firstActivity, "01-15-1991");
  EXPECT_EQ(c.lastActivity, std::string(10, ' '));
  EXPECT_EQ(c.totalBalance, std::string(10, ' '));
  EXPECT_EQ(run.span(25, 2, 51).substr(0, 50),
            padded("SYS142:Transaction complete.  Account #2 assigned.", 50));
  EXPECT_EQ(run.discount(2).basis, "0");
  EXPECT_EQ(run.finance(2).flag, "N");
  const auto type2 = indexEntries(run.dir.path(), 2);
  ASSERT_EQ(type2.size(), 1u);
  EXPECT_EQ(type2[0], std::make_pair(customerNameKey(c.name), 2L));
  const auto type6 = indexEntries(run.dir.path(), 6);
  ASSERT_EQ(type6.size(), 1u);
  EXPECT_EQ(type6[0], std::make_pair(anyAccountKey(c.name), 2L));
}

// Another station saves a new customer while this one types its own: the
// numbers are fixed at the save, so both get their own whole record and
// both are in the index.
TEST(CustomerAccounts, TwoStationsCreatingAtOnceGetDistinctNumbers) {
  EditorRun run;
  typeNewCustomer(run.script(), "ann lee");
  // While the confirmation waits: the other station's new customer 2.
  run.keys.at(1, [&] {
    // The form began with a count of 1 and so expected number 2. This write takes that number, and
    // the save, counting again under its lock, must move on to 2 + 1 = 3.
    run.putCustomer(2, sampleCustomer("BOB RAY"));
    RecordFile messages(run.file(mesrec::kFileName), mesrec::kRecordLength);
    AccountIndex index(run.dir.path(), messages, false);
    index.open();
    index.insert(2, customerNameKey(padded("BOB RAY", 30)), 2);
    index.insert(6, anyAccountKey(padded("BOB RAY", 30)), 2);
  });
  ASSERT_TRUE(run.run().inputEnded) << run.dump();

  ASSERT_EQ(run.customerCount(), 3);
  // Compares the whole record, so a save that wrote over the other station's customer would fail
  // here.
  EXPECT_EQ(run.customer(2).encode(), sampleCustomer("BOB RAY").encode());
  EXPECT_EQ(run.customer(3).name, padded("Ann Lee", 30));
  EXPECT_NE(run.message().find("Account #3 assigned."), std::string::npos) << run.message();
  const auto type2 = indexEntries(run.dir.path(), 2);
  ASSERT_EQ(type2.size(), 2u);
  EXPECT_EQ(type2[0].second, 3);  // "ANN LEE" sorts first
  EXPECT_EQ(type2[1].second, 2);
}

TEST(CustomerAccounts, RenameReplacesBothKeys) {
  EditorRun run;
  // The record and its two keys are set up separately. The inner block destroys the index and its
  // message file object before the editor runs.
  run.putCustomer(2, sampleCustomer("OLD NAME"));
  {
    RecordFile messages(run.file(mesrec::kFileName), mesrec::kRecordLength);
    AccountIndex index(run.dir.path(), messages, false);
    index.open();
    index.insert(2, customerNameKey(padded("OLD NAME", 30)), 2);
    index.insert(6, anyAccountKey(padded("OLD NAME", 30)), 2);
  }
  run.script().type("2").key(kTab).key(key::kCtrlEnd).type("NEW NAME").key(kEnter).key('y');
  ASSERT_TRUE(run.run().inputEnded) << run.dump();

  EXPECT_EQ(run.customer(2).name, padded("NEW NAME", 30));
  // Comparing whole lists catches an old key left behind as well as a new one missing or entered
  // twice.
  EXPECT_EQ(
      indexEntries(run.dir.path(), 2),
      (std::vector<std::pair<std::string, long>>{{customerNameKey(padded("NEW NAME", 30)), 2}}));
  EXPECT_EQ(
      indexEntries(run.dir.path(), 6),
      (std::vector<std::pair<std::string, long>>{{anyAccountKey(padded("NEW NAME", 30)), 2}}));
}

// What the point of sale and billing keep is read again at the save: a
// sale booked by another station while the form was open stays.
TEST(CustomerAccounts, ActivityWrittenElsewhereBetweenLoadAndSaveSurvives) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  run.script().type("2").key(kTab).key(key::kCtrlEnd).type("ANNE LEE").key(kEnter).key('y');
  // These three fields are not among those the save takes from the form, so a save that wrote back
  // the record as loaded would lose them. The change goes in after the load and before the y.
  CUSREC sold = sampleCustomer("ANN LEE");
  sold.totalBalance = padded("999.99", 10);
  sold.lastActivity = "01-14-1991";
  sold.lastInvoice = padded("500", 10);
  run.keys.at(1, [&] { run.putCustomer(2, sold); });
  ASSERT_TRUE(run.run().inputEnded) << run.dump();

  CUSREC expected = sold;
  expected.name = padded("ANNE LEE", 30);
  // The row shows 500.00 right-aligned in 10 columns; the save stores it left-aligned and filled
  // to 10.
  expected.creditLimit = padded("500.00", 10);  // as the form shows it
  EXPECT_EQ(run.customer(2).encode(), expected.encode());
}

TEST(CustomerAccounts, Refusals) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string message;
  };
  const std::string cash = "SYSXXX:Cannot Edit, Reserved for Cash Sale Entries";
  // Each case runs on a file holding customer 1 alone. So End finds count 1, below the first
  // editable number 2, and a typed 2 is past the count while the row shows no new account. In the
  // last case Tab starts a new account and Enter stops at the empty name, before the question.
  const std::vector<Case> cases = {
      {"account 1 and Tab", {'1', kTab}, cash},
      {"account 1 and Enter", {'1', kEnter}, cash},
      {"End on a file of the cash-sale customer alone", {key::kEnd}, "SYS146:Beginning of List."},
      {"PgUp from no account", {key::kPgUp}, "SYS146:Beginning of List."},
      {"count + 1 typed directly", {'2', kTab}, "SYS115:Entry Too High or End Before Start."},
      {"far beyond the count", {'9', '9', kTab}, "SYS115:Entry Too High or End Before Start."},
      {"F3 off the account row", {kTab, key::kF3}, "SYSXXX:Key only valid in account field"},
      {"a blank name", {kTab, kEnter}, "SYS108:Required Entry Missing or Incomplete."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded) << run.dump();
    EXPECT_EQ(run.message(), c.message) << run.dump();
    // A refusal must also leave the file alone: still one customer, and that one unchanged.
    EXPECT_EQ(run.customerCount(), 1);
    EXPECT_EQ(run.customer(1).encode(), cashSaleCustomer().encode());
  }
}

TEST(CustomerAccounts, BrowsingLoadsAndStopsAtTheEnds) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  run.putCustomer(3, sampleCustomer("BOB RAY"));
  // Home loads 2, the first PgDn loads 3, and the second would give 4, past the count of 3, so it
  // is refused and 3 stays on the form.
  run.script().key(key::kHome).key(key::kPgDn).key(key::kPgDn);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.span(6, 20, 23), "   3");  // column 19 holds the cursor mark
  EXPECT_EQ(run.span(7, 19, 25), "BOB RAY");
  EXPECT_EQ(run.message(), "SYS147:End of List.");
  // The history panel.
  EXPECT_EQ(run.span(8, 67, 76), "01-02-1990");
  EXPECT_EQ(run.span(10, 67, 76), "       417");
  EXPECT_EQ(run.span(13, 67, 76), "    310.25");
  EXPECT_EQ(run.span(11, 19, 28), "    500.00");
}

TEST(CustomerAccounts, NoToTheQuestionWritesNothing) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  const auto before = run.customerBytes(2);
  // X goes over the A of ANN LEE, and n ends the save before writeAccount.
  run.script().type("2").key(kTab).type("X").key(kEnter).key('n');
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.customerBytes(2), before);
  // The edit stays on the form after a no, so it can be corrected and saved again.
  EXPECT_EQ(run.span(7, 19, 26), "XNN LEE ");
}

// Comment 2 is typed in 20 columns; the schedule box covers the rest of
// its row, and the stored 30 characters stay as they were.
TEST(CustomerAccounts, ScheduleCustomerKeepsComment2) {
  EditorRun run;
  VDFREC schedule = noVolumeDiscount();
  schedule.basis = "2";
  for (int k = 0; k < 5; ++k) {
    // Gives amounts of 100 to 500 with rates of 1 to 5, so breaks[2] holds 100 * 3 = 300, the
    // value checked at the end.
    schedule.breaks[static_cast<std::size_t>(k)] = {100.0 * (k + 1), static_cast<float>(k + 1)};
  }
  run.putCustomer(2, sampleCustomer("ANN LEE"), schedule);
  run.script().type("2").key(kTab).key(kEnter).key('y');
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  // The form supplies the first 20 characters, PAYS CASH, LIKES OAK, and the loaded record the
  // rest, TABLES with its leading blank; read off the screen, that tail could hold characters of
  // the box.
  EXPECT_EQ(run.customer(2).comments2, padded("PAYS CASH, LIKES OAK TABLES", 30));
  // The discount row begins with P, so the save keeps vdf_ as loaded and the basis and breaks
  // survive.
  EXPECT_EQ(run.discount(2).basis, "2");
  EXPECT_EQ(run.discount(2).breaks[2].amount, 300.0);
}

TEST(CustomerAccounts, SchedulePartShownBesideTheForm) {
  EditorRun run;
  VDFREC schedule = noVolumeDiscount();
  schedule.basis = "2";
  schedule.breaks[0] = {100, 5};
  run.putCustomer(2, sampleCustomer("ANN LEE"), schedule);
  run.script().type("2").key(kTab);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.span(16, 65, 73), "Each Sale") << run.dump();
  EXPECT_EQ(run.span(12, 19, 30), "Per Schedule");
  // The first step ends at 100.00 and the next begins a cent above, so no amount falls in both.
  EXPECT_EQ(run.span(18, 56, 65), "    100.00");
  EXPECT_EQ(run.span(19, 42, 51), "    100.01");
  // No limit: the mask's overflow form cut to the field, the row intact.
  EXPECT_EQ(run.span(22, 42, 74), "%1,000,000  to%1,000,000  = 0.00%");
}

TEST(CustomerAccounts, EnterOnTheAccountRowLoadsAndOffersTheSave) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  // The script ends at the question, so the message is still on its row, and the name on the form
  // shows that the load came first.
  run.script().type("2").key(kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.message(), "SYS106:Is data correct ?  [ Y / N ]");
  EXPECT_EQ(run.span(7, 19, 25), "ANN LEE");
}

}  // namespace
}  // namespace korvu::testing
