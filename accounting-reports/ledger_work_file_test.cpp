/*
 * Checks the ledger chains from journal lines to work file records. chainsOf writes the given
 * lines to a journal in a DataDir and builds chains from it, and chain follows one head's links
 * back to journal record numbers. The expected figures rest on the shared journalFixture, so a
 * change to its lines or their order shifts record numbers in several tests.
 */
#include "accounting-reports/ledger_work_file.h"

#include <gtest/gtest.h>

#include "accounting-reports/journal_reports_test_support.h"
#include "accounting-reports/period_screen.h"

namespace korvu::testing {
namespace {

const LedgerPeriod kMarch{"03-01-1991", "03-31-1991"};

LedgerChains chainsOf(const std::vector<GLAREC>& lines, const LedgerRange& range,
                      const LedgerPeriod& period = kMarch) {
  DataDir dir;
  writeJournal(dir.path(), lines);
  RecordFile journal(dir.path() / kJournalFile, GLAREC::kLength);
  return buildLedgerChains(journal, journal.count(), range, period, [](long) {});
}

// The journal records chained under head r, in chain order.
std::vector<long> chain(const LedgerChains& c, long r) {
  // A head without links has first 0 and gives an empty list, as a head with a balance forward
  // alone does.
  std::vector<long> out;
  for (long l = c.heads[static_cast<std::size_t>(r - 1)].first; l != 0;
       l = c.links[static_cast<std::size_t>(l - kFirstLink)].next) {
    out.push_back(c.links[static_cast<std::size_t>(l - kFirstLink)].journal);
  }
  return out;
}

TEST(LedgerChains, YearFilterBalanceForwardAndPeriodLines) {
  const LedgerChains c = chainsOf(journalFixture(), {});
  // 1400: January's 200 and February's -150 are the balance forward; 1990
  // and April are neither; March's 1405 line is under the same head.
  EXPECT_EQ(c.heads[40].forward, 5000);
  // Account 1405 gives 1405 / 10 - 99 = 41, the same head as 1400; its entry in heads is at index
  // 40.
  EXPECT_EQ(chain(c, 41), (std::vector<long>{21}));
  EXPECT_EQ(c.heads[10].forward, 15000);  // 1100
  EXPECT_EQ(chain(c, 11), (std::vector<long>{15}));
  EXPECT_EQ(c.heads[300].forward, -20000);  // 4000
  EXPECT_EQ(chain(c, 301), (std::vector<long>{22}));
  // Head 801 takes accounts 9000 to 9009: 900 - 99 = 801.
  EXPECT_EQ(chain(c, kIncomeTransferHead), (std::vector<long>{18}));
  // Each link names the header of its transaction.
  EXPECT_EQ(c.links[0].transaction, 14);
  EXPECT_EQ(c.links.back().transaction, 20);
  EXPECT_EQ(c.links.size(), 6u);
}

TEST(LedgerChains, RangeAndSubAccountDigit) {
  struct Case {
    const char* typed;
    std::vector<long> heads;  // heads with a chain
  };
  // A last digit other than 0 becomes the sub-account digit, so 1405-1505 covers 1400 to 1509 but
  // keeps accounts ending in 5.
  const Case cases[] = {
      {"1400-1400 ", {41}},  // 1400 to 1409 under one head
      {"1405-1505 ", {41}},  // only accounts ending in 5
      {"1401-1501 ", {}},    // no account ends in 1
      {"1100-6000 ", {11, 41, 300, 301, 501}},
  };
  for (const Case& k : cases) {
    const std::optional<LedgerRange> range = accountRangeOf(k.typed);
    ASSERT_TRUE(range.has_value()) << k.typed;
    const LedgerChains c = chainsOf(journalFixture(), *range);
    std::vector<long> heads;
    for (long r = 1; r <= kLedgerHeads; ++r) {
      if (c.heads[static_cast<std::size_t>(r - 1)].first != 0) heads.push_back(r);
    }
    EXPECT_EQ(heads, k.heads) << k.typed;
  }
}

TEST(LedgerChains, AccountRangeTextIsChecked) {
  struct Case {
    const char* typed;
    bool holds;
    long from, to;
    int sub;
  };
  // Both ends must share their last digit, lie in order and not pass 9000. Blank text is accepted
  // and gives 0 to 0.
  const Case cases[] = {
      {"1000-9000 ", true, 1000, 9000, 0}, {"1100-1100 ", true, 1100, 1100, 0},
      {"1101-1201 ", true, 1100, 1200, 1}, {"1101-1202 ", false, 0, 0, 0},
      {"9010-9010 ", false, 0, 0, 0},      {"2000-1000 ", false, 0, 0, 0},
      {"          ", true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = accountRangeOf(c.typed);
    ASSERT_EQ(r.has_value(), c.holds) << c.typed;
    // A refused text has no range to compare.
    if (!r) continue;
    EXPECT_EQ(r->from, c.from) << c.typed;
    EXPECT_EQ(r->to, c.to) << c.typed;
    EXPECT_EQ(r->sub, c.sub) << c.typed;
  }
}

TEST(LedgerWorkFile, HeadsAndLinksAtTheirRecords) {
  DataDir dir;
  const LedgerChains c = chainsOf(journalFixture(), {});
  const std::filesystem::path p = dir.path() / ledgerWorkFile("007");
  writeLedgerWorkFile(p, c);
  RecordFile work(p, kLedgerWorkLength);
  // 801 heads and one record for each of the six links make 807.
  EXPECT_EQ(work.count(), kLedgerHeads + 6);
  const Bytes head = work.read(41);
  // First and last are the same record, since this head has a single link, the fifth one made: 802
  // + 4 = 806.
  EXPECT_EQ(std::string(head.begin(), head.begin() + 16), " 806     806    ");
  EXPECT_EQ(decodeHead(head).forward, 5000);
  // Record 2 is the head of accounts 1010 to 1019, which have no line in the period.
  const Bytes blank = work.read(2);
  EXPECT_EQ(std::string(blank.begin(), blank.begin() + 16), std::string(16, ' '));
  const LedgerLink link = decodeLink(work.read(806));
  EXPECT_EQ(link.journal, 21);
  EXPECT_EQ(link.next, 0);
  EXPECT_EQ(link.transaction, 20);
  // The total replaces the last link at offset 8; the balance forward at offset 16 must come
  // through unchanged.
  Bytes printed = head;
  putPeriodTotal(printed, 30000);
  EXPECT_EQ(periodTotalOf(printed), 30000);
  EXPECT_EQ(decodeHead(printed).forward, 5000);
}

TEST(LedgerChains, CentsRoundAsTheLedgerReadsThem) {
  EXPECT_EQ(ledgerCents(150.25), 15025);
  // A negative whole amount must not slip a cent: -5000 + 0.1 floors to -5000.
  EXPECT_EQ(ledgerCents(-50), -5000);
  EXPECT_EQ(ledgerCents(0.29), 29);
  EXPECT_EQ(ledgerCents(-0.29), -29);
}

}  // namespace
}  // namespace korvu::testing
