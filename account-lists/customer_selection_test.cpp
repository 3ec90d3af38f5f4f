/*
 * Builds small customer files, runs the selection over them and checks which accounts come back
 * and in what order. Most cases fill a CustomerCriteriaInput and hand it to selected(), which
 * opens the files, runs the selection and drains the matches while the sort file still exists. The
 * sort file and Esc cases make those calls themselves, because they look at the file on disk or at
 * the empty result.
 */
#include "account-lists/customer_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>

#include "account-lists/customer_reports_test_support.h"
#include "platform/basic_numbers.h"

namespace korvu::testing {
namespace {

namespace cq = customer_query;

// The range takes in record 1 as well, yet the expected lists start at account 2, the first
// customer a case adds.
CustomerCriteriaInput allCustomers() {
  CustomerCriteriaInput in;
  in.from[cq::kAccount] = "1";
  in.thru[cq::kAccount] = "99999";
  return in;
}

// Runs the selection with `in` in a frame of the program; the accounts in
// report order.
std::vector<long> selected(CustomerRun& run, const CustomerCriteriaInput& in) {
  // Filled from inside the lambda, which returns nothing. A failed ASSERT there leaves only the
  // lambda, so the caller then gets an empty list.
  std::vector<long> accounts;
  const RunOutcome out = run.withFrame([&](Frame& f) {
    CustomerFiles files(f.platform);
    const CustomerQuery q(in);
    CustomerSortFile sortFile(f, f.station);
    std::optional<std::vector<long>> order =
        selectCustomers(f, files, q, files.customers.count(), sortFile.file());
    ASSERT_TRUE(order.has_value());
    // The reader keeps references to both files, so it has to be drained in this scope, before
    // sortFile goes and removes its file.
    SelectedCustomers customers(sortFile.file(), files.customers, std::move(*order));
    while (const auto c = customers.next()) accounts.push_back(c->account);
  });
  EXPECT_FALSE(out.passed.has_value());
  return accounts;
}

// `n` customers from account 2 on, written in one go, with balances drawn
// from a wide range (negative, small and many digits wide) and often tied.
std::vector<double> writeCustomers(CustomerRun& run, long n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<long> small(-2000, 2000);
  std::uniform_int_distribution<long> wide(-9999999, 999999999);
  // Keeps the file's first record and drops the rest, so the first record appended below becomes
  // account 2.
  std::string bytes = fileBytes(run.data(kCustomerFile)).substr(0, CUSREC::kLength);
  std::vector<double> balances;
  for (long i = 0; i < n; ++i) {
    const int k = kind(gen);
    // Kind 0 gives whole amounts from -20 to 20, only 41 different values, which makes ties
    // frequent; the division drops the cents, so -1999 becomes -1900. Kind 1 keeps the cents in
    // that range, and kinds 2 and 3 reach from -99,999.99 to 9,999,999.99.
    const long cents = k == 0 ? small(gen) / 100 * 100 : (k == 1 ? small(gen) : wide(gen));
    const double balance = static_cast<double>(cents) / 100;
    balances.push_back(balance);
    CUSREC c = CustomerRun::customer("CUSTOMER " + std::to_string(i), basic::strDouble(balance));
    const std::vector<std::uint8_t> rec = c.encode();
    bytes.append(rec.begin(), rec.end());
  }
  writeBytes(run.data(kCustomerFile), bytes);
  return balances;
}

TEST(CustomerSelection, SortByBalanceMatchesAnIndependentSort) {
  for (long n : {1L, 4096L, 4097L, 20000L}) {
    SCOPED_TRACE(n);
    CustomerRun run;
    const std::vector<double> balances = writeCustomers(run, n, static_cast<unsigned>(n));
    std::vector<long> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), 2L);
    // The list starts in account order and the sort is stable, so equal balances must come back by
    // ascending account. Account 2 has its balance at index 0, hence the subtraction.
    std::stable_sort(expected.begin(), expected.end(), [&](long a, long b) {
      return balances[static_cast<std::size_t>(a - 2)] < balances[static_cast<std::size_t>(b - 2)];
    });
    CustomerCriteriaInput in = allCustomers();
    // The index is the priority and the value is the field to sort by.
    in.priority[1] = cq::kBalance;
    const std::vector<long> got = selected(run, in);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
  }
}

TEST(CustomerSelection, SortByNameUnsignedThenAccountOrder) {
  CustomerRun run;
  const long zebra = run.addCustomer(CustomerRun::customer("ZEBRA"));
  // Byte 0x9A is 154 unsigned, after Z at 90, but negative as a signed char, which would put this
  // name first. The escape ends at M because M is not a hex digit.
  const long umlaut = run.addCustomer(CustomerRun::customer("\x9AMLAUT"));  // U umlaut
  const long apple = run.addCustomer(CustomerRun::customer("APPLE"));
  const long apple2 = run.addCustomer(CustomerRun::customer("APPLE"));
  CustomerCriteriaInput in = allCustomers();
  in.priority[1] = cq::kFirstWord;
  EXPECT_EQ(selected(run, in), (std::vector<long>{apple, apple2, zebra, umlaut}));
  // By account number (or no priority) the matches stay in account order.
  in.priority[1] = cq::kAccount;
  // Account numbers don't repeat, so the name at priority 2 has no ties to settle.
  in.priority[2] = cq::kFirstWord;
  EXPECT_EQ(selected(run, in), (std::vector<long>{zebra, umlaut, apple, apple2}));
}

