// A vendor's save with the Nth system call failing, for every N from the
// save's yes on: a new vendor, and vendor 1 with its pre-system balance
// posted in set-up mode.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cash-journal/journal_fault_test_support.h"
#include "name-index/name_keys_test_support.h"
#include "platform/keys.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "suppliers/payee_editor.h"
#include "testing/data_dir.h"

namespace korvu::testing {
namespace {

using namespace key;

// Vendor 1 owing 100 on one open item, with its name keys, in a laid-out data directory:
// each run works on a copy of it.
struct VendorData {
  VendorData() {
    removeItemFiles(dir.path());
    SUPREC v = SUPREC::decode({});
    v.name = "ACME SUPPLY";
    v.firstActivity = "01-02-1991";
    v.volume = "100";
    v.balanceDue = "100";
    RecordFile(dir / kVendorFile, SUPREC::kLength).write(1, v.encode());
    RecordFile payables(dir / kPayablesFile, APFREC::kLength);
    APFHEAD head;
    head.total = "100";
    head.count = "1";
    payables.write(1, head.encode());
    APFREC item;
    item.amountDue = "100";
    item.invoiceDate = "01-02-1991";
    item.invoiceNumber = "A-1";
    item.payee = "V 1  ";
    item.ledgerAccount = " 2100";
    payables.write(2, item.encode());
    // Its name keys, as a save wrote them.
    std::string key = v.name;
    key.resize(30, ' ');
    RecordFile messages(dir / "KORVUMES.DTA", 50);
    AccountIndex index(dir.path(), messages, false);
    index.open();
    index.insert(keytype::kVendor, key, 1);
    index.insert(keytype::kAnyAccount, key + "V", 1);
  }
  DataDir dir;
};

// The vendor editor from the set-up menu: vendor 1 saved with 150 aged
// from 03-01-1990. A posting that landed asks for a key on row 23: the run
// is looked at then.
struct VendorRun : JournalCopyRun {
  explicit VendorRun(const VendorData& data)
      : JournalCopyRun(data.dir.path(), DateTime{1991, 1, 15, 14, 3, 0, 0}, runVendorEditor, 50) {
    context = contextFrom(2);
    context.prgstack[2] = "KORVU056";
    context.netflag = 1;
    context.stattext = "READY";
    landed = "SYSXXX:Press any key to continue...";
    landedRow = 23;
    tp.keys.type("1").key(kTab).key(kEnter);
    tp.keys.type("150").key(kTab).type("03011990").key(kEnter).key('Y').key(kEsc);
  }
};

// The vendors, the payables header and items, and the files the save
// writes beside them.
std::vector<MoneyFile> vendorFiles() {
  std::vector<MoneyFile> files = {
      {kVendorFile, SUPREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 1; n <= f.count(); ++n) {
           const SUPREC s = SUPREC::decode(f.read(n));
           m.figures["vendor " + std::to_string(n) + " volume"] += basic::val(s.volume);
           m.figures["vendor " + std::to_string(n) + " balance"] += basic::val(s.balanceDue);
           m.texts["vendor " + std::to_string(n) + " activity"] = s.firstActivity + s.lastActivity;
         }
       }},
      {kPayablesFile, APFREC::kLength,
       [](const RecordFile& f, MoneyFiles& m) {
         const APFHEAD h = APFHEAD::decode(f.read(1));
         m.figures["payables total"] += basic::val(h.total);
         m.figures["payables open items"] += basic::val(h.count);
         for (long n = 2; n <= f.count(); ++n) {
           m.figures["payables items"] += 1;
           m.figures["payables item amounts"] += basic::val(APFREC::decode(f.read(n)).amountDue);
         }
       }},
      {kVendorHeadFile, PHHEAD::kLength, [](const RecordFile&, MoneyFiles&) {}},
      {kExpenseAccountFile, VEAREC::kLength, [](const RecordFile&, MoneyFiles&) {}},
  };
  for (MoneyFile& f : nameKeyFiles(
           kVendorFile, SUPREC::kLength,
           {{keytype::kVendor, "name keys"}, {keytype::kAnyAccount, "any-account keys"}})) {
    files.push_back(std::move(f));
  }
  return files;
}

// The index lands each change whole or leaves its journal for the next
// station to roll back: its keys are looked at, not its bytes.
const std::set<std::string> kIndexFiles = {kNameIndexJournal, "KORVUMAC.DTA"};

// Whether `m` holds what `as` holds, the files `ignored` aside.
bool sameBut(const MoneyFiles& m, const MoneyFiles& as, const std::set<std::string>& ignored) {
  for (const auto& [file, length] : as.lengths) {
    if (!ignored.contains(file) && bytesOf(m, file) != bytesOf(as, file)) return false;
  }
  return true;
}

