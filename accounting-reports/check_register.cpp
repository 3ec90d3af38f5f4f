/*
 * Turns the lines of a checking account into the printed body of its register. A first pass adds
 * up what lies before the period, and a second carries that balance through the period's lines
 * while it sorts each into checks, deposits or adjustments. Lines are taken in the order given and
 * are not sorted here, so the running balance follows that order.
 */
#include "accounting-reports/check_register.h"

#include <algorithm>
#include <string_view>

#include "accounting-reports/report_run.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/date_key.h"

namespace korvu {

namespace {

constexpr const char* kAmount = "$###,###.##-";
constexpr std::size_t kAmountCol = 53;  // 1-based
constexpr std::size_t kDescriptionCol = 25;

// The last seven characters of the ten-character reference field as a
// seven-digit number.
std::string referenceNumber(std::string_view reference) {
  // The field is filled to ten characters so that substr(3) is valid even for an empty reference.
  // "CK 1234" leaves "1234", shown as 0001234, and a blank reference gives 0000000.
  std::string r(reference.substr(0, 10));
  r.resize(10, ' ');
  const long n = static_cast<long>(basic::val(std::string_view(r).substr(3)));
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return digits.substr(digits.size() - 7);
}

std::string amounts(double amount, double balance) {
  return basic::printUsing(kAmount, amount) + " " + basic::printUsing(kAmount, balance);
}

}  // namespace

std::vector<std::string> checkRegisterLines(const std::vector<CAREC>& lines,
                                            const RegisterPeriod& period) {
  std::vector<std::string> out;
  double balance = 0;
  for (const CAREC& r : lines) {
    // Summing by date key means that earlier lines count wherever they stand in the vector.
    if (DATESERIAL(r.date) < period.startKey) balance += basic::val(r.amount);
  }
  out.push_back(padToColumn(period.startText + "     0000000  BALANCE FORWARD", kAmountCol) +
                amounts(balance, balance));

  long checks = 0, deposits = 0, adjustments = 0;
  double checkSum = 0, depositSum = 0, adjustmentSum = 0;
  for (const CAREC& r : lines) {
    const std::int16_t key = DATESERIAL(r.date);
    // Skipped before the balance is touched: earlier lines are already in it, and later ones must
    // not change the period's closing figure.
    if (key < period.startKey || key > period.endKey) continue;
    const double amount = basic::val(r.amount);
    balance += amount;
    std::string text = r.date.substr(0, 10) + "  ";
    if (r.reference.starts_with("CK ")) {
      text += "CK ";
      ++checks;
      checkSum += amount;
    } else {
      text += "   ";
      // The test is on the description as stored and is case-sensitive; upper-casing happens only
      // for the printed text.
      if (r.description.starts_with("DEP")) {
        ++deposits;
        depositSum += amount;
      } else {
        ++adjustments;
        adjustmentSum += amount;
      }
    }
    text += referenceNumber(r.reference);
    // 26 characters from column 25 end at column 50, which leaves two blanks before the amounts.
    text = padToColumn(text, kDescriptionCol) + FNUCASE(r.description.substr(0, 26));
    out.push_back(padToColumn(text, kAmountCol) + amounts(amount, balance));
  }

  out.emplace_back();
  // Checks are held as negative amounts, so their sum is negated to print as a positive total. The
  // other two sums keep their sign.
  out.push_back(basic::printUsing("####", static_cast<double>(checks)) + " Checks Totaling  <->  " +
                basic::printUsing(kAmount, -checkSum));
  out.push_back(basic::printUsing("####", static_cast<double>(deposits)) +
                " Deposits Totaling     " + basic::printUsing(kAmount, depositSum));
  out.push_back(basic::printUsing("####", static_cast<double>(adjustments)) +
                " Adjustments Totaling  " + basic::printUsing(kAmount, adjustmentSum));
  out.emplace_back();
  return out;
}

}  // namespace korvu
