// A check on a payables item posted with the Nth system call failing, for
// every N from the last answer before the posting to the program's leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "cash-journal/journal_fault_test_support.h"
#include "disbursements/cash_disbursements.h"
#include "disbursements/checks_test_support.h"
#include "disbursements/payment_history.h"
#include "platform/keys.h"
#include "records/chart.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "testing/data_dir.h"

namespace korvu::testing {
namespace {

using namespace key;

// Vendor 12 with an open item of 80 on its last discount day (a discount
// line of 1.60) and one of 30, checking account 1120 with 1000, and a
// payment history already kept: a check on item 2 writes the journal, the
// register, the balance, the month totals, the item and the payables
// header, the vendor, and the payment history with the vendor's head.
struct CheckData {
  CheckData() {
    removeItemFiles(dir.path());
    RecordFile chart(dir / kChartFile, COAREC::kLength);
    for (const auto& [account, name] : {std::pair<long, const char*>{1120, "PAYROLL ACCOUNT"},
                                        {2100, "ACCOUNTS PAYABLE"},
                                        {8000, "DISCOUNTS TAKEN"}}) {
      chart.write(*chartRecordOf(account), COAREC{name}.encode());
    }
    RecordFile payables(dir / kPayablesFile, APFREC::kLength);
    APFHEAD head;
    head.total = "110";
    head.count = "2";
    payables.write(1, head.encode());
    APFREC item = vendorItem();
    payables.write(2, item.encode());
    item.amountDue = "30";
    item.invoiceNumber = "A-78";
    item.discountDate = "06-01-2026";
    item.discountAmount = "30";
    payables.write(3, item.encode());
    SUPREC v;
    v.name = "ACME SUPPLY";
    v.volume = "0";
    v.balanceDue = "110";
    RecordFile(dir / "KORVUVEN.DTA", SUPREC::kLength).write(12, v.encode());
    RecordFile recap(dir / kCheckingRecapFile, ROAREC::kLength);
    ROAREC money = ROAREC::decode(recap.read(3));
    money.balance = 1000;
    recap.write(3, money.encode());
    RecordFile(dir / kPaymentHistoryFile, VPHREC::kLength).write(1, Bytes(VPHREC::kLength, 0));
  }
  DataDir dir;
};

// What the check pays: one item by its control number, or every open item
// of vendor 12.
enum class Pay { Item2, Item3, OpenItems };

struct CheckRun : JournalCopyRun {
  explicit CheckRun(const CheckData& data, Pay pay = Pay::Item2)
      : JournalCopyRun(data.dir.path(), DateTime{2026, 6, 20, 10, 0, 0, 0}, runCashDisbursements,
                       58) {
    // The last answer before the posting comes before the Esc.
    tp.keys.type("1120").key(kTab);
    if (pay == Pay::OpenItems) {
      // Pay them all, no printing, correct.
      tp.keys.key('v').type("12").key(kTab).key('Y').pause(1).key('N').key('Y').key(kEsc);
    } else {
      // Correct, print, eject, printed right.
      tp.keys.type(pay == Pay::Item2 ? "2" : "3").key(kTab);
      tp.keys.key(kEnter).key('Y').key('Y').pause(1).key('Y').key('Y').key(kEsc);
    }
  }
};

// The payables items and header, the vendors, and the payment history
// with each vendor's chain of entries walked from its head (each entry
// points to an earlier one, or to none).
std::vector<MoneyFile> disbursementFiles() {
  return {
      {kPayablesFile, APFREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         const APFHEAD h = APFHEAD::decode(f.read(1));
         m.figures["payables total"] += basic::val(h.total);
         m.figures["payables open items"] += basic::val(h.count);
         for (long n = 2; n <= f.count(); ++n) {
           m.figures["payables item " + std::to_string(n)] +=
               basic::val(APFREC::decode(f.read(n)).amountDue);
         }
       }},
      {"KORVUVEN.DTA", SUPREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 1; n <= f.count(); ++n) {
           const SUPREC s = SUPREC::decode(f.read(n));
           m.figures["vendor " + std::to_string(n) + " volume"] += basic::val(s.volume);
           m.figures["vendor " + std::to_string(n) + " balance"] += basic::val(s.balanceDue);
         }
       }},
      {kPaymentHistoryFile, VPHREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 2; n <= f.count(); ++n) {
           m.figures["payment history entries"] += 1;
           m.figures["payment history paid"] += VPHREC::decode(f.read(n)).paid;
         }
       }},
      {kVendorHeadFile, PHHEAD::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         RecordFile history(f.path().parent_path() / kPaymentHistoryFile, VPHREC::kLength,
                            OpenMode::ReadOnly);
         for (long v = 1; v <= f.count(); ++v) {
           const std::string at = "vendor " + std::to_string(v) + " history";
           long entry = static_cast<long>(PHHEAD::decode(f.read(v)).last);
           while (entry > 0) {
             if (entry > history.count()) {
               m.figures[at + " pointing past the end"] += 1;
               break;
             }
             m.figures[at + " entries"] += 1;
             const long previous = static_cast<long>(VPHREC::decode(history.read(entry)).previous);
             if (previous >= entry) {
               m.figures[at + " pointing to itself or later"] += 1;
               break;
             }
             entry = previous;
           }
         }
       }},
  };
}

