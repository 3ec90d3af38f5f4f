// The finance-charge flag and parameters of the customer form.
#include "customers/finance_charge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "customers/customer_editor_test_support.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

constexpr int kTab = key::kTab;
constexpr int kEnter = key::kEnter;

// From a fresh start: account `account` loaded (0: a new one), the cursor
// on the finance row, Y typed.
void openBox(ScriptedKeys& keys, long account) {
  if (account != 0) keys.type(std::to_string(account));
  keys.key(kTab);
  if (account == 0) keys.type("ann lee");
  for (int k = 0; k < 6; ++k) keys.key(kTab);
  keys.key('y');
}

TEST(FinanceCharge, DefaultsFileMadeWhenMissing) {
  EditorRun run;
  std::filesystem::remove(run.file(kFinanceDefaultsFile));
  ASSERT_TRUE(run.run().inputEnded);
  RecordFile f(run.file(kFinanceDefaultsFile), FCDREC::kLength, OpenMode::ReadOnly);
  ASSERT_EQ(f.count(), 1);
  EXPECT_EQ(FCDREC::decode(f.read(1)).flag, "N");
  EXPECT_EQ(run.financeCount(), 0);  // the accounts' file is not touched
}

TEST(FinanceCharge, LoadingFillsTheGapsFromTheDefaults) {
  EditorRun run;
  {
    RecordFile f(run.file(kFinanceDefaultsFile), FCDREC::kLength);
    FCDREC d = FCDREC::decode({});
    d.rate = 18;
    d.minimum = 1.5;
    d.grace = 25;
    d.flag = "Y";
    f.write(1, d.encode());
  }
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  run.putCustomer(3, sampleCustomer("BOB RAY"));
  run.script().type("3").key(kTab);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  ASSERT_EQ(run.financeCount(), 3);
  for (long n = 1; n <= 3; ++n) {
    const CFCREC r = run.finance(n);
    EXPECT_EQ(r.flag, "D");
    EXPECT_EQ(r.rate, 18.0F);
    EXPECT_EQ(r.grace, 25);
    EXPECT_EQ(r.year, 1991);
  }
  EXPECT_EQ(run.span(13, 19, 26), "Defaults");
}

TEST(FinanceCharge, BoxAcceptsRate100AndRefuses100Point5) {
  struct Case {
    std::string rate;
    float stored;  // the rate in the record afterwards
    std::string message;
  };
  for (const Case& c :
       std::vector<Case>{{"100", 100, ""}, {"100.5", 0, "SYSXXX:Entry Out of Range."}}) {
    SCOPED_TRACE(c.rate);
    EditorRun run;
    run.putCustomer(2, sampleCustomer("ANN LEE"));
    openBox(run.script(), 2);
    run.script().type(c.rate).key(kEnter);
    ASSERT_TRUE(run.run().inputEnded) << run.dump();
    EXPECT_EQ(run.finance(2).rate, c.stored);
    EXPECT_EQ(run.message(), c.message) << run.dump();
  }
}

TEST(FinanceCharge, BoxShowsTheMinimumWithTwoDecimalsAndEscKeepsTheRecord) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  openBox(run.script(), 2);
  run.script().key(kTab).type("5").key(kTab);
  // The box as it stands when the keys run out (leaving puts the screen back).
  std::string title, minimum, pointer;
  run.keys.at(0, [&] {
    title = run.span(9, 25, 52);
    minimum = run.span(13, 25, 56);
    pointer = run.span(14, 48, 48);
  });
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(title, "   Finance Charge Parameters");
  EXPECT_EQ(minimum, " Minimum Finance Charge:5.00    ");
  EXPECT_EQ(pointer, "\x10");

  EditorRun esc;
  esc.putCustomer(2, sampleCustomer("ANN LEE"));
  openBox(esc.script(), 2);
  esc.script().type("12").key(key::kEsc);
  ASSERT_TRUE(esc.run().inputEnded);
  EXPECT_EQ(esc.finance(2).rate, 0.0F);
  EXPECT_EQ(esc.span(13, 19, 26), "Yes     ");
  EXPECT_EQ(esc.span(9, 31, 48), std::string(18, ' '));  // the box is gone
}

// A new account's parameters are kept until its save fixes its number,
// and written there with the flag.
TEST(FinanceCharge, NewAccountsParametersWrittenAtTheSavedNumber) {
  EditorRun run;
  openBox(run.script(), 0);
  run.script().type("12").key(kTab).type("2").key(kTab).type("30").key(kEnter);
  run.script().key(kEnter).key('y');
  run.keys.at(1, [&] { run.putCustomer(2, sampleCustomer("BOB RAY")); });
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  ASSERT_EQ(run.customerCount(), 3);
  EXPECT_EQ(run.finance(3).flag, "Y");
  EXPECT_EQ(run.finance(3).rate, 12.0F);
  EXPECT_EQ(run.finance(3).minimum, 2.0F);
  EXPECT_EQ(run.finance(3).grace, 30);
  EXPECT_EQ(run.finance(2).flag, "N");
  EXPECT_EQ(run.finance(2).rate, 0.0F);
}

}  // namespace
}  // namespace korvu::testing
