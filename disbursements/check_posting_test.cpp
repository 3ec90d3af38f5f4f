/*
 * Posts sample checks against small record files and compares what lands on disk with figures
 * worked out by hand. The fixture seeds a payables header, two items, one vendor and a checking
 * balance of 1000; files() hands those same open files to the posting calls, and the tests read
 * them back as decoded records or raw text. Expected amounts therefore rest on the seeded figures,
 * and changing one in SetUp shifts results in several tests. The last test posts from two
 * processes at once and checks that counts, links and balance still agree.
 */
#include "disbursements/check_posting.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cash-journal/posting_test_support.h"
#include "platform/mbf.h"
#include "platform/record_file.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::mbfBytes;
using testing::pad;
using testing::slice;
using testing::text;

// Builds the five-column reference of a journal line that pays a payables item: Z, then the
// control number as the four bytes of an MBF single. It is as wide as a payee key such as V0012,
// so the amount column does not move.
std::string zRef(float control) {
  const mbf::Single s = mbf::singleOf(control);
  return "Z" + std::string(s.begin(), s.end());
}

// Five days after the check date used in the tests but in the same month, so a line dated with the
// wrong one of the two shows, while both fall into the June totals.
constexpr const char* kToday = "06-20-2026";

class CheckPosting : public testing::PostingTest {
 protected:
  void SetUp() override {
    APFHEAD head;
    head.total = "1000";
    // The open count is 3 although only records 2 and 3 are items: the tests expect posting to
    // adjust this figure, not to count records.
    head.count = "3";
    head.scanStart = "2";
    payables.write(1, head.encode());
    APFREC item;
    item.amountDue = "100";
    item.invoiceDate = "06-01-2026";
    item.invoiceNumber = "INV-7";
    item.payee = "V0012";
    item.ledgerAccount = " 2100";
    item.dueDate = "07-01-2026";
    item.discountDate = "06-25-2026";
    item.discountAccount = "8000";
    item.discountAmount = "98";
    payables.write(2, item.encode());
    item.amountDue = "60.5";
    item.invoiceNumber = "INV-8";
    payables.write(3, item.encode());
    SUPREC v;
    v.name = "ACME SUPPLY";
    v.volume = "500";
    v.balanceDue = "300";
    vendors.write(12, v.encode());
    ROAREC r;
    r.balance = 1000;
    recap.write(1, r.encode());
  }

  // The result refers to the fixture's files and its lambda captures this, so it must not outlive
  // the test. The true selects the network case, in which lock 100 is taken; the holds(100) checks
  // rely on it.
  DisbursementFiles files() {
    return {PostingFiles{
                journal, messages, recap, true,
                [this](const std::string& n, std::size_t l) { return RecordFile(dir / n, l); }},
            payables, vendors, consignors};
  }
  // One record serves ten account numbers, starting with 1000 in record 1, so 1100 / 10 - 99 = 11.
  // The month runs from 1 to 12.
  double monthTotal(long account, int month) {
    const PLREC p = PLREC::decode(record("KORVUPL6.DTA", 96, account / 10 - 99));
    return p.months[static_cast<std::size_t>(month - 1)];
  }

  RecordFile payables{dir / kPayablesFile, APFREC::kLength};
  RecordFile vendors{dir / "KORVUVEN.DTA", SUPREC::kLength};
  RecordFile consignors{dir / "KORVUCON.DTA", SUPREC::kLength};
};

