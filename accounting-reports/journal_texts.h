// The texts the general ledger and the posting audit print for journal
// lines: the transaction text of a header line (its kind, the source
// document's number and the source journal's code) and the detail text of
// an account line (the record its reference names: a customer, vendor,
// consignor, employee, journal entry, payment, register line, payables
// item, another account or a cash register).
#pragma once

#include <optional>
#include <string>

#include "records/journal.h"

namespace korvu {

// Names cut to this many characters in the detail texts.
inline constexpr int kLedgerNameWidth = 21;
inline constexpr int kAuditNameWidth = 15;

// Printed in place of a chart name for an account outside the chart.
inline constexpr const char* kAccountErrorText = "* G/L ACCT ERROR ! *";

struct TransactionText {
  std::string text;  // label, ten-digit number, blank, code: "CHK # 0000000123 C/D"
  int source = 0;    // the source column: the marker's digit + 1
};

// The kind of a header line by its marker "XXX1" to "XXX9"; nothing for
// any other line.
std::optional<TransactionText> transactionText(const GLAREC& header);

// The records the detail texts name. Past-the-end records read as blanks.
class DetailSources {
 public:
  virtual ~DetailSources() = default;
  virtual std::string company() = 0;  // CNFREC's company name
  // The chart name of record r; nothing for a record outside the chart.
  virtual std::optional<std::string> chartName(long r) = 0;
  // The description of line n of the checking register KORVUCA<digit>.DTA.
  virtual std::string registerDescription(char digit, long n) = 0;
  virtual std::string customerName(long n) = 0;
  virtual std::string vendorName(long n) = 0;
  virtual std::string consignorName(long n) = 0;
  virtual std::string employeeName(long n) = 0;
  virtual std::string journalExplanation(long n) = 0;
  // The payment type and its 11-character reference text.
  virtual std::pair<int, std::string> payment(long n) = 0;
};

// The detail text of an account line; "" when its reference links
// nothing. `nameWidth` is kLedgerNameWidth or kAuditNameWidth.
std::string detailText(const GLAREC& line, int nameWidth, DetailSources& sources);

// The record number a reference names: the MBF single of its last four
// bytes for "C", "R" and "Z", the value of its last four characters
// otherwise.
long referenceRecord(const Reference& reference);

}  // namespace korvu