// No vendor's chain points past the history's end or round in a loop.
void expectWholeChains(const MoneyFiles& m) {
  for (const auto& [k, v] : m.figures) EXPECT_EQ(k.find("pointing"), std::string::npos) << k;
}

// For every N the Nth call of any kind fails with each error of the rows,
// with what every journal's fault run must show (postWithFault). A
// posting stopped part way names exactly the files that differ from the
// clean posting's; any other failure leaves the posting's files all as
// before or all as the clean posting leaves them, the payment history
// (written after the posting) aside. The same check posted again with no
// fault adds what a clean posting adds (once an item was written paid it
// cannot be: the vendor's next check posts instead), and every vendor's
// chain of payments stays whole.
void expectEveryFailingCallEndsInTheTrap(Pay pay, std::span<const FaultRow> rows) {
  const CheckData data;
  const std::vector<MoneyFile> own = disbursementFiles();
  const double entries = pay == Pay::OpenItems ? 2 : 1;
  MoneyFiles before, clean;
  {
    CheckRun run(data, pay);
    before = readMoneyFiles(run.dir.path(), own);
    // Nothing is written before the last answer.
    run.keys.at(2, [&] { EXPECT_EQ(readMoneyFiles(run.dir.path(), own).bytes, before.bytes); });
    run.post();
    clean = readMoneyFiles(run.dir.path(), own);
    ASSERT_EQ(figureOf(clean, "payment history entries"), entries) << run.tp.dump();
    ASSERT_EQ(figureOf(clean, "vendor 12 history entries"), entries);
  }
  const std::vector<std::string> history = {kPaymentHistoryFile, kVendorHeadFile};
  for (const FaultRow& f : rows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      CheckRun run(data, pay);
      const FaultedPosting r = postWithFault(run, f, n, clean, own);
      const MoneyFiles& after = r.after;
      const std::string& stopped = r.stopped;
      expectWholeChains(after);
      if (!r.firedInPosting) {
        EXPECT_GT(n, 1);
        if (!r.fired) break;
        continue;
      }
      const std::vector<std::string> named = namedNotWritten(stopped);
      auto isHistory = [&](const std::string& name) {
        return std::find(history.begin(), history.end(), name) != history.end();
      };
      if (named.empty()) {
        bool asBefore = true, asClean = true;
        for (const auto& [name, length] : clean.lengths) {
          if (isHistory(name)) continue;
          asBefore = asBefore && bytesOf(after, name) == bytesOf(before, name);
          asClean = asClean && bytesOf(after, name) == bytesOf(clean, name);
        }
        EXPECT_TRUE(asBefore || asClean) << stopped;
        if (asBefore) {
          for (const std::string& name : history) {
            EXPECT_EQ(bytesOf(after, name), bytesOf(before, name)) << name;
          }
        }
      } else {
        for (const auto& [name, length] : clean.lengths) {
          if (isHistory(name)) continue;
          const bool isNamed = std::find(named.begin(), named.end(), name) != named.end();
          EXPECT_EQ(isNamed, bytesOf(after, name) != bytesOf(clean, name))
              << name << "|" << stopped;
        }
      }

      // Once the first try wrote an item paid, the check cannot be made
      // again (the stop named what is left to put right by hand): the next
      // check, on the vendor's other item, links its payment whole.
      if (pay == Pay::OpenItems &&
          (figureOf(after, "payables item 2") == 0 || figureOf(after, "payables item 3") == 0)) {
        continue;
      }
      if (figureOf(after, "payables item 2") == 0) {
        CheckRun next(data, Pay::Item3);
        EXPECT_TRUE(next.postOn(after).starts_with(kTransactionComplete)) << next.tp.dump();
        const MoneyFiles later = readMoneyFiles(next.dir.path(), own);
        expectWholeRecords(later);
        expectWholeChains(later);
        EXPECT_EQ(figureOf(later, "payables item 3"), 0);
        // The next payment is linked after those the chain held (an entry
        // whose head the failed try did not write stays out of it).
        EXPECT_EQ(figureOf(later, "vendor 12 history entries"),
                  figureOf(after, "vendor 12 history entries") + 1);
        EXPECT_EQ(figureOf(later, "payment history entries"),
                  figureOf(after, "payment history entries") + 1);
        continue;
      }
      CheckRun again(data, pay);
      EXPECT_TRUE(again.postOn(after).starts_with(kTransactionComplete)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path(), own);
      expectWholeRecords(retried);
      expectWholeChains(retried);
      expectSameChange(after, retried, before, clean);
    }
  }
}

