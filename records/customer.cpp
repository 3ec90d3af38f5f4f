/*
 * Converts customer records between bytes and text fields, and answers questions about an account
 * from those texts. Amounts stay as text in the record and are parsed each time a value method is
 * called, so a changed text takes effect at once. decode keeps the input in raw and encode writes
 * the fields over a copy of it, so the two must list the same offsets and widths.
 */
#include "records/customer.h"

#include <algorithm>
#include <cmath>

#include "frame/text_functions.h"
#include "records/append.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

// Query field k, counted from 0, starts at 250 + 20 * k, so the third one is at 290.
constexpr std::size_t kQueryOffset = 250;
constexpr std::size_t kQueryWidth = 20;

// The file and field names go along with the text to identify where it came from.
double amount(const std::string& text, const char* field) {
  return field::decimal(text, {kCustomerFile, field});
}

// A text shorter than the prefix compares unequal, so an empty field gives false.
bool startsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CUSREC CUSREC::decode(std::span<const std::uint8_t> bytes) {
  CUSREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.name = field::text(b, 0, 30);
  r.street = field::text(b, 30, 30);
  r.city = field::text(b, 60, 30);
  r.telephone = field::text(b, 90, 30);
  r.comments1 = field::text(b, 120, 30);
  r.comments2 = field::text(b, 150, 30);
  r.firstActivity = field::text(b, 180, 10);
  r.lastActivity = field::text(b, 190, 10);
  r.lastInvoice = field::text(b, 200, 10);
  r.lastInvoiceAmount = field::text(b, 210, 10);
  r.totalVolume = field::text(b, 220, 10);
  r.totalBalance = field::text(b, 230, 10);
  r.creditLimit = field::text(b, 240, 10);
  for (std::size_t k = 0; k < r.query.size(); ++k) {
    r.query[k] = field::text(b, kQueryOffset + kQueryWidth * k, kQueryWidth);
  }
  return r;
}

std::vector<std::uint8_t> CUSREC::encode() const {
  // Starting from raw returns the bytes outside the fields below as they came.
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 30, name);
  field::putText(b, 30, 30, street);
  field::putText(b, 60, 30, city);
  field::putText(b, 90, 30, telephone);
  field::putText(b, 120, 30, comments1);
  field::putText(b, 150, 30, comments2);
  field::putText(b, 180, 10, firstActivity);
  field::putText(b, 190, 10, lastActivity);
  field::putText(b, 200, 10, lastInvoice);
  field::putText(b, 210, 10, lastInvoiceAmount);
  field::putText(b, 220, 10, totalVolume);
  field::putText(b, 230, 10, totalBalance);
  field::putText(b, 240, 10, creditLimit);
  for (std::size_t k = 0; k < query.size(); ++k) {
    field::putText(b, kQueryOffset + kQueryWidth * k, kQueryWidth, query[k]);
  }
  return out;
}

double CUSREC::totalBalanceValue() const {
  return amount(totalBalance, "total balance");
}

double CUSREC::totalVolumeValue() const {
  return amount(totalVolume, "total volume");
}

double CUSREC::creditLimitValue() const {
  return amount(creditLimit, "credit limit");
}

double CUSREC::lastInvoiceAmountValue() const {
  return amount(lastInvoiceAmount, "last invoice amount");
}

bool CUSREC::owesNothing() const {
  // The margin absorbs rounding in the double. A balance of 0.01 still counts as owing, and so
  // does a credit of -5.
  return std::fabs(totalBalanceValue()) < 0.001;
}

bool CUSREC::closedBy(int k) const {
  // k counts from 1, and a number out of range answers false instead of indexing past the array.
  if (k < 1 || k > kQueryFields) return false;
  const std::string& q = query[static_cast<std::size_t>(k - 1)];
  // Just these two spellings match, so "closed" in small letters does not.
  return startsWith(q, "CLOSED") || startsWith(q, "Closed");
}

bool CUSREC::alternateLetterhead() const {
  return startsWith(FNUCASE(query[kQueryFields - 1]), "(ALTERNATE)");
}

CUSREC cashSaleCustomer() {
  CUSREC r;
  // Amounts are given as text, as in a stored record, so a balance of "0" makes owesNothing true.
  r.name = "CASH SALE";
  r.totalVolume = "0";
  r.totalBalance = "0";
  r.creditLimit = "0";
  return r;
}

long appendCustomer(RecordFile& file, RecordFile& messages, bool network, const CUSREC& account) {
  return appendRecord(file, messages, network, account.encode());
}

}  // namespace korvu
