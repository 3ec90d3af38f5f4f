/*
 * Checks the month index against a real journal file in the fixture's directory: the record
 * numbers of the months, a first build, and later calls that add only new lines. The tests append
 * dated lines, ask for a month through GLINDEX, and compare the range and the stored header.
 */
#include "commission/month_index.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "records/field_codec.h"
#include "records/journal.h"

namespace korvu::testing {
namespace {

struct IndexRun : FrameRun {
  RecordFile journal{dir.path() / kJournalFile, GLAREC::kLength};
  void add(const std::string& date) {
    GLAREC g;
    g.date = date;
    g.account = "1000";
    g.amount = "1.00";
    journal.write(journal.count() + 1, g.encode());
  }
  void addMany(const std::string& date, int n) {
    for (int i = 0; i < n; ++i) add(date);
  }
  MonthRange ask(int month, int year) { return GLINDEX(*frame, journal, month, year); }
  // Opens the index by its path, so the count comes from the file itself and not from GLINDEX's
  // answer.
  long records() const { return RecordFile(dir.path() / kMonthIndexFile, 8).count(); }
  long header() const {
    return static_cast<long>(field::single(RecordFile(dir.path() / kMonthIndexFile, 8).read(1), 0));
  }
};

// The pairs are the edges of the three blocks of years, then a month and two years just outside
// them.
TEST(MonthIndex, RecordsOfTheMonths) {
  EXPECT_EQ(monthIndexRecord(1, 1986), 2);
  EXPECT_EQ(monthIndexRecord(12, 1999), 169);
  EXPECT_EQ(monthIndexRecord(1, 2000), 170);
  EXPECT_EQ(monthIndexRecord(12, 2079), 1129);
  EXPECT_EQ(monthIndexRecord(1, 1980), 1130);
  EXPECT_EQ(monthIndexRecord(12, 1985), 1201);
  EXPECT_EQ(monthIndexRecord(13, 1990), 0);
  EXPECT_EQ(monthIndexRecord(1, 2080), 0);
  EXPECT_EQ(monthIndexRecord(1, 1979), 0);
}

TEST(MonthIndex, FirstUseBuildsAndAnswers) {
  IndexRun run;
  run.addMany("02-01-1990", 9);
  run.addMany("03-05-1990", 11);  // records 10 to 20
  run.addMany("04-01-1990", 19);
  run.add("03-31-1990");  // record 40
  // March encloses the April lines, records 21 to 39, because one March line was posted after
  // them.
  const MonthRange march = run.ask(3, 1990);
  EXPECT_EQ(march.first, 10);
  EXPECT_EQ(march.last, 40);
  EXPECT_EQ(run.records(), kMonthIndexRecords);
  EXPECT_EQ(run.header(), 40);
  EXPECT_TRUE(run.ask(5, 1990).empty());
}

TEST(MonthIndex, IncrementsAcrossAYearBoundaryAndBefore1986) {
  IndexRun run;
  run.add("12-30-1999");
  run.add("12-31-1999");
  // This call indexes records 1 and 2, so the lines added below must be picked up by a second,
  // incremental pass.
  EXPECT_EQ(run.ask(12, 1999).last, 2);
  run.add("01-02-2000");
  run.add("11-15-1985");
  run.add("01-03-2000");
  run.add("99-99-9999");  // no month: passed over
  // January 2000 has records 3 and 5; record 4, of 1985, lies inside its range but is filed under
  // its own month.
  EXPECT_EQ(run.ask(1, 2000).first, 3);
  EXPECT_EQ(run.ask(1, 2000).last, 5);
  EXPECT_EQ(run.ask(11, 1985).first, 4);
  EXPECT_EQ(run.ask(12, 1999).last, 2);
  // The undated sixth line belongs to no month, yet the header counts it.
  EXPECT_EQ(run.header(), 6);
  // Nothing new: the header stays, the answers too.
  EXPECT_EQ(run.ask(1, 2000).last, 5);
  EXPECT_EQ(run.header(), 6);
}

}  // namespace
}  // namespace korvu::testing