TEST(CustomerSelection, SortFileIsTheStationsOwnAndGoesAtTheEnd) {
  CustomerRun run;
  run.addCustomer(CustomerRun::customer("ONE"));
  const std::filesystem::path path = run.data(customerSortFileName("000"));
  // Three full records, so a file reused instead of created anew would hold more than the single
  // match counted below.
  writeBytes(path, std::string(54 * 3, 'x'));  // left behind by an earlier run
  const RunOutcome out = run.withFrame([&](Frame& f) {
    ASSERT_EQ(f.station, "000");
    CustomerFiles files(f.platform);
    const CustomerQuery q(allCustomers());
    {
      // The inner block ends this object while the frame is still open, so its removal of the file
      // can be checked right after.
      CustomerSortFile sortFile(f, f.station);
      EXPECT_EQ(sortFile.path(), path);
      ASSERT_TRUE(selectCustomers(f, files, q, files.customers.count(), sortFile.file()));
      EXPECT_EQ(sortFile.file().count(), 1);
      const SRTREC rec = SRTREC::decode(sortFile.file().read(1));
      EXPECT_EQ(rec.account, 2.0f);
      // No priority was given, so the key is blank over its full width.
      EXPECT_EQ(rec.key, std::string(50, ' '));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
  });
  EXPECT_FALSE(out.passed.has_value());
  EXPECT_EQ(customerSortFileName("004"), "KORVUCUS004.SRT");
}

TEST(CustomerSelection, PurchasesAgainstAHistoryFixture) {
  CustomerRun run;
  run.setItem(1, "105", "BRASS LAMP");
  run.setItem(2, "200", "OAK TABLE");
  run.setItem(3, "120", "Floor lamp shade");
  const long lamp = run.addCustomer(CustomerRun::customer("HAS A LAMP"));
  const long voided = run.addCustomer(CustomerRun::customer("VOIDED LAMP"));
  const long headerOnly = run.addCustomer(CustomerRun::customer("HEADER ONLY"));
  const long noFile = run.addCustomer(CustomerRun::customer("NO HISTORY FILE"));
  const long split = run.addCustomer(CustomerRun::customer("CLASS AND TEXT APART"));
  const long table = run.addCustomer(CustomerRun::customer("ONLY A TABLE"));
  run.setHistory(lamp, {run.addReceipt(lamp, {2, 1}, 10)});
  run.setHistory(voided, {run.addReceipt(voided, {1}, 10, "VOIDED")});
  run.setHistory(headerOnly, {});
  run.setHistory(split, {run.addReceipt(split, {2}, 5), run.addReceipt(split, {3}, 5)});
  // The history also lists receipt 99, though this case adds only five receipts; the last
  // expectation shows that the customer can still match.
  run.setHistory(table, {run.addReceipt(table, {2}, 5), 99});

  CustomerCriteriaInput in = allCustomers();
  // Matches inside the description and in either case: BRASS LAMP and Floor lamp shade both count,
  // while the lamp on the voided receipt does not.
  in.from[cq::kDescription] = "lamp";
  EXPECT_EQ(selected(run, in), (std::vector<long>{lamp, split}));

  // A class range of 2 to 2 takes in class 200. The first customer passes with the table's class
  // and the lamp's text, and the split customer does so across two receipts.
  in.from[cq::kClass] = "2";
  in.thru[cq::kClass] = "2";
  EXPECT_EQ(selected(run, in), (std::vector<long>{lamp, split}));  // classes and texts apart

  // With no text to find, the class alone decides, which lets in the customer who bought only a
  // table.
  in.from[cq::kDescription] = "";
  EXPECT_EQ(selected(run, in), (std::vector<long>{lamp, split, table}));

  // Nothing created or removed by the test.
  EXPECT_TRUE(std::filesystem::exists(run.data(historyFileName(headerOnly))));
  EXPECT_FALSE(std::filesystem::exists(run.data(historyFileName(noFile))));
}

TEST(CustomerSelection, EscDuringTheReadingStops) {
  CustomerRun run;
  for (int i = 0; i < 3; ++i) run.addCustomer(CustomerRun::customer("C"));
  run.keys().key(key::kEsc);
  bool stopped = false;
  run.withFrame([&](Frame& f) {
    CustomerFiles files(f.platform);
    const CustomerQuery q(allCustomers());
    CustomerSortFile sortFile(f, f.station);
    // Only a missing result counts as stopped; a finished selection without matches would give an
    // empty list and leave this false.
    stopped = !selectCustomers(f, files, q, files.customers.count(), sortFile.file());
  });
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace korvu::testing
