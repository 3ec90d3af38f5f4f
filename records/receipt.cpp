/*
 * Converts receipts and their item lines between bytes and fields, checks the values that damage
 * could spoil, and appends a new receipt with its lines. A receipt holds the numbers of its first
 * and last item line, so the lines are written first and the receipt after them. An item line is a
 * 50-character text cut into columns by position, followed by two amounts as text. Links, dates
 * and numbers are checked when asked for, not in decode, so a damaged record can still be loaded
 * and written back.
 */
#include "records/receipt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "frame/message_file.h"
#include "platform/basic_numbers.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "records/append.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

struct Column {
  std::size_t from;  // position counted from 1
  std::size_t width;
};
// Each column starts two places after the previous one ends, which leaves one place for a
// separator: the item fills 1 to 5, the separator is at 6 and the class starts at 7. The last
// column ends at 50, the width of the line text.
constexpr Column kItem{1, 5};
constexpr Column kClass{7, 3};
constexpr Column kDescription{11, 16};
constexpr Column kCode{28, 2};
constexpr Column kQuantity{31, 6};
constexpr Column kUnit{38, 2};
constexpr Column kUnitPrice{41, 10};

// The line must reach at least to the column's start, or substr throws; columns() pads it to 50
// first.
std::string columnOf(const std::string& line, Column c) {
  return line.substr(c.from - 1, c.width);
}

}  // namespace

RCPTREC RCPTREC::decode(std::span<const std::uint8_t> bytes) {
  RCPTREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.customer = field::single(b, 0);
  r.soldTo = field::text(b, 4, 30);
  // The address lines follow each other every 30 bytes: 34, 64 and so on.
  for (std::size_t k = 0; k < r.address.size(); ++k) r.address[k] = field::text(b, 34 + 30 * k, 30);
  r.firstLine = field::single(b, 124);
  r.lastLine = field::single(b, 128);
  r.department = field::int16(b, 132);
  r.clerk1 = field::int16(b, 134);
  r.share1 = field::single(b, 136);
  r.clerk2 = field::int16(b, 140);
  r.share2 = field::single(b, 142);
  r.taxCode = field::int16(b, 146);
  r.reserved14 = field::single(b, 148);
  r.paymentBasis = field::int16(b, 152);
  r.checkNumber = field::text(b, 154, 32);
  r.approvedBy = field::text(b, 186, 32);
  r.memo = field::text(b, 218, 32);
  r.subTotal = field::dbl(b, 250);
  r.other = field::dbl(b, 258);
  r.salesTax = field::dbl(b, 266);
  r.shipping = field::dbl(b, 274);
  r.total = field::dbl(b, 282);
  r.received = field::dbl(b, 290);
  r.deduction = field::dbl(b, 298);
  r.balanceDue = field::dbl(b, 306);
  r.charges = field::dbl(b, 314);
  r.gst = field::dbl(b, 322);
  r.reserved29 = field::single(b, 330);
  r.reserved35 = field::single(b, 334);
  r.reserved30 = field::dbl(b, 338);
  r.reserved31 = field::single(b, 346);
  r.reserved34 = field::single(b, 350);
  r.date = field::single(b, 354);
  r.time = field::int16(b, 358);
  return r;
}

std::vector<std::uint8_t> RCPTREC::encode() const {
  // Starts from the bytes as read, so whatever no field covers is kept.
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putSingle(b, 0, customer);
  field::putText(b, 4, 30, soldTo);
  for (std::size_t k = 0; k < address.size(); ++k) field::putText(b, 34 + 30 * k, 30, address[k]);
  field::putSingle(b, 124, firstLine);
  field::putSingle(b, 128, lastLine);
  field::putInt16(b, 132, department);
  field::putInt16(b, 134, clerk1);
  field::putSingle(b, 136, share1);
  field::putInt16(b, 140, clerk2);
  field::putSingle(b, 142, share2);
  field::putInt16(b, 146, taxCode);
  field::putSingle(b, 148, reserved14);
  field::putInt16(b, 152, paymentBasis);
  field::putText(b, 154, 32, checkNumber);
  field::putText(b, 186, 32, approvedBy);
  field::putText(b, 218, 32, memo);
  field::putDouble(b, 250, subTotal);
  field::putDouble(b, 258, other);
  field::putDouble(b, 266, salesTax);
  field::putDouble(b, 274, shipping);
  field::putDouble(b, 282, total);
  field::putDouble(b, 290, received);
  field::putDouble(b, 298, deduction);
  field::putDouble(b, 306, balanceDue);
  field::putDouble(b, 314, charges);
  field::putDouble(b, 322, gst);
  field::putSingle(b, 330, reserved29);
  field::putSingle(b, 334, reserved35);
  field::putDouble(b, 338, reserved30);
  field::putSingle(b, 346, reserved31);
  field::putSingle(b, 350, reserved34);
  field::putSingle(b, 354, date);
  field::putInt16(b, 358, time);
  return out;
}

bool RCPTREC::isPaid() const {
  // Amounts are binary doubles, so a settled balance may be off by a trace. 0.004 or -0.004 counts
  // as paid; an overpaid balance of -5.00 does not.
  return std::fabs(balanceDue) < 0.01;
}

RCPTREC::Lines RCPTREC::lines(long receipt) const {
  const long first = field::linkNumber(firstLine, {kReceiptFile, "first item line", receipt});
  const long last = field::linkNumber(lastLine, {kReceiptFile, "last item line", receipt});
  // Both ends are included, so 12 to 14 means three lines. An unwritten receipt has 0 in both
  // links and is refused here, since records count from 1.
  if (first < 1 || last < first) {
    throw RecordDamaged(kReceiptFile, receipt, "item lines",
                        std::to_string(first) + " to " + std::to_string(last));
  }
  return {first, last};
}

