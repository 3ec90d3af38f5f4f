/*
 * Checks how the account lists page and how their lines read. A table of key presses runs through
 * the four paging functions, a start position going in and the next one coming out, and
 * SCOPED_TRACE names the case that fails. The second test pins exact headings and lines, blanks
 * included, and the position at which a list opens. Positions count from 1, and ledger position n
 * stands for account 1000 + (n - 1) * 10.
 */
#include "account-select/menu_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvu::account_select {
namespace {

TEST(MenuPages, WrapRules) {
  enum class Key { PgUp, PgDn, Tab, ShiftTab };
  struct Case {
    const char* name;
    ListKind kind;
    Key key;
    long start;
    long count;  // vendors or consignors on file
    long to;
  };
  // The last start is fixed at 791 for the ledger and is the count + 1 for vendors and consignors.
  // A step that would pass an end stops there, and only a press made at the end wraps. With 30
  // vendors PgDn goes from 25 to 31, then from 31 to 2 rather than 1.
  const std::vector<Case> cases = {
      {"ledger PgUp", ListKind::Ledger, Key::PgUp, 45, 0, 35},
      {"ledger PgUp stops at 1", ListKind::Ledger, Key::PgUp, 5, 0, 1},
      {"ledger PgUp from 1", ListKind::Ledger, Key::PgUp, 1, 0, 791},
      {"ledger PgDn", ListKind::Ledger, Key::PgDn, 501, 0, 511},
      {"ledger PgDn stops at 791", ListKind::Ledger, Key::PgDn, 785, 0, 791},
      {"ledger PgDn from 791", ListKind::Ledger, Key::PgDn, 791, 0, 1},
      {"ledger Tab", ListKind::Ledger, Key::Tab, 1, 0, 51},
      {"ledger Tab inside a range", ListKind::Ledger, Key::Tab, 45, 0, 51},
      {"ledger Tab from the last range", ListKind::Ledger, Key::Tab, 781, 0, 1},
      {"ledger Shift-Tab", ListKind::Ledger, Key::ShiftTab, 101, 0, 81},
      {"ledger Shift-Tab from the first range", ListKind::Ledger, Key::ShiftTab, 11, 0, 751},
      {"vendor PgUp", ListKind::Vendors, Key::PgUp, 15, 30, 5},
      {"vendor PgUp from 1", ListKind::Vendors, Key::PgUp, 1, 30, 31},
      {"vendor PgDn", ListKind::Vendors, Key::PgDn, 11, 30, 21},
      {"vendor PgDn stops at the count + 1", ListKind::Vendors, Key::PgDn, 25, 30, 31},
      {"vendor PgDn from the count + 1", ListKind::Vendors, Key::PgDn, 31, 30, 2},
      {"consignor PgDn of an empty file", ListKind::Consignors, Key::PgDn, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    long to = 0;
    switch (c.key) {
      case Key::PgUp:
        to = pageUpStart(c.kind, c.start, c.count);
        break;
      case Key::PgDn:
        to = pageDownStart(c.kind, c.start, c.count);
        break;
      case Key::Tab:
        to = nextRangeStart(c.start);
        break;
      case Key::ShiftTab:
        to = previousRangeStart(c.start);
        break;
    }
    EXPECT_EQ(to, c.to);
  }
}

TEST(MenuPages, HeadingsAndLines) {
  EXPECT_EQ(ledgerHeading(1), "CURRENT ASSETS (1000-1490)");
  EXPECT_EQ(ledgerHeading(161), "LONG-TERM LIABILITIES(2600-2990)");
  EXPECT_EQ(ledgerHeading(795), "OTHER EXPENSES (8500-8990)");
  EXPECT_EQ(ledgerLine(1, "CASH ON HAND        "), "   1000 CASH ON HAND        ");
  // Position 15 is account 1000 + 14 * 10 = 1140. A blank name and one starting with "*" both read
  // as not assigned.
  EXPECT_EQ(ledgerLine(15, std::string(20, ' ')), "   1140 *** NOT ASSIGNED ***");
  EXPECT_EQ(ledgerLine(15, "*OLD"), "   1140 *** NOT ASSIGNED ***");
  EXPECT_EQ(supplierLine(7, 7, "Oak & sons"), "   0007 OAK & SONS          ");
  // With 7 on file, entry 8 is offered as the free one and entry 9 has no line at all.
  EXPECT_EQ(supplierLine(8, 7, ""), "   0008 *** NOT ASSIGNED ***");
  EXPECT_EQ(supplierLine(9, 7, ""), "");
  EXPECT_EQ(openingStart(ListKind::Ledger, 0, 0), 1);
  EXPECT_EQ(openingStart(ListKind::Ledger, 900, 0), 791);
  EXPECT_EQ(openingStart(ListKind::Vendors, 50, 7), 8);
}

}  // namespace
}  // namespace korvu::account_select
