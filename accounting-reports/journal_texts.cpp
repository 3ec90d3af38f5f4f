/*
 * Builds the printed texts of journal lines. A header line's marker picks a label and code from a
 * table. For an account line the reference letter decides how the record number is read, which
 * source is asked for the name and how the number is printed. Names pass through name(), which
 * cuts and upper-cases them; the sources are reached only through the DetailSources interface.
 */
#include "accounting-reports/journal_texts.h"

#include <array>
#include <cctype>

#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/chart.h"
#include "records/payment_register.h"

namespace korvu {

namespace {

struct Kind {
  const char* label;
  const char* code;
};

// Markers "XXX1" to "XXX9" in order.
constexpr std::array<Kind, 9> kKinds = {{
    {"INV # ", "I/R"},
    {"CTL # ", "A/P"},
    {"INV # ", "A/R"},
    {"CHK # ", "C/D"},
    {"DEP # ", "C/R"},
    {"J/E # ", "G/J"},
    {"CTL # ", "M/P"},
    {"CHK # ", "P/R"},
    {"REG # ", "R/J"},
}};

constexpr int kChartNameWidthLedger = 20;

// The last `width` digits of n, with leading zeros.
std::string digits(long n, std::size_t width) {
  std::string s = std::to_string(n < 0 ? -n : n);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  // The padding above keeps this offset from going below zero: 12 at width 4 gives "0012", 12345
  // gives "2345".
  return s.substr(s.size() - width);
}

std::string name(const std::string& text, int width) {
  return FNUCASE(text.substr(0, static_cast<std::size_t>(width)));
}

std::string numberText(const GLAREC& line, char letter, long n) {
  // Prints month and day of the line's date, not the record number: 03-10-1991 gives "R0310".
  if (letter == 'R') return "R" + line.date.substr(0, 2) + line.date.substr(3, 2);
  if (letter == 'C') {
    // A customer number of five digits takes the place of the letter, so both forms fill five
    // characters: 12 gives "C0012", 12345 gives "12345".
    if (n > 9999) {
      const std::string s = std::to_string(n);
      return s.substr(s.size() - 5);
    }
    return "C" + digits(n, 4);
  }
  std::string rest = FNRTRIM(line.reference.rest());
  if (rest.size() < 4) rest.insert(0, 4 - rest.size(), '0');
  return std::string(1, letter) + rest;
}

}  // namespace

std::optional<TransactionText> transactionText(const GLAREC& header) {
  const int source = header.source();
  if (source == 0) return std::nullopt;
  const Kind& k = kKinds[static_cast<std::size_t>(source - 1)];
  // Adding ten billion puts a 1 before ten digits, and keeping the last ten leaves the zeros: 123
  // becomes 10000000123, then "0000000123".
  const std::string number = basic::strDouble(basic::val(header.amount) + 10000000000.0);
  const std::string ten = number.size() >= 10 ? number.substr(number.size() - 10) : number;
  return TransactionText{std::string(k.label) + ten + " " + k.code, source + 1};
}

long referenceRecord(const Reference& reference) {
  const char letter = reference.type();
  if (letter == 'R' || letter == 'Z' || letter == 'C') {
    return basic::recordNumberOf(reference.linkValue());
  }
  return basic::recordNumberOf(basic::val(reference.rest()));
}

std::string detailText(const GLAREC& line, int nameWidth, DetailSources& sources) {
  const char letter = line.reference.type();
  const long n = referenceRecord(line.reference);
  // This comes before the account test, so a 3990 line with a blank reference prints nothing
  // rather than the company name.
  if (n < 1) return "";
  // These two accounts print the company name whatever letter the reference has.
  if (line.account == "3990" || line.account == "9000") {
    return "XXXXX " + FNLTRIM(sources.company()).substr(0, 15);
  }
  if (letter >= '0' && letter <= '9') {
    return "P0000 " + name(sources.registerDescription(letter, n), nameWidth);
  }
  switch (letter) {
    case 'A': {
      // Chart names are 20 characters, one less than the ledger width; the audit width of 15
      // applies as it is.
      const int width = nameWidth == kLedgerNameWidth ? kChartNameWidthLedger : nameWidth;
      const std::optional<std::string> chart = sources.chartName(n / 10 - 99);
      return "A" + line.reference.rest() + " " +
             name(chart ? *chart : std::string(kAccountErrorText), width);
    }
    case 'G':
      return "R" + line.reference.rest() + " CASH REGISTER";
    case 'Z':
      return "N" + digits(n, 4) + " CONTROL # " + digits(n, 5);
    case 'C':
      return numberText(line, letter, n) + " " + name(sources.customerName(n), nameWidth);
    case 'V':
      return numberText(line, letter, n) + " " + name(sources.vendorName(n), nameWidth);
    case 'P':
      return numberText(line, letter, n) + " " + name(sources.consignorName(n), nameWidth);
    case 'E':
      return numberText(line, letter, n) + " " + name(sources.employeeName(n), nameWidth);
    case 'J':
      return numberText(line, letter, n) + " " + name(sources.journalExplanation(n), nameWidth);
    case 'R': {
      const auto [type, text] = sources.payment(n);
      // The leading blank counts towards the width, so at 15 a six-character type name leaves
      // eight characters of the reference.
      return numberText(line, letter, n) + " " +
             name(" " + paymentTypeName(type) + text, nameWidth);
    }
    default:
      return "";
  }
}

}  // namespace korvu
