#include "disbursements/cash_disbursements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash-journal/journal_run_test_support.h"
#include "disbursements/checks_test_support.h"
#include "frame/error_trap.h"
#include "frame/message_texts.h"
#include "frame/text_functions.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using namespace key;

// A store with two checking accounts and some expense accounts in the
// chart, vendor 12 with one open item, the clock on June 20, 2026.
struct ChecksRun : testing::JournalRun {
  ChecksRun()
      : JournalRun(DateTime{2026, 6, 20, 10, 0, 0, 0},
                   {{1120L, "PAYROLL ACCOUNT"},
                    {1150L, "SAVINGS"},
                    {2100L, "ACCOUNTS PAYABLE"},
                    {6000L, "RENT"},
                    {8000L, "DISCOUNTS TAKEN"}},
                   runCashDisbursements, 58) {
    RecordFile payables(dir / kPayablesFile, APFREC::kLength);
    APFHEAD head;
    head.total = "80";
    head.count = "1";
    payables.write(1, head.encode());
    APFREC item = testing::vendorItem();
    payables.write(2, item.encode());
    RecordFile vendors(dir / "KORVUVEN.DTA", SUPREC::kLength);
    SUPREC v;
    v.name = "ACME SUPPLY";
    v.street = "12 MAIN ST";
    v.volume = "0";
    v.balanceDue = "80";
    vendors.write(12, v.encode());
    RecordFile recap(dir / kCheckingRecapFile, ROAREC::kLength);
    ROAREC money = ROAREC::decode(recap.read(3));
    money.balance = 1000;
    recap.write(3, money.encode());
  }
};

TEST(CashDisbursements, StartScreen) {
  ChecksRun r;
  EXPECT_TRUE(r.run().inputEnded);
  EXPECT_EQ(r.row(7).substr(29, 22), " Write a Check  (C/D) ");
  EXPECT_EQ(r.row(9).substr(4, 5), "G/L #");
  EXPECT_EQ(r.row(23).substr(4, 20), "Pay to the order of ");
  EXPECT_EQ(r.row(23).substr(65, 11), "$      0.00");
  EXPECT_EQ(r.row(3).substr(69, 9), "Module 48");
  EXPECT_EQ(r.row(25).substr(1, 12), "SYSXXX:READY");
}

// 1100 has no name: the field steps on to 1120.
TEST(CashDisbursements, TheCheckingAccountStepsOverUnnamedOnes) {
  ChecksRun r;
  r.keys().type("1100").key(kTab);
  r.run();
  EXPECT_EQ(r.row(10).substr(4, 5), " 1120");
  EXPECT_EQ(r.row(10).substr(12, 15), "PAYROLL ACCOUNT");
  EXPECT_EQ(r.row(10).substr(35, 10), "06-20-2026");
  EXPECT_EQ(r.row(10).substr(47, 13), "            1");
  EXPECT_EQ(r.row(10).substr(65, 11), "$  1,000.00");
}

TEST(CashDisbursements, FieldRefusals) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string expected;  // the message line's start
  };
  auto typed = [](std::string_view t, std::vector<int> tail) {
    std::vector<int> k(t.begin(), t.end());
    k.insert(k.end(), tail.begin(), tail.end());
    return k;
  };
  const Case cases[] = {
      {"1190 unnamed", typed("1190", {kTab}), ""},
      {"below 1100", typed("1090", {kTab}), ""},
      {"F10 on the date", typed("1120", {kTab, kShiftTab, kShiftTab, kF10}),
       "SYSXXX:F10 Key not valid from this field."},
      {"date 02-30",
       typed("1120", {kTab, kShiftTab, kShiftTab, '0', '2', '3', '0', '2', '6', kTab}),
       "SYS175:Invalid Date"},
      {"letter in an amount", typed("1120", {kTab, kTab, '6', '0', '0', '0', kTab, 'x'}), ""},
      {"account 8991", typed("1120", {kTab, kTab, '8', '9', '9', '1', kTab}), ""},
  };
  for (const Case& c : cases) {
    ChecksRun r;
    for (int k : c.keys) r.keys().key(k);
    r.run();
    if (!c.expected.empty()) {
      EXPECT_EQ(r.message().substr(0, c.expected.size()), c.expected) << c.name;
    }
    EXPECT_TRUE(r.journal().empty()) << c.name;
  }
}

