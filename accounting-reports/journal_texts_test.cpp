/*
 * Checks the header and detail texts against exact strings, using tables of cases. The detail
 * cases run against FakeSources, which makes up names from the record number asked for, so a wrong
 * record or a wrong source shows in the text. Lines are built with the journal's own helper
 * functions, and no data file is read.
 */
#include "accounting-reports/journal_texts.h"

#include <gtest/gtest.h>

#include <map>

namespace korvu {
namespace {

GLAREC header(const char* marker, const char* number) {
  return headerLine("03-10-1991", marker, number);
}

// Covers the nine markers in order, then a number that is not numeric: "VOID" has the value 0 and
// prints as ten zeros. Trailer and account lines must give no text.
TEST(TransactionText, EveryKindHasItsLabelNumberAndCode) {
  struct Case {
    const char* marker;
    const char* number;
    const char* text;
    int source;
  };
  const Case cases[] = {
      {"XXX1", "101", "INV # 0000000101 I/R", 2},    {"XXX2", "57", "CTL # 0000000057 A/P", 3},
      {"XXX3", "102", "INV # 0000000102 A/R", 4},    {"XXX4", "123", "CHK # 0000000123 C/D", 5},
      {"XXX5", "910307", "DEP # 0000910307 C/R", 6}, {"XXX6", "12", "J/E # 0000000012 G/J", 7},
      {"XXX7", "8", "CTL # 0000000008 M/P", 8},      {"XXX8", "4411", "CHK # 0000004411 P/R", 9},
      {"XXX9", "3", "REG # 0000000003 R/J", 10},     {"XXX1", "VOID", "INV # 0000000000 I/R", 2},
  };
  for (const Case& c : cases) {
    const auto t = transactionText(header(c.marker, c.number));
    // Stops the test here when there is no text, since the next lines dereference the result.
    ASSERT_TRUE(t.has_value()) << c.marker;
    EXPECT_EQ(t->text, c.text) << c.marker;
    EXPECT_EQ(t->source, c.source) << c.marker;
  }
  EXPECT_FALSE(transactionText(trailerLine("03-10-1991")).has_value());
  EXPECT_FALSE(transactionText(accountLine("03-10-1991", 1400, Reference::blank(), 5)).has_value());
}

// Names by file and record, as the detail texts ask for them.
class FakeSources : public DetailSources {
 public:
  // The leading blanks and the extra length show that trimming comes before the cut: the first 15
  // characters after the blanks are "THE CORNER STOR".
  std::string company() override { return "   THE CORNER STORE OF TOWN"; }
  std::optional<std::string> chartName(long r) override {
    if (r < 1 || r > 801) return std::nullopt;
    // Record 11 is account 1100 (1100 / 10 - 99). Both names fill 20 characters, so the expected
    // ledger text keeps the trailing blanks.
    return r == 11 ? "CHECKING / FIRST    " : "ACCOUNTS RECEIVABLE ";
  }
  std::string registerDescription(char digit, long n) override {
    return "deposit " + std::string(1, digit) + std::to_string(n);
  }
  std::string customerName(long n) override {
    return "customer number " + std::to_string(n) + " with a long name";
  }
  std::string vendorName(long n) override { return "Vendor " + std::to_string(n); }
  std::string consignorName(long n) override { return "Consignor " + std::to_string(n); }
  std::string employeeName(long n) override { return "Employee " + std::to_string(n); }
  std::string journalExplanation(long n) override { return "Entry " + std::to_string(n); }
  std::pair<int, std::string> payment(long n) override {
    // The record number doubles as the payment type, so a link to 7 asks for type 7, and a link to
    // 12 prints as PMT012.
    return {static_cast<int>(n), "REF45678901"};
  }
};

// The rows go through the reference letters at one or both widths, then the lines that print the
// company name, then those that print nothing. Customer 12 is cut at 21 characters to "CUSTOMER
// NUMBER 12 WI", and account 50 gives record -94, outside the chart, hence the error text. The
// last three rows give "" for different reasons: a blank reference, a link to record 0, and a
// letter with no case of its own.
TEST(DetailText, EachReferenceNamesItsRecord) {
  struct Case {
    long account;
    Reference ref;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {1400, Reference::linked('C', 12), kLedgerNameWidth, "C0012 CUSTOMER NUMBER 12 WI"},
      {1400, Reference::linked('C', 12345), kAuditNameWidth, "12345 CUSTOMER NUMBER"},
      {2110, Reference::text('V', "12"), kLedgerNameWidth, "V0012 VENDOR 12"},
      {2120, Reference::numbered('P', 7), kLedgerNameWidth, "P0007 CONSIGNOR 7"},
      {6020, Reference::numbered('E', 3), kLedgerNameWidth, "E0003 EMPLOYEE 3"},
      {1000, Reference::numbered('J', 44), kLedgerNameWidth, "J0044 ENTRY 44"},
      {1400, Reference::linked('R', 7), kLedgerNameWidth, "R0310  VISA  REF45678901"},
      {1400, Reference::linked('R', 12), kAuditNameWidth, "R0310  PMT012REF45678"},
      {2100, Reference::linked('Z', 57), kLedgerNameWidth, "N0057 CONTROL # 00057"},
      {1100, Reference::text('0', "12"), kLedgerNameWidth, "P0000 DEPOSIT 012"},
      {1100, Reference::text('3', "4"), kLedgerNameWidth, "P0000 DEPOSIT 34"},
      {1400, Reference::numbered('A', 1100), kLedgerNameWidth, "A1100 CHECKING / FIRST    "},
      {1100, Reference::numbered('A', 1400), kAuditNameWidth, "A1400 ACCOUNTS RECEIV"},
      {1100, Reference::numbered('A', 50), kLedgerNameWidth, "A0050 * G/L ACCT ERROR ! *"},
      {1000, Reference::text('G', "0002"), kLedgerNameWidth, "R0002 CASH REGISTER"},
      {3990, Reference::numbered('A', 1100), kLedgerNameWidth, "XXXXX THE CORNER STOR"},
      {9000, Reference::linked('Z', 3), kAuditNameWidth, "XXXXX THE CORNER STOR"},
      {3990, Reference::blank(), kLedgerNameWidth, ""},
      {1400, Reference::linked('C', 0), kLedgerNameWidth, ""},
      {1400, Reference::numbered('Q', 5), kLedgerNameWidth, ""},
  };
  FakeSources sources;
  for (const Case& c : cases) {
    // The date matters only to the "R" rows, where it becomes "R0310"; the amount of 1 does not
    // enter the text.
    const GLAREC line = accountLine("03-10-1991", c.account, c.ref, 1);
    EXPECT_EQ(detailText(line, c.width, sources), c.text)
        << c.account << " " << std::string(c.ref.bytes.begin(), c.ref.bytes.end());
  }
}

}  // namespace
}  // namespace korvu
