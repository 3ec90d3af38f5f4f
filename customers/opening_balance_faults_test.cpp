// A new customer saved in set-up mode with an opening balance, with the
// Nth system call failing, for every N from the save's yes to the invoice
// question.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cash-journal/journal_fault_test_support.h"
#include "customers/customer_editor.h"
#include "name-index/name_keys_test_support.h"
#include "platform/keys.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/customer_settings.h"
#include "records/receipt.h"
#include "records/receivables.h"
#include "testing/data_dir.h"

namespace korvu::testing {
namespace {

using namespace key;

// A laid-out data directory: each run works on a copy of it.
struct CustomerData {
  CustomerData() { removeItemFiles(dir.path()); }
  DataDir dir;
};

// What the editor from the set-up menu saves: a new customer with
// 1,234.50 aged from 02-01-1990, the same with nothing in the box, or
// account 2 (saved already) with the balance.
enum class Save { New, NewWithNothing, Account2 };

// The box filled in and the save's yes. A balance posted asks whether to
// print the invoice (nothing posted: a key to go on): the run is looked at
// then.
struct OpeningRun : JournalCopyRun {
  explicit OpeningRun(const CustomerData& data, Save save = Save::New)
      : JournalCopyRun(data.dir.path(), DateTime{1991, 1, 15, 14, 3, 0, 0}, runCustomerEditor, 50) {
    context.prgstack[1] = "KORVU056";
    landed =
        save == Save::NewWithNothing ? "SYSXXX:Transaction complete." : "SYSXXX:Print Invoice ?";
    if (save == Save::Account2) {
      tp.keys.type("2").key(kEnter);
    } else {
      tp.keys.key(kTab).type("ann lee").key(kTab).type("1 main st").key(kEnter);
    }
    tp.keys.type(save == Save::NewWithNothing ? "0" : "1234.5").key(kTab).type("020190");
    tp.keys.key(kEnter).key('y').key(kEsc);
  }
};

// The customers and their name keys, the discount and finance records,
// the receipts and their lines, the receivables and the first accounts'
// histories, summed so that a posting made on another account number adds
// the same figures.
std::vector<MoneyFile> customerFiles() {
  std::vector<MoneyFile> files = {
      {kCustomerFile, CUSREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 2; n <= f.count(); ++n) {
           const CUSREC c = CUSREC::decode(f.read(n));
           m.figures["customers"] += 1;
           m.figures["customer balances"] += c.totalBalanceValue();
           m.figures["customer volumes"] += c.totalVolumeValue();
         }
       }},
      {kVolumeDiscountFile, VDFREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) { m.figures["discount records"] = f.count(); }},
      {kFinanceChargeFile, CFCREC::kLength, [](const RecordFile&, MoneyFiles&) {}},
      {kReceiptFile, RCPTREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 1; n <= f.count(); ++n) {
           m.figures["receipts"] += 1;
           m.figures["receipt totals"] += RCPTREC::decode(f.read(n)).total;
         }
       }},
      {kItemLineFile, ITMREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 1; n <= f.count(); ++n) {
           m.figures["item lines"] += 1;
           m.figures["item amounts"] += basic::val(ITMREC::decode(f.read(n)).extendedAmount);
         }
       }},
      {kReceivablesFile, ARFREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         const ARFHEAD h = ARFHEAD::decode(f.read(1));
         m.figures["receivables total"] += h.totalValue();
         m.figures["receivables count"] += static_cast<double>(h.countValue());
         for (long n = 2; n <= f.count(); ++n) {
           m.figures["receivables entries"] += 1;
           m.figures["receivables open"] += basic::val(ARFREC::decode(f.read(n)).openAmount);
         }
       }},
  };
  for (MoneyFile& f : nameKeyFiles(
           kCustomerFile, CUSREC::kLength,
           {{keytype::kCustomer, "name keys"}, {keytype::kAnyAccount, "any-account keys"}})) {
    files.push_back(std::move(f));
  }
  for (long account = 2; account <= 4; ++account) {
    files.push_back(
        {historyFileName(account), CHSREC::kLength, [](const RecordFile& f, MoneyFiles& m) {
           for (long n = 1; n <= f.count(); ++n) {
             m.figures["history lines"] += 1;
             m.figures["history charges"] += basic::val(CHSREC::decode(f.read(n)).charges);
           }
         }});
  }
  return files;
}

