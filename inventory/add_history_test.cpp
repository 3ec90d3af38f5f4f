/*
 * Runs ADDHIST over small history files and compares the resulting entries, the returned pointer
 * and the returned entry number with expected values. A table of cases covers the costing methods,
 * pointers that cannot be used and methods that record nothing. Further tests check the date and
 * time stamps, the list order over repeated calls, and that damaged links raise an error and leave
 * the file's bytes as they were.
 */
#include "inventory/add_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "inventory/history_fixture_test.h"
#include "inventory/history_list.h"

namespace korvu {
namespace {

using testing::HistoryRun;
using testing::Row;

// A row gives link up, link down, quantity changed, quantity left in stock, unit cost, item and
// supplier; its place in the list is its record number, from 1. So {0, 1, 10, 0, 4, 12, 7} is the
// top of its list, has record 1 below it, and records a change of 10 at cost 4 with nothing left
// in stock.
struct Case {
  const char* name;
  int method;
  std::vector<Row> before;
  float pointer;
  double change;
  const char* cost;
  // For the running average, 8 in stock at 2.5 less 3 at 2.5 leaves 12.5 / 5 = 2.5, while 5 less 5
  // leaves no stock to divide by and takes the new cost, 7.
  std::vector<Row> after;
  // With methods 2 and 3 a usable pointer comes back unchanged, even if it names a history line:
  // given 2, the result is 2 although the running entry is record 1. A new list returns its
  // running entry.
  float pointerAfter;
  long entry;  // the record written for the change
};

// Entries of item 12 unless a row says otherwise; new entries come from
// vendor 7 ("0007  ").
const Case kCases[] = {
    {"newest first, new list", -1, {}, 0, 5, "2.00", {{0, 0, 5, 5, 2, 12, 7}}, 1, 1},
    {"newest first, on top of one",
     -1,
     {{0, 0, 3, 3, 1, 12, 7}},
     1,
     2,
     "1.50",
     {{2, 0, 3, 3, 1, 12, 7}, {0, 1, 2, 2, 1.5f, 12, 7}},
     1,  // nothing sold out yet: the bottom end
     2},
    {"newest first, pointer stops at the first sold-out entry",
     -1,
     {{0, 2, 4, 0, 1, 12, 7}, {1, 0, 4, 4, 1, 12, 7}},
     2,
     6,
     "3",
     {{3, 2, 4, 0, 1, 12, 7}, {1, 0, 4, 4, 1, 12, 7}, {0, 1, 6, 6, 3, 12, 7}},
     1,
     3},
    {"oldest first, below the bottom end",
     1,
     {{0, 0, 4, 0, 1, 12, 7}},
     1,
     4,
     "2.25",
     {{0, 2, 4, 0, 1, 12, 7}, {1, 0, 4, 4, 2.25f, 12, 7}},
     1,  // the sold-out entry above
     2},
    {"oldest first, reached from any entry of the list",
     1,
     {{0, 2, 2, 2, 1, 12, 7}, {1, 0, 3, 3, 1, 12, 7}},
     1,
     1,
     "1",
     {{0, 2, 2, 2, 1, 12, 7}, {1, 3, 3, 3, 1, 12, 7}, {2, 0, 1, 1, 1, 12, 7}},
     3,
     3},
    {"running average, new list makes two entries",
     2,
     {},
     0,
     10,
     "4.00",
     {{2, 0, 0, 10, 4, 12, 7}, {0, 1, 10, 0, 4, 12, 7}},
     1,
     2},
    {"running average, weighted by stock",
     3,
     {{2, 0, 0, 10, 4, 12, 7}, {0, 1, 10, 0, 4, 12, 7}},
     2,  // the pointer names the history line; the walk finds the running entry
     10,
     "6.00",
     {{3, 0, 0, 20, 5, 12, 7}, {0, 3, 10, 0, 4, 12, 7}, {2, 1, 10, 0, 6, 12, 7}},
     2,
     3},
    {"running average, stock back to 0 takes the new cost",
     2,
     {{0, 0, 0, 5, 3, 12, 7}},
     1,
     -5,
     "7.00",
     {{2, 0, 0, 0, 7, 12, 7}, {0, 1, -5, 0, 7, 12, 7}},
     1,
     2},
    {"running average, a reduction at the running cost keeps it",
     2,
     {{0, 0, 0, 8, 2.5f, 12, 7}},
     1,
     -3,
     "2.50",
     {{2, 0, 0, 5, 2.5f, 12, 7}, {0, 1, -3, 0, 2.5f, 12, 7}},
     1,
     2},
    {"pointer to another item's entry starts a new list",
     1,
     {{0, 0, 1, 1, 1, 99, 3}},
     1,
     2,
     "1",
     {{0, 0, 1, 1, 1, 99, 3}, {0, 0, 2, 2, 1, 12, 7}},
     2,
     2},
    {"pointer past the end starts a new list",
     -1,
     {{0, 0, 1, 1, 1, 12, 7}},
     9,
     2,
     "1",
     {{0, 0, 1, 1, 1, 12, 7}, {0, 0, 2, 2, 1, 12, 7}},
     2,
     2},
    {"pointer to a cut-out entry starts a new list",
     1,
     {{-1, -1, 1, 1, 1, 12, 7}},
     1,
     2,
     "1",
     {{-1, -1, 1, 1, 1, 12, 7}, {0, 0, 2, 2, 1, 12, 7}},
     2,
     2},
    {"a change of 0 is recorded too", 1, {}, 0, 0, "5", {{0, 0, 0, 0, 5, 12, 7}}, 1, 1},
    {"method 0 records nothing",
     0,
     {{0, 0, 1, 1, 1, 12, 7}},
     1,
     5,
     "1",
     {{0, 0, 1, 1, 1, 12, 7}},
     1,
     0},
    {"method 4 records nothing", 4, {}, 0, 5, "1", {}, 0, 0},
};

TEST(AddHistory, CostingMethodsLinkTheListAndSetThePointer) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HistoryRun run;
    run.writeRows(c.before);
    const HistoryUpdate u = ADDHIST(*run.frame, {c.change, c.pointer, "0007  ", c.cost, 12,
                                                 static_cast<std::int16_t>(c.method)});
    std::vector<Row> after = run.historyRows();
    // The running average is compared to single precision.
    for (std::size_t i = 0; i < after.size() && i < c.after.size(); ++i) {
      EXPECT_NEAR(after[i].cost, c.after[i].cost, 1e-4) << "entry " << i + 1;
      // The expected cost is copied in so that the exact comparison below judges the other fields;
      // that comparison also catches missing or extra rows, which the loop passes over.
      after[i].cost = c.after[i].cost;
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(u.historyPointer, c.pointerAfter);
    EXPECT_EQ(u.entry, c.entry);
    EXPECT_FALSE(run.frame->messages().holds(100));
  }
}

TEST(AddHistory, NewEntriesCarryTodaysDateAndTimeIn20xx) {
  HistoryRun run;
  // Method 2 on an empty file writes a running entry and a history line, so the loop checks the
  // stamps of both.
  ADDHIST(*run.frame, {1, 0, "0007  ", "1", 12, 2});
  for (const IPHREC& e : run.entries()) {
    EXPECT_EQ(e.date, 1667);  // 03-05-2024
    EXPECT_EQ(e.time, 570);   // 09:30
    EXPECT_EQ(e.updated, 1667);
    EXPECT_EQ(e.updatedTime, 570);
    EXPECT_EQ(e.spare28, 0);
    EXPECT_EQ(e.spare30, 0);
  }
}

TEST(AddHistory, MethodMinusOneListsNewestFirstAndOneOldestFirst) {
  for (int method : {-1, 1}) {
    SCOPED_TRACE(method);
    HistoryRun run;
    float pointer = 0;
    for (const char* cost : {"1", "2", "3"}) {
      // The returned pointer feeds the next call. No entry is sold out, so it names the bottom
      // end: 1, 1, 1 for method -1, and 1, 2, 3 for method 1.
      pointer = ADDHIST(*run.frame, {1, pointer, "1", cost, 12, static_cast<std::int16_t>(method)})
                    .historyPointer;
    }
    HistoryList list(*run.frame, 12);
    // The pointer names the bottom end here, so the walk must climb to the top before it lists the
    // costs downwards.
    std::optional<HistoryEntry> at = list.topEnd(static_cast<long>(pointer));
    std::vector<float> costs;
    for (; at; at = list.below(*at)) costs.push_back(at->e.unitCost);
    EXPECT_EQ(costs, (method == -1 ? std::vector<float>{3, 2, 1} : std::vector<float>{1, 2, 3}));
  }
}

// A damaged list is refused before anything is written, however the walk
// goes wrong.
TEST(AddHistory, DamagedListIsReportedAndNothingIsWritten) {
  struct Damage {
    const char* name;
    int method;
    std::vector<Row> rows;
  };
  // The bad link lies in the direction the method walks from entry 1: up for -1, down for 1, 2 and
  // 3.
  const Damage kDamage[] = {
      {"links up in a loop", -1, {{2, 0, 1, 1, 1}, {1, 0, 1, 1, 1}}},
      {"links down in a loop", 1, {{0, 2, 1, 1, 1}, {0, 1, 1, 1, 1}}},
      {"link past the end", 2, {{0, 9, 1, 1, 1}}},
      {"link to another item", 1, {{0, 2, 1, 1, 1}, {1, 0, 1, 1, 1, 40}}},
      {"link to a cut-out entry", -1, {{2, 0, 1, 1, 1}, {-1, -1, 1, 1, 1}}},
      {"link that is not a record number", 3, {{0, 1.5f, 1, 1, 1}}},
  };
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(d.name);
    HistoryRun run;
    run.writeRows(d.rows);
    const std::string before = testing::fileBytes(run.historyPath());
    try {
      ADDHIST(*run.frame, {1, 1, "1", "1", 12, static_cast<std::int16_t>(d.method)});
      ADD_FAILURE() << "no error";
    } catch (const HistoryDamaged& e) {
      EXPECT_EQ(e.code(), 63);
      EXPECT_NE(std::string(e.what()).find("KORVUIPH.DTA is damaged at entry"), std::string::npos);
    }
    EXPECT_EQ(testing::fileBytes(run.historyPath()), before);
    // Leaving through the exception must release lock 100 just as a normal return does.
    EXPECT_FALSE(run.frame->messages().holds(100));
  }
}

}  // namespace
}  // namespace korvu