// For every N the Nth call of any kind fails with each error of the table,
// with what every fault run must show (postWithFault): the trap's message,
// or the posting whole. A failure leaves the files as before or as the
// clean posting leaves them, and the vendor's balance is the payables'
// sum. The same balance posted again with no fault adds what a clean
// posting adds.
TEST(OpeningBalanceFaults, EveryFailingCallEndsInTheTrapAndThePostingAgainLandsWhole) {
  const VendorData data;
  const std::vector<MoneyFile> own = vendorFiles();
  MoneyFiles before, clean;
  {
    VendorRun run(data);
    // The editor writes the expense record it reads as the account is
    // shown: the files are taken as the save's yes is awaited.
    run.keys.at(2, [&] { before = readMoneyFiles(run.dir.path(), own); });
    run.keys.at(1, [&] { clean = readMoneyFiles(run.dir.path(), own); });
    run.post();
    ASSERT_EQ(figureOf(clean, "payables items"), 2) << run.tp.dump();
    ASSERT_EQ(figureOf(clean, "vendor 1 balance"), 250);
  }
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      VendorRun run(data);
      const FaultedPosting r = postWithFault(run, f, n, clean, own);
      EXPECT_EQ(figureOf(r.after, "vendor 1 balance"), figureOf(r.after, "payables total"));
      EXPECT_EQ(figureOf(r.after, "payables item amounts"), figureOf(r.after, "payables total"));
      EXPECT_EQ(figureOf(r.after, "payables items"), figureOf(r.after, "payables open items"));
      if (!r.firedInPosting) {
        EXPECT_GT(n, 1);
        if (!r.fired) break;
        continue;
      }
      EXPECT_TRUE(sameBut(r.after, before, kIndexFiles) || sameBut(r.after, clean, kIndexFiles))
          << r.message;
      for (const char* keys : {"name keys", "any-account keys"}) {
        EXPECT_EQ(figureOf(r.after, keys), figureOf(clean, keys)) << keys;
        EXPECT_EQ(figureOf(r.after, std::string(keys) + " past the count"), 0) << keys;
      }

      VendorRun again(data);
      EXPECT_TRUE(again.postOn(r.after).starts_with(again.landed)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path(), own);
      expectWholeRecords(retried);
      expectSameChange(r.after, retried, before, clean);
      EXPECT_EQ(figureOf(retried, "name keys"), figureOf(clean, "name keys"));
    }
  }
}

// A new vendor typed and saved, off the set-up menu: the run is looked at
// as the number it was given is shown.
struct NewVendorRun : JournalCopyRun {
  explicit NewVendorRun(const VendorData& data)
      : JournalCopyRun(data.dir.path(), DateTime{1991, 1, 15, 14, 3, 0, 0}, runVendorEditor, 50) {
    context.netflag = 1;
    tp.keys.key(kTab).type("Vera").key(kEnter).key('Y').key(kEsc);
  }
};

// For every N the Nth call of any kind fails with each error of the table,
// with what every fault run must show (postWithFault): the trap's message,
// or the save whole. A failure leaves the files as before or as the clean
// save leaves them (the index looked at by its keys), or the account saved
// with part of its keys when the save stopped as they went in; no key ever
// names an account past the count. The same vendor saved again with no
// fault adds what a clean save adds.
TEST(NewVendorFaults, EveryFailingCallEndsInTheTrapAndTheSaveAgainLandsWhole) {
  const VendorData data;
  const std::vector<MoneyFile> own = vendorFiles();
  MoneyFiles before, clean;
  {
    NewVendorRun run(data);
    run.keys.at(2, [&] { before = readMoneyFiles(run.dir.path(), own); });
    run.keys.at(1, [&] { clean = readMoneyFiles(run.dir.path(), own); });
    run.post();
    ASSERT_EQ(figureOf(clean, "name keys"), 2) << run.tp.dump();
  }
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      NewVendorRun run(data);
      const FaultedPosting r = postWithFault(run, f, n, clean, own);
      for (const char* keys : {"name keys", "any-account keys"}) {
        EXPECT_EQ(figureOf(r.after, std::string(keys) + " past the count"), 0) << keys;
      }
      if (!r.firedInPosting) {
        EXPECT_GT(n, 1);
        if (!r.fired) break;
        continue;
      }
      // A new account's payment-history head is written at its number
      // whatever the head file held (so that it never links into another
      // account's chain): one written for a save cut back is the next new
      // account's.
      std::set<std::string> asBeforeBut = kIndexFiles;
      asBeforeBut.insert(kVendorHeadFile);
      const bool asBefore = sameBut(r.after, before, asBeforeBut);
      const bool asClean = sameBut(r.after, clean, kIndexFiles);
      EXPECT_TRUE(asBefore || asClean) << r.message;
      if (asClean) {
        EXPECT_GE(figureOf(r.after, "name keys"), figureOf(before, "name keys"));
      } else if (asBefore) {
        EXPECT_EQ(figureOf(r.after, "name keys"), figureOf(before, "name keys"));
        EXPECT_EQ(figureOf(r.after, "any-account keys"), figureOf(before, "any-account keys"));
      }

      NewVendorRun again(data);
      EXPECT_TRUE(again.postOn(r.after).starts_with(again.landed)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path(), own);
      expectWholeRecords(retried);
      expectSameChange(r.after, retried, before, clean);
    }
  }
}

}  // namespace
}  // namespace korvu::testing