TEST(CashDisbursements, TypedDateGetsItsDashesAndCentury) {
  ChecksRun r;
  r.keys().type("1120").key(kTab).key(kShiftTab).key(kShiftTab).type("061591");
  r.run();
  EXPECT_EQ(r.row(10).substr(35, 10), "06-15-1991");
}

// The item of vendor 12 on its last discount day: its discount line, the
// payee shown; Enter, yes, print, eject, printed right: posted.
TEST(CashDisbursements, WritesPrintsAndPostsACheckForAnItem) {
  ChecksRun r;
  {
    RecordFile history(r.dir / "KORVUVPH.DTA", 44);
    history.write(1, Bytes(44, 0));
  }
  r.keys().type("1120").key(kTab).type("2").key(kTab);
  r.keys().key(kEnter).key('Y').key('Y').pause(1).key('Y').key('Y');
  r.run();
  const auto lines = r.journal();
  // The discount line's account of 4000 or more moves its amount to 3990.
  ASSERT_EQ(lines.size(), 7u) << r.tp.dump();
  EXPECT_EQ(lines[0], "06-20-2026XXX4           1   ");
  EXPECT_EQ(lines[1].substr(0, 19), "06-20-20261120V0012");
  EXPECT_EQ(lines[1].substr(19), "-78.4     ");
  EXPECT_EQ(lines[2].substr(0, 15), "06-20-20262100Z");
  EXPECT_EQ(lines[3], "06-20-20268000V0012-1.6      ");
  EXPECT_EQ(r.message().substr(0, 28), "SYS142:Transaction complete.");
  RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
  EXPECT_EQ(APFREC::decode(payables.read(2)).amountDue, " 0        ");
  RecordFile vendors(r.dir / "KORVUVEN.DTA", SUPREC::kLength);
  EXPECT_EQ(SUPREC::decode(vendors.read(12)).balanceDue, " 0        ");
  const std::string printed = testing::printerOutput(r.dir.path(), 1);
  EXPECT_NE(printed.find("SEVENTY EIGHT DOLLARS AND 40/100---"), std::string::npos) << printed;
  EXPECT_NE(printed.find("ACME SUPPLY"), std::string::npos);
  EXPECT_NE(printed.find('\f'), std::string::npos);
  // The screen is ready for the next check.
  EXPECT_EQ(r.row(13).substr(5, 70), std::string(70, ' '));
  RecordFile recap(r.dir / kCheckingRecapFile, ROAREC::kLength);
  EXPECT_EQ(ROAREC::decode(recap.read(3)).lastCheck.substr(0, 8), "       1");
  // The item's payment in the vendor's history.
  RecordFile history(r.dir / "KORVUVPH.DTA", 44);
  EXPECT_EQ(history.count(), 2);
}