// Item 2 of vendor 12 with its discount line, 100.00 to 6000 and 50.00
// to 4100: a total of 248.00.
TEST_F(CheckPosting, ItemWithDiscountAndDistributionsWriteEveryFile) {
  Check c{1100,
          "06-15-2026",
          "CK    1234",
          "ACME SUPPLY",
          "V0012",
          {{2, "100", 2100, "100"}, {0, "", 8000, "-2"}, {0, "", 6000, "100"}, {0, "", 4100, "50"}},
          248};
  const Bytes itemBefore = payables.read(2);
  auto f = files();
  EXPECT_EQ(postCheck(f, c, kToday), 1);
  EXPECT_FALSE(messages.holds(100));

  // The pair on 3990 and 9000 carries the lines other than the payables item: -2 + 100 + 50 = 148,
  // once negative and once positive. The comparison is exact to the blank: distribution amounts
  // appear as kept on the check, while the positive transfer amount has a leading blank.
  const std::vector<std::string> lines = {
      "06-15-2026XXX4        1234   ",           "06-15-20261100V0012-248      ",
      "06-15-20262100" + zRef(2) + " 100      ", "06-15-20268000V0012-2        ",
      "06-15-20266000V0012100       ",           "06-15-20264100V001250        ",
      "06-15-20263990V0012-148      ",           "06-15-20269000V0012 148      ",
      "06-15-2026XXXX     0         ",
  };
  ASSERT_EQ(journal.count(), static_cast<long>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(text(journal.read(static_cast<long>(i + 1))), lines[i]) << i + 1;
  }

  // June totals of every line but 9000's.
  EXPECT_EQ(monthTotal(1100, 6), -248);
  EXPECT_EQ(monthTotal(2100, 6), 100);
  EXPECT_EQ(monthTotal(8000, 6), -2);
  EXPECT_EQ(monthTotal(6000, 6), 100);
  EXPECT_EQ(monthTotal(4100, 6), 50);
  EXPECT_EQ(monthTotal(3990, 6), -148);
  // Account 8000 lies in record 8000 / 10 - 99 = 701, the highest one written; a total for 9000
  // would have stretched the file to record 801.
  EXPECT_EQ(count("KORVUPL6.DTA", 96), 701);
  // Each month takes eight bytes, so the first 40 are January to May of account 1100 and must stay
  // zero.
  EXPECT_EQ(slice(record("KORVUPL6.DTA", 96, 11), 0, 40), Bytes(40, 0));

  // Register: the opening record dated today, then the check.
  ASSERT_EQ(count("KORVUCA0.DTA", 70), 2);
  EXPECT_EQ(text(record("KORVUCA0.DTA", 70, 2)),
            "06-15-2026CK    1234" + pad("ACME SUPPLY", 30) + pad("-248", 10) + pad("1", 8) + "4 ");
  const Bytes r = recap.read(1);
  EXPECT_EQ(slice(r, 0, 8), mbfBytes(752));
  EXPECT_EQ(text(slice(r, 10, 10)), pad("    1234", 10));

  // The item is paid, the header follows; the vendor's volume and balance.
  EXPECT_EQ(text(slice(payables.read(2), 0, 10)), pad(" 0", 10));
  EXPECT_EQ(slice(payables.read(2), 10, 64), slice(itemBefore, 10, 64));
  const APFHEAD head = APFHEAD::decode(payables.read(1));
  EXPECT_EQ(head.total, pad(" 900", 10));
  EXPECT_EQ(head.count, pad(" 2", 10));
  const SUPREC v = SUPREC::decode(vendors.read(12));
  // Volume grows by the two distributions, 500 + 100 + 50 = 650, without the item or its discount;
  // the balance due falls by the item's 100.
  EXPECT_EQ(v.volume, pad(" 650", 10));
  EXPECT_EQ(v.balanceDue, pad(" 200", 10));
}

TEST_F(CheckPosting, APartialPaymentKeepsTheOpenCount) {
  Check c{1100, "06-15-2026", "CK      77", "ACME SUPPLY", "V0012", {{2, "100", 2100, "40"}}, 40};
  auto f = files();
  postCheck(f, c, kToday);
  EXPECT_EQ(APFREC::decode(payables.read(2)).amountDue, pad(" 60", 10));
  // The 3 without a leading blank is the seeded text: 60 of the item stays open, so the count is
  // left alone while the total drops by the 40 paid.
  EXPECT_EQ(APFHEAD::decode(payables.read(1)).count, pad("3", 10));
  EXPECT_EQ(APFHEAD::decode(payables.read(1)).total, pad(" 960", 10));
}