TEST(CheckFaults, EveryFailingCallEndsInTheTrapAndTheCheckAgainPostsWhole) {
  expectEveryFailingCallEndsInTheTrap(Pay::Item2, kFaultRows);
}

// Paying every open item of a payee writes the register first; each call
// is failed once, with an I/O error.
TEST(CheckFaults, EveryFailingCallOfAnOpenItemsCheckEndsInTheTrap) {
  const FaultRow io[] = {{"I/O error", EIO}};
  expectEveryFailingCallEndsInTheTrap(Pay::OpenItems, io);
}

// A check printed wrong and its number used up: the void register line
// and the account's last check number. The run is looked at as the check
// prints again (its eject question).
struct SpoiledRun : JournalCopyRun {
  explicit SpoiledRun(const CheckData& data)
      : JournalCopyRun(data.dir.path(), DateTime{2026, 6, 20, 10, 0, 0, 0}, runCashDisbursements,
                       58) {
    landed = "SYSXXX:Eject Form ?";
    // Correct, print, eject, printed wrong, use the number up.
    tp.keys.type("1120").key(kTab).type("2").key(kTab);
    tp.keys.key(kEnter).key('Y').key('Y').pause(1).key('Y').key('N').key('Y').key(kEsc);
  }
};

// For every N the Nth call of any kind fails with each error of the rows,
// with what every journal's fault run must show (postWithFault): a stop
// names exactly the files that differ from the clean run's, any other
// failure leaves them all as before or all as the clean run leaves them.
// The spoiled check recorded again with no fault adds what a clean one adds.
TEST(CheckFaults, EveryFailingCallOfASpoiledCheckEndsInTheTrap) {
  const CheckData data;
  const std::vector<MoneyFile> own = disbursementFiles();
  MoneyFiles before, clean;
  {
    SpoiledRun run(data);
    before = readMoneyFiles(run.dir.path(), own);
    run.keys.at(1, [&] { clean = readMoneyFiles(run.dir.path(), own); });
    run.post();
    ASSERT_EQ(figureOf(clean, "register 2 lines"), 1) << run.tp.dump();
    ASSERT_NE(clean.texts["recap 3 last check"], before.texts["recap 3 last check"]);
  }
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      SpoiledRun run(data);
      const FaultedPosting r = postWithFault(run, f, n, clean, own);
      if (!r.firedInPosting) {
        EXPECT_GT(n, 1);
        if (!r.fired) break;
        continue;
      }
      const std::vector<std::string> named = namedNotWritten(r.stopped);
      if (named.empty()) {
        EXPECT_TRUE(r.after.bytes == before.bytes || r.after.bytes == clean.bytes) << r.stopped;
      } else {
        for (const auto& [name, length] : clean.lengths) {
          const bool isNamed = std::find(named.begin(), named.end(), name) != named.end();
          EXPECT_EQ(isNamed, bytesOf(r.after, name) != bytesOf(clean, name))
              << name << "|" << r.stopped;
        }
      }
      SpoiledRun again(data);
      EXPECT_TRUE(again.postOn(r.after).starts_with(again.landed)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path(), own);
      expectWholeRecords(retried);
      expectSameChange(r.after, retried, before, clean);
    }
  }
}

}  // namespace
}  // namespace korvu::testing