// Another station pays the item while this one prints its check: the
// posting, made under the lock on a fresh read, writes nothing and says
// which item changed; the program goes on.
TEST(CashDisbursements, AnItemPaidElsewhereMeanwhilePostsNothing) {
  ChecksRun r;
  testing::KeysWithActions keys{r.keys()};
  Platform platform{keys,         r.tp.clock,   r.tp.sound,
                    r.tp.display, r.tp.chainer, r.tp.platform.devices,
                    r.dir.path(), r.tp.sys};
  std::string shown;
  keys.at(1, [&] {  // before "Did the check print O.K." is answered
    RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
    APFREC item = APFREC::decode(payables.read(2));
    item.amountDue = "0";
    payables.write(2, item.encode());
  });
  keys.at(0, [&] { shown = platform.screen.span(25, 2, 59); });
  r.keys().type("1120").key(kTab).type("2").key(kTab);
  r.keys().key(kEnter).key('Y').key('Y').pause(1).key('Y').key('Y');
  const RunOutcome out = runInProcess(platform, r.context, runCashDisbursements);
  EXPECT_FALSE(out.ended);
  // The whole text fits the 50 columns of the message line.
  EXPECT_EQ(shown, fitField("SYSXXX:Ctrl # 2 changed elsewhere; not posted", 58)) << r.tp.dump();
  EXPECT_TRUE(r.journal().empty());
  EXPECT_FALSE(std::filesystem::exists(r.dir / kErrorLogName));
  RecordFile vendors(r.dir / "KORVUVEN.DTA", SUPREC::kLength);
  EXPECT_EQ(SUPREC::decode(vendors.read(12)).balanceDue.substr(0, 3), "80 ");
}

// A distribution to 6000 made out by name, posted without printing.
TEST(CashDisbursements, ADistributionToAPayeeByName) {
  ChecksRun r;
  r.keys().type("1120").key(kTab).key(kTab).type("6000").key(kTab).type("125.5").key(kTab);
  r.keys().key(kTab).key(kTab).type("landlord inc").key(kEnter).key('Y').key('N');
  r.run();
  const auto lines = r.journal();
  ASSERT_EQ(lines.size(), 6u) << r.tp.dump();
  EXPECT_EQ(lines[1], "06-20-202611202" + std::string("2   ") + "-125.5    ");
  EXPECT_EQ(lines[2], "06-20-202660002" + std::string("2   ") + "125.5     ");
  EXPECT_EQ(lines[3].substr(10, 4), "3990");
  EXPECT_EQ(lines[4].substr(10, 4), "9000");
  RecordFile reg(r.dir / "KORVUCA2.DTA", CAREC::kLength);
  EXPECT_EQ(CAREC::decode(reg.read(2)).description.substr(0, 12), "LANDLORD INC");
  EXPECT_FALSE(std::filesystem::exists(r.dir / "LPT1.PRN"));
}

// Less than the amount due typed over an item's amount, on the screen:
// the check posts the part paid and leaves the rest open.
TEST(CashDisbursements, APartPaymentTypedOnTheScreenPosts) {
  ChecksRun r;
  {
    RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
    APFREC item = APFREC::decode(payables.read(2));
    item.discountDate = "";
    payables.write(2, item.encode());
  }
  r.keys().type("1120").key(kTab).type("2").key(kTab).key(kShiftTab).type("30").key(kTab);
  r.keys().key(kEnter).key('Y').key('N');
  r.run();
  EXPECT_EQ(r.message().substr(0, 28), "SYS142:Transaction complete.") << r.tp.dump();
  const auto lines = r.journal();
  ASSERT_EQ(lines.size(), 4u) << r.tp.dump();
  EXPECT_EQ(FNLTRIM(FNRTRIM(lines[2].substr(19))), "30");
  RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
  EXPECT_EQ(FNRTRIM(APFREC::decode(payables.read(2)).amountDue), " 50");
  EXPECT_EQ(FNRTRIM(APFHEAD::decode(payables.read(1)).count), "1");
}

// More than the amount due is refused and the amount due shown again; the
// next amount typed replaces it whole.
TEST(CashDisbursements, AnAmountTypedAfterTheOverInvoiceRefusalStartsAfresh) {
  ChecksRun r;
  {
    RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
    APFREC item = APFREC::decode(payables.read(2));
    item.discountDate = "";
    payables.write(2, item.encode());
  }
  r.keys().type("1120").key(kTab).type("2").key(kTab).key(kShiftTab).type("90").key(kTab);
  r.keys().type("30").key(kTab);
  r.run();
  EXPECT_EQ(r.row(13).substr(65, 11), "$     30.00") << r.tp.dump();
  EXPECT_EQ(r.row(23).substr(65, 11), "$     30.00");
}