ReceiptDate RCPTREC::receiptDate(long receipt) const {
  const FieldPlace where{kReceiptFile, "date", receipt};
  // The readers take the last six digits: years past 99 written as
  // 100 + yy by some writers fall back to yy.
  const long n = field::linkNumber(date, where) % 1000000;
  // No date is not damage: the empty result has year 0, which dateText looks for.
  if (n == 0) return {};
  // For example 910115 splits into 91, 1 and 15. A date in 2000 written as 1000315 has already
  // been cut to 315, which gives year 00, month 3 and day 15.
  const ReceiptDate d{fullYear(static_cast<int>(n / 10000)), static_cast<int>(n / 100 % 100),
                      static_cast<int>(n % 100)};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) {
    throw RecordDamaged(where.file, receipt, where.field, basic::strSingle(date));
  }
  return d;
}

std::string RCPTREC::dateText(long receipt) const {
  const ReceiptDate d = receiptDate(receipt);
  // Ten blanks, as wide as a printed date, so columns stay aligned.
  if (d.year == 0) return std::string(10, ' ');
  char out[16];
  std::snprintf(out, sizeof out, "%02d-%02d-%04d", d.month, d.day, d.year);
  return out;
}

std::string receiptNumberText(long receipt) {
  // Adding 100000 supplies the leading zeros: 42 becomes 100042, then "00042". Of a number above
  // 99999 only the last five digits remain.
  const std::string t = std::to_string(receipt + 100000);
  return t.substr(t.size() - 5);
}

std::string receiptTimeText(std::int16_t time) {
  // The time is hours times 100 plus minutes. 905 becomes 10905, whose last four characters "0905"
  // give "09:05"; without the 10000 the leading zero would be lost.
  const std::string t = basic::strSingle(static_cast<float>(time + 10000));
  const std::string hhmm = t.substr(t.size() - 4);
  return hhmm.substr(0, 2) + ":" + hhmm.substr(2);
}

float yymmdd(int year, int month, int day) {
  // The largest value, 991231, is far below 2 to the 24th, so a float holds each date exactly. The
  // century is dropped: 2000-03-15 becomes 315.
  return static_cast<float>((year % 100) * 10000 + month * 100 + day);
}

ITMREC ITMREC::decode(std::span<const std::uint8_t> bytes) {
  ITMREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.lineText = field::text(b, 0, 50);
  r.extendedAmount = field::text(b, 50, 10);
  r.unitCost = field::text(b, 60, 10);
  return r;
}

std::vector<std::uint8_t> ITMREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 50, lineText);
  field::putText(b, 50, 10, extendedAmount);
  field::putText(b, 60, 10, unitCost);
  return out;
}

// Inverse of columns(). Each value is brought to its exact width, because the reader goes by
// position alone and one column too long or too short would shift all those after it.
std::string ITMREC::lineTextOf(const ItemLineColumns& c) {
  const std::string sep(1, kColumnSeparator);
  return fitField(c.item, kItem.width) + sep + fitField(c.itemClass, kClass.width) + sep +
         fitField(c.description, kDescription.width) + sep + fitField(c.code, kCode.width) + sep +
         fitField(c.quantity, kQuantity.width) + sep + fitField(c.unit, kUnit.width) + sep +
         fitField(c.unitPrice, kUnitPrice.width);
}

ItemLineColumns ITMREC::columns() const {
  // Brings a shorter text, such as that of a fresh record, to full width so that each column can
  // be cut out. The separators are skipped without being checked.
  const std::string line = fitField(lineText, 50);
  return {columnOf(line, kItem),     columnOf(line, kClass),    columnOf(line, kDescription),
          columnOf(line, kCode),     columnOf(line, kQuantity), columnOf(line, kUnit),
          columnOf(line, kUnitPrice)};
}

long ITMREC::itemNumber(long line) const {
  // The line number serves only to name the record in an error; it does not select one.
  return field::wholeNumber(columns().item, {kItemLineFile, "item number", line});
}

double ITMREC::quantity(long line) const {
  // The first of the column's six characters is left out, and only the other five are read as the
  // number.
  return field::decimal(columns().quantity.substr(1), {kItemLineFile, "quantity", line});
}

double ITMREC::extendedValue(long line) const {
  return field::decimal(extendedAmount, {kItemLineFile, "extended amount", line});
}

double ITMREC::unitCostValue(long line) const {
  return field::decimal(unitCost, {kItemLineFile, "unit cost", line});
}

// Appends the item lines, stores their range in the receipt, appends the receipt and returns its
// record number. The caller's receipt is changed in place, so it holds the new range even if its
// own append then throws.
long appendReceipt(RecordFile& receipts, RecordFile& items, RecordFile& messages, bool network,
                   RCPTREC& receipt, std::span<const ITMREC> lines) {
  // Without lines the range would be 0 to 0, which lines() refuses as damage.
  if (lines.empty()) throw std::invalid_argument("a receipt needs at least one item line");
  // Held over all the appends, so that another station using the same lock cannot put its lines in
  // between; the receipt stores only the two ends of the range.
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  // Declared after the lock and therefore destroyed before it, while the files are still locked.
  AppendsTogether together{&items, &receipts};
  long first = 0;
  long last = 0;
  for (const ITMREC& line : lines) {
    last = appendRecord(items, messages, network, line.encode());
    // Record numbers start at 1, so 0 means that no line has been written yet.
    if (first == 0) first = last;
  }
  receipt.firstLine = static_cast<float>(first);
  receipt.lastLine = static_cast<float>(last);
  const long n = appendRecord(receipts, messages, network, receipt.encode());
  // Reached only when the lines and the receipt are all written; an exception before this ends the
  // guard without done().
  together.done();
  return n;
}

}  // namespace korvu
