/*
 * Runs the purchase history on three customers and three receipts and checks the printed lines by
 * position. The customers get accounts 2, 3 and 4, and Smith's two receipts lie on either side of
 * Acme's, so the test shows that receipts are picked by customer and not by their place in the
 * file. Jones has none, which covers the empty section.
 */
#include "account-lists/customer_purchase_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/customer_reports_test_support.h"

namespace korvu::testing {
namespace {

using Lines = std::vector<std::string>;

// Gives l.size() when nothing is found, so callers must compare with the size before they use the
// result as an index.
std::size_t indexOf(const Lines& l, const std::string& needle, std::size_t from = 0) {
  for (std::size_t i = from; i < l.size(); ++i) {
    if (l[i].find(needle) != std::string::npos) return i;
  }
  return l.size();
}

TEST(CustomerPurchaseHistory, EveryReceiptOfEachCustomerThenTheRecap) {
  CustomerRun run;
  run.setItem(1, "105", "BRASS LAMP");
  const long smith = run.addCustomer(CustomerRun::customer("SMITH, JOHN"));
  const long acme = run.addCustomer(CustomerRun::customer("ACME SUPPLY"));
  run.addCustomer(CustomerRun::customer("JONES, MARY"));
  run.addReceipt(smith, {1, 1}, 10, "SAME", 5);
  run.addReceipt(acme, {1}, 3);
  run.addReceipt(smith, {1}, 7.25, "VOIDED");  // printed like any other
  run.keys().keys({key::kPgDn, key::kPgDn, key::kEnter}).pause(1);
  ASSERT_TRUE(run.run().passed.has_value()) << run.tp.dump();
  const Lines got = run.printed();

  const Lines head = {
      "                                YOUR STORE NAME                                ",
      "                    PURCHASE HISTORY / ACCT #2 SMITH, JOHN                     ",
      "",
      "AS OF 03/05/92                                                       PAGE     1",
      " ",
      " ",
      "                               01-15-92  Inv # 1                               ",
      "",
  };
  ASSERT_GT(got.size(), head.size());
  EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  // v is the byte that borders the columns; the description column is 44 wide, 9 characters of
  // text and 35 blanks.
  const std::string v(1, '\xBA');
  EXPECT_EQ(got[11], v + "              1" + v + "00001" + v + "ITEM LINE" + std::string(35, ' ') +
                         v + "     10.00" + v);
  const std::size_t third = indexOf(got, "01-15-92  Inv # 3");
  ASSERT_LT(third, got.size());
  const std::size_t recap = indexOf(got, " RECAP ");
  ASSERT_LT(recap, got.size());
  EXPECT_GT(recap, third);
  // Two lines of 10.00 and one of 7.25 make 27.25; less the 5.00 paid, 22.25 is due.
  const Lines totals = {
      "",
      "                        TOTAL OF INVOICES $     27.25",
      "                        TOTAL AMOUNT PAID $      5.00",
      "                        TOTAL BALANCE DUE $     22.25",
      "\f",
  };
  EXPECT_EQ(Lines(got.begin() + static_cast<std::ptrdiff_t>(recap + 1),
                  got.begin() + static_cast<std::ptrdiff_t>(recap + 1 + totals.size())),
            totals);
  // Each customer's section starts at page 1; one without receipts prints
  // an empty recap.
  const std::size_t second = indexOf(got, "PURCHASE HISTORY / ACCT #3 ACME SUPPLY");
  const std::size_t last = indexOf(got, "PURCHASE HISTORY / ACCT #4 JONES, MARY");
  ASSERT_LT(last, got.size());
  EXPECT_LT(third, second);  // the voided receipt is Smith's too
  EXPECT_LT(second, last);
  EXPECT_EQ(got[last + 2].substr(69), "PAGE     1");
  EXPECT_NE(indexOf(got, "01-15-92  Inv # 2", second), got.size());
  // With no receipt, the blank line before the recap stands where a receipt title would be, five
  // lines below the page title.
  EXPECT_EQ(got[last + 5], "");
  EXPECT_EQ(got[last + 11], "                        TOTAL BALANCE DUE $      0.00");
  // The closing lines come once, after the last customer's own form feed.
  EXPECT_EQ(Lines(got.end() - 3, got.end()), (Lines{" ", "End Report ---- 10:00:00", "\f"}));
}

}  // namespace
}  // namespace korvu::testing