// A question on the message line leaves nothing of a longer message
// shown before it.
TEST(CashDisbursements, TheQuestionsClearTheMessageLine) {
  ChecksRun r;
  r.keys().type("1120").key(kTab).key(kTab).type("6000").key(kTab).type("125.5").key(kTab);
  r.keys().key(kEnter).type("landlord inc").key(kEnter);
  r.run();
  EXPECT_EQ(r.message(), fitField("SYS106:Is data correct ?  [ Y / N ]", 58)) << r.tp.dump();
}

// The payee name takes text: a character it refuses, or a key with no
// use there, is not called a non-numeric entry.
TEST(CashDisbursements, RefusalsInThePayeeNameDoNotAskForANumber) {
  for (int k : {int{'{'}, int{'~'}, kPgDn}) {
    ChecksRun r;
    r.keys().type("1120").key(kTab).key(kTab).type("6000").key(kTab).type("10").key(kTab);
    r.keys().key(kEnter).type("AB").key(k);
    r.run();
    EXPECT_EQ(r.message(), fitField(messageText(3), 58)) << k << "\n" << r.tp.dump();
    EXPECT_EQ(r.row(23).substr(25, 2), "AB");
  }
}

// V at row 13 pays every open item of vendor 12 dated today or earlier:
// item 2, not item 3 of tomorrow.
TEST(CashDisbursements, PayingAllOpenItemsOfAVendor) {
  ChecksRun r;
  {
    RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
    APFREC later = APFREC::decode(payables.read(2));
    later.amountDue = "30";
    later.invoiceDate = "06-21-2026";
    payables.write(3, later.encode());
  }
  r.keys().type("1120").key(kTab).key('v').type("12").key(kTab);
  r.keys().key('Y').pause(1).key('N').key('Y');
  r.run();
  const auto lines = r.journal();
  ASSERT_EQ(lines.size(), 4u) << r.tp.dump();
  EXPECT_EQ(lines[1], "06-20-20261120V12  -80       ");
  EXPECT_EQ(lines[2].substr(0, 15), "06-20-20262100Z");
  EXPECT_EQ(lines[2].substr(19), "80        ");
  RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
  EXPECT_EQ(APFREC::decode(payables.read(2)).amountDue, "0         ");
  EXPECT_EQ(APFREC::decode(payables.read(3)).amountDue, "30        ");
  RecordFile reg(r.dir / "KORVUCA2.DTA", CAREC::kLength);
  EXPECT_EQ(CAREC::decode(reg.read(2)).description.substr(0, 16), "V 12 ACME SUPPLY");
  EXPECT_NE(testing::printerOutput(r.dir.path(), 1).find("EIGHTY DOLLARS AND 00/100"),
            std::string::npos);
}

TEST(CashDisbursements, NoOpenItemsLeavesEverything) {
  ChecksRun r;
  r.keys().type("1120").key(kTab).key('c').type("1").key(kTab);
  {
    RecordFile consignors(r.dir / "KORVUCON.DTA", SUPREC::kLength);
    consignors.write(1, SUPREC{}.encode());
  }
  r.run();
  EXPECT_EQ(r.message().substr(0, 22), "SYSXXX:No Amounts due.");
  EXPECT_TRUE(r.journal().empty());
}

TEST(CashDisbursements, AnEmptyCheckIsVoided) {
  ChecksRun r;
  r.keys().type("1120").key(kTab).key(kEnter).key('Y');
  r.run();
  const auto lines = r.journal();
  ASSERT_EQ(lines.size(), 3u) << r.tp.dump();
  RecordFile reg(r.dir / "KORVUCA2.DTA", CAREC::kLength);
  EXPECT_EQ(CAREC::decode(reg.read(2)).description.substr(0, 10), "VOID CHECK");
}