// The files of a clean run of `save` as it lands.
MoneyFiles cleanRun(const CustomerData& data, Save save, const std::vector<MoneyFile>& own,
                    MoneyFiles* before = nullptr) {
  OpeningRun run(data, save);
  if (before) *before = readMoneyFiles(run.dir.path(), own);
  MoneyFiles landed;
  run.keys.at(1, [&] {
    landed = readMoneyFiles(run.dir.path(), own);
    EXPECT_TRUE(run.landedShown().starts_with(run.landed)) << run.tp.dump();
  });
  run.post();
  return landed;
}

// For every N the Nth call of any kind fails with each error of the table,
// with what every fault run must show (postWithFault): the trap's message,
// or the save and its posting whole. A failure leaves the files as before,
// as the clean run leaves them, or with the account saved as a save with
// nothing in the box leaves it (the posting after the save stopped; when
// the save stopped while its name keys went in, the index may hold part of
// them). The balance posted again with no fault, on the account saved or
// on a new one, then adds what a clean run adds.
TEST(OpeningBalanceFaults, EveryFailingCallEndsInTheTrapAndTheSaveAgainLandsWhole) {
  const CustomerData data;
  const std::vector<MoneyFile> own = customerFiles();
  MoneyFiles before;
  const MoneyFiles clean = cleanRun(data, Save::New, own, &before);
  const MoneyFiles saved = cleanRun(data, Save::NewWithNothing, own);
  ASSERT_EQ(figureOf(clean, "receipts"), 1);
  ASSERT_EQ(figureOf(clean, "customer balances"), 1234.5);
  ASSERT_EQ(figureOf(saved, "customers"), figureOf(before, "customers") + 1);
  // The finance-charge file is filled from the defaults up to the account
  // before its record is written: records filled for an account that was
  // cut back are the ones the next new account takes.
  auto sameBut = [&](const MoneyFiles& m, const MoneyFiles& as, std::set<std::string> ignored) {
    ignored.insert(kFinanceChargeFile);
    for (const auto& [file, length] : as.lengths) {
      if (!ignored.contains(file) && bytesOf(m, file) != bytesOf(as, file)) return false;
    }
    return true;
  };
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      OpeningRun run(data);
      // The name index's lock is free as well as the posting's.
      bool indexFree = false;
      run.keys.at(1, [&] { indexFree = otherStationCanLock(run.dir.path(), 102); });
      const FaultedPosting r = postWithFault(run, f, n, clean, own);
      EXPECT_TRUE(indexFree);
      if (!r.firedInPosting) {
        EXPECT_GT(n, 1);
        if (!r.fired) break;
        continue;
      }
      // Saved, but its balance not posted: the balance is posted on it.
      const bool accountSaved = figureOf(r.after, "customers") > figureOf(before, "customers") &&
                                figureOf(r.after, "receipts") == figureOf(before, "receipts");
      // The index lands each change whole or leaves its journal for the
      // next station to roll back: its keys are looked at, not its bytes.
      const std::set<std::string> index = {"KORVUMAC.DTA", "KORVUMAC.RBK"};
      const bool asBefore = sameBut(r.after, before, index);
      const bool asSaved = sameBut(r.after, saved, index);
      EXPECT_TRUE(asBefore || sameBut(r.after, clean, {}) || asSaved) << r.message;
      if (asBefore) {
        EXPECT_EQ(figureOf(r.after, "name keys"), figureOf(before, "name keys"));
        EXPECT_EQ(figureOf(r.after, "any-account keys"), figureOf(before, "any-account keys"));
      }
      EXPECT_EQ(figureOf(r.after, "name keys past the count"), 0);
      EXPECT_EQ(figureOf(r.after, "any-account keys past the count"), 0);

      OpeningRun again(data, accountSaved ? Save::Account2 : Save::New);
      EXPECT_TRUE(again.postOn(r.after).starts_with(again.landed)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path(), own);
      expectWholeRecords(retried);
      // Saved again, the account has all its keys.
      if (accountSaved) {
        EXPECT_EQ(figureOf(retried, "name keys"), figureOf(saved, "name keys"));
        EXPECT_EQ(figureOf(retried, "any-account keys"), figureOf(saved, "any-account keys"));
      }
      const std::set<std::string> keys = {"name keys", "any-account keys"};
      MoneyFiles from = r.after;
      if (accountSaved) {
        for (const std::string& k : keys) from.figures[k] = figureOf(saved, k);
      }
      expectSameChange(from, retried, accountSaved ? saved : before, clean);
    }
  }
}

}  // namespace
}  // namespace korvu::testing