TEST_F(CheckPosting, AnItemPaidElsewhereStopsBeforeAnythingIsWritten) {
  const Bytes before = payables.read(2);
  APFREC paid = APFREC::decode(before);
  paid.amountDue = "0";
  payables.write(2, paid.encode());
  Check c{1100, "06-15-2026", "CK      77", "ACME SUPPLY", "V0012", {{2, "100", 2100, "100"}}, 100};
  auto f = files();
  try {
    postCheck(f, c, kToday);
    FAIL() << "posted";
  } catch (const ItemChanged& e) {
    EXPECT_EQ(e.controlNumber(), 2);
  }
  EXPECT_EQ(journal.count(), 0);
  EXPECT_EQ(count("KORVUCA0.DTA", 70), 0);
  EXPECT_EQ(slice(recap.read(1), 0, 8), mbfBytes(1000));
  // The lock has to be released on the exception path too, or other stations would stay shut out.
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(CheckPosting, AVoidCheckWritesItsRegisterLineAndCheckNumber) {
  // Without lines and with a total of 0 there are still three journal records: header, account
  // line and trailer. Account 1120 selects register KORVUCA2 and recap record 3, as 1100 selects
  // KORVUCA0 and record 1.
  Check c{1120, "06-15-2026", "CK     901", "VOID CHECK", "", {}, 0};
  auto f = files();
  EXPECT_EQ(postCheck(f, c, kToday), 1);
  ASSERT_EQ(journal.count(), 3);
  EXPECT_EQ(text(journal.read(2)), "06-15-202611202" + std::string("2   ") + " 0        ");
  ASSERT_EQ(count("KORVUCA2.DTA", 70), 2);
  EXPECT_EQ(text(record("KORVUCA2.DTA", 70, 2)),
            "06-15-2026CK     901" + pad("VOID CHECK", 30) + pad(" 0", 10) + pad("1", 8) + "4 ");
  EXPECT_EQ(text(slice(recap.read(3), 10, 10)), pad("     901", 10));
}

TEST_F(CheckPosting, LinesThatAddUpToZeroLeaveRegisterAndRecap) {
  const Bytes recapBefore = recap.read(1);
  // Unlike the void check, this zero total comes from two lines that cancel. The journal gets
  // header, account line, both lines and trailer, with no transfer pair, and the register does not
  // even get its opening record.
  Check c{1100,    "06-15-2026", "CK      78",
          "STORE", "",           {{0, "", 6000, "25"}, {0, "", 6010, "-25"}},
          0};
  auto f = files();
  postCheck(f, c, kToday);
  EXPECT_EQ(journal.count(), 5);
  EXPECT_EQ(count("KORVUCA0.DTA", 70), 0);
  EXPECT_EQ(recap.read(1), recapBefore);
}

TEST_F(CheckPosting, OpenItemsDatesTheLinesTodayAndPaysEveryItem) {
  OpenItemsCheck c{1100, "06-15-2026", "CK    1300", "ACME SUPPLY",   'V',
                   12,   "V12  ",      {2, 3},       {"100", "60.5"}, 160.5};
  auto f = files();
  EXPECT_EQ(postOpenItems(f, c, kToday), 1);
  const std::vector<std::string> lines = {
      "06-20-2026XXX4        1300   ",           "06-20-20261100V12  -160.5    ",
      "06-20-20262100" + zRef(2) + "100       ", "06-20-20262100" + zRef(3) + "60.5      ",
      "06-15-2026XXXX     0         ",
  };
  ASSERT_EQ(journal.count(), 5);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(text(journal.read(static_cast<long>(i + 1))), lines[i]) << i + 1;
  }
  EXPECT_EQ(text(record("KORVUCA0.DTA", 70, 2)), "06-15-2026CK    1300" +
                                                     pad("V 12 ACME SUPPLY", 30) +
                                                     pad("-160.5", 10) + pad("1", 8) + "4 ");
  EXPECT_EQ(APFREC::decode(payables.read(2)).amountDue, pad("0", 10));
  EXPECT_EQ(APFREC::decode(payables.read(3)).amountDue, pad("0", 10));
  // The header goes to 1000 - 160.5 = 839.5 and 3 - 2 = 1, the vendor's balance due to 300 - 160.5
  // = 139.5. Volume keeps its seeded text, as there are no distribution lines.
  EXPECT_EQ(APFHEAD::decode(payables.read(1)).total, pad(" 839.5", 10));
  EXPECT_EQ(APFHEAD::decode(payables.read(1)).count, pad(" 1", 10));
  EXPECT_EQ(SUPREC::decode(vendors.read(12)).balanceDue, pad(" 139.5", 10));
  EXPECT_EQ(SUPREC::decode(vendors.read(12)).volume, pad("500", 10));
  EXPECT_EQ(monthTotal(2100, 6), 160.5);
  EXPECT_EQ(slice(recap.read(1), 0, 8), mbfBytes(839.5));
}