// Consignors 1 and 2, and an open item of consignor 2 (control number 3).
void addConsignors(const ChecksRun& r) {
  RecordFile consignors(r.dir / kConsignorFile, SUPREC::kLength);
  for (const auto& [n, name] : {std::pair{1L, "FIRST CONSIGNOR"}, {2L, "ARTISAN TWO"}}) {
    SUPREC c;
    c.name = name;
    c.volume = "0";
    c.balanceDue = "50";
    consignors.write(n, c.encode());
  }
  RecordFile payables(r.dir / kPayablesFile, APFREC::kLength);
  APFREC item = APFREC::decode(payables.read(2));
  item.amountDue = "50";
  item.invoiceNumber = "C-2";
  item.payee = payeeKey('P', 2);
  item.ledgerAccount = " 2120";
  item.discountDate = "";
  item.discountAmount = "50";
  payables.write(3, item.encode());
}

// F10 on the payee name: C switches the box to consignors; the one chosen
// is the payee, "P" and its number, and the check posts under that key.
TEST(CashDisbursements, AConsignorPayeeFromTheBoxOnThePayeeName) {
  ChecksRun r;
  addConsignors(r);
  ChecksRun shown;
  addConsignors(shown);
  for (auto* run : {&r, &shown}) {
    run->keys().type("1120").key(kTab).key(kTab).type("6000").key(kTab).type("125.5").key(kTab);
    run->keys().key(kTab).key(kTab).key(kF10).key('c').key(kDown).key(kEnter);
  }
  shown.run();
  EXPECT_EQ(shown.row(22).substr(25, 5), "P0002");
  EXPECT_EQ(shown.row(23).substr(25, 30), "ARTISAN TWO" + std::string(19, ' '));
  r.keys().key(kEnter).key('Y').key('N');
  r.run();
  const auto lines = r.journal();
  ASSERT_EQ(lines.size(), 6u) << r.tp.dump();
  EXPECT_EQ(lines[1], "06-20-20261120P0002-125.5    ");
  RecordFile consignors(r.dir / kConsignorFile, SUPREC::kLength);
  EXPECT_EQ(FNLTRIM(FNRTRIM(SUPREC::decode(consignors.read(2)).volume)), "125.5");
  RecordFile vendors(r.dir / kVendorFile, SUPREC::kLength);
  EXPECT_EQ(FNLTRIM(FNRTRIM(SUPREC::decode(vendors.read(2)).volume)), "");
}

// F10 on a control number with no payee yet: the box, switched to
// consignors, gives the payee whose open items the control number box
// lists; the item chosen names its consignor on the check.
TEST(CashDisbursements, AConsignorsItemThroughTheControlNumberBox) {
  ChecksRun r;
  addConsignors(r);
  r.keys().type("1120").key(kTab).key(kF10).key('c').key(kDown).key(kEnter).key(kEnter);
  r.run();
  EXPECT_EQ(r.row(13).substr(4, 13), "            3") << r.tp.dump();
  EXPECT_EQ(r.row(13).substr(65, 11), "$     50.00");
  EXPECT_EQ(r.row(22).substr(25, 5), "P0002");
  EXPECT_EQ(r.row(23).substr(25, 11), "ARTISAN TWO");
}

TEST(CashDisbursements, F12HidesAndShowsTheBalance) {
  ChecksRun r;
  r.keys().type("1120").key(kTab).key(kF12);
  r.run();
  EXPECT_EQ(r.row(10).substr(65, 11), std::string(11, ' '));
  ChecksRun again;
  again.keys().type("1120").key(kTab).key(kF12).key(kF12);
  again.run();
  EXPECT_EQ(again.row(10).substr(65, 11), "$  1,000.00");
}

}  // namespace
}  // namespace korvu