TEST_F(CheckPosting, ASpoiledCheckIsAVoidRegisterLine) {
  auto f = files();
  recordSpoiledCheck(f, 1100, "06-15-2026", "CK      80", kToday);
  ASSERT_EQ(count("KORVUCA0.DTA", 70), 2);
  // Link 0 and the blank last columns set this line apart from a void check posted through
  // postCheck, which has its journal header's record and "4 " there.
  EXPECT_EQ(text(record("KORVUCA0.DTA", 70, 2)),
            "06-15-2026CK      80" + pad("VOID CHECK", 30) + pad(" 0", 10) + pad("0", 8) + "  ");
  EXPECT_EQ(text(slice(recap.read(1), 10, 10)), pad("      80", 10));
  EXPECT_EQ(journal.count(), 0);
}

// Two stations post checks on one checking account at once, each with its
// own open files: every check gets its register line linked to its own
// journal header, and the balance counts every check.
TEST_F(CheckPosting, TwoStationsPostOnOneAccount) {
  constexpr int kChecks = 25;
  auto postMany = [this](int station) {
    // Opened inside the lambda, hence separately in each process after the fork; the fixture's own
    // objects are merely copied into the child.
    RecordFile j(dir / kJournalFile, GLAREC::kLength);
    RecordFile m(dir / "KORVUMES.DTA", 50);
    RecordFile r(dir / kCheckingRecapFile, ROAREC::kLength);
    RecordFile a(dir / kPayablesFile, APFREC::kLength);
    RecordFile v(dir / "KORVUVEN.DTA", SUPREC::kLength);
    RecordFile c(dir / "KORVUCON.DTA", SUPREC::kLength);
    DisbursementFiles f{PostingFiles{j, m, r, true,
                                     [this](const std::string& n, std::size_t l) {
                                       return RecordFile(dir / n, l);
                                     }},
                        a, v, c};
    for (int i = 0; i < kChecks; ++i) {
      const std::string number = std::to_string(station * 1000 + i);
      Check check{1100,      "06-15-2026", "CK " + std::string(7 - number.size(), ' ') + number,
                  "STATION", "",           {{0, "", 6000, "1"}},
                  1};
      for (;;) {
        try {
          postCheck(f, check, kToday);
          break;
        } catch (const RunError& e) {
          // A refused station waits and posts the same check again; other errors end the run. A
          // refused attempt that had already written something would upset the exact counts below.
          if (e.code() != rterr::kPermissionDenied) throw;
          ::usleep(100);
        }
      }
    }
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child leaves through _exit so that the fixture's teardown and the test runner's
    // reporting do not run in it as well. An exception becomes status 2, which the parent checks.
    try {
      postMany(2);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  postMany(1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  ASSERT_EQ(count("KORVUCA0.DTA", 70), 2 * kChecks + 1);
  // Record 1 is the opening record. The check number is compared between the register line and the
  // journal header it links to, so a link to the other station's header fails here.
  for (long n = 2; n <= 2 * kChecks + 1; ++n) {
    const CAREC line = CAREC::decode(record("KORVUCA0.DTA", 70, n));
    const GLAREC head = GLAREC::decode(journal.read(std::stol(line.journalLink)));
    EXPECT_EQ(head.account, "XXX4");
    EXPECT_EQ(head.amount.substr(0, 7), line.reference.substr(3, 7)) << n;
  }
  // Six records per check: header, account line, the 6000 line, the transfer pair and the trailer.
  EXPECT_EQ(journal.count(), 2 * kChecks * 6);
  EXPECT_EQ(ROAREC::decode(recap.read(1)).balance, 1000 - 2 * kChecks);
  EXPECT_EQ(monthTotal(6000, 6), 2 * kChecks);
}

}  // namespace
}  // namespace korvu
