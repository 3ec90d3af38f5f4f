/*
 * Posts checks by working out the new records in memory, queueing their writes as steps and
 * running the steps at the end. The three public functions share this course: take the update
 * lock, read what the posting depends on, add steps, then call steps.run with the lock. postCheck
 * handles a check made of separate lines, postOpenItems pays a list of items in full, and
 * recordSpoiledCheck touches only the register and the checking recap. An item that no longer
 * matches what the caller read ends the posting by exception before steps.run is reached.
 */
#include "disbursements/check_posting.h"

#include <optional>

#include "cash-journal/posting_steps.h"
#include "frame/message_file.h"
#include "frame/money.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/chart.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "records/numeric_text.h"
#include "records/payables.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr std::size_t kAmountWidth = 10;
constexpr long kConsignorPayables = 2120;
constexpr long kIncomeTransfer = 3990;
constexpr long kIncomeSummary = 9000;

// Text of n characters or fewer comes back whole; "00012345" cut to 7 gives "0012345".
std::string lastChars(std::string_view text, std::size_t n) {
  return std::string(text.size() > n ? text.substr(text.size() - n) : text);
}

std::string trimmed(std::string_view text) {
  return FNRTRIM(FNLTRIM(std::string(text)));
}

// The register record the next line goes to (record 1 is the opening one).
long nextRegisterRecord(RecordFile& reg) {
  // Counts of 0 and 1 both lead to record 2, so a line never lands on the opening record.
  const long count = reg.count();
  return count == 0 ? 2 : count + 1;
}

CAREC registerLine(std::string_view date, std::string_view reference, std::string_view description,
                   std::string_view amount, std::string_view link, std::string_view source) {
  CAREC c;
  c.date = date;
  c.reference = reference;
  c.description = description;
  c.amount = amount;
  c.journalLink = link;
  c.source = source;
  c.cleared = " ";
  return c;
}

// The item, read again under the lock; ItemChanged when its amount due is
// not what the check read.
APFREC rereadItem(RecordFile& payables, long control, std::string_view amountRead) {
  // Items start at record 2 because record 1 is the payables header. The range is tested before
  // the read.
  if (control < 2 || control > payables.count()) throw ItemChanged(control);
  APFREC item = APFREC::decode(payables.read(control));
  // The amounts are compared as text, not as numbers: surrounding blanks are ignored, but "80"
  // against "80.00" counts as a change.
  if (trimmed(item.amountDue) != trimmed(amountRead)) throw ItemChanged(control);
  return item;
}

// Any letter but V selects the consignors. payeeFileName must make the same choice, since its name
// labels the step that writes to this file.
RecordFile& payeeFile(DisbursementFiles& f, char letter) {
  return letter == 'V' ? f.vendors : f.consignors;
}

std::string payeeFileName(char letter) {
  return letter == 'V' ? "KORVUVEN.DTA" : "KORVUCON.DTA";
}

}  // namespace

ItemChanged::ItemChanged(long controlNumber)
    : std::runtime_error("payables item " + std::to_string(controlNumber) +
                         " changed since it was read"),
      control_(controlNumber) {}

long postCheck(DisbursementFiles& f, const Check& check, std::string_view today) {
  // Taken before any count or amount is read, because the record numbers and balances derived from
  // them must still hold when the steps write.
  RecordLock lock(f.posting.messages, mesrec::kUpdateLock, f.posting.network);
  PostingSteps steps(f.posting);

  // The record after the journal's last one. The register line stores it as its link and
  // addTransaction receives it too, so both must use this one value.
  const long tracer = f.posting.journal.count() + 1;
  const bool noLine = check.lines.empty();
  // Lines that cancel out, such as 50 and -50, give a zero total and leave the register and the
  // checking balance alone. A zero check with no lines at all is still registered.
  const bool moves = check.total != 0 || noLine;
  const std::string checkNumber = lastChars(check.reference, 7);
  const std::string registerName = checkingRegisterFile(check.checkingAccount);
  RecordFile& reg = steps.file(registerName, CAREC::kLength);

  const double paidOut = check.total == 0 ? 0 : -check.total;  // no "-0"

  // Register line.
  long registerCount = reg.count();
  if (moves) {
    const long n = nextRegisterRecord(reg);
    steps.addRegister(
        check.checkingAccount,
        registerLine(check.date, check.reference, check.payeeName,
                     field::strCents(paidOut, kAmountWidth), std::to_string(tracer), "4"),
        today, n);
    registerCount = n;
  }

  // The payee and the journal reference of the check.
  const char letter = check.payeeKey.empty() ? ' ' : check.payeeKey[0];
  // "V12" gives 12. Zero means that no payee record is read or written, and the reference then
  // falls back on the register record number.
  const long payeeNumber = (letter == 'V' || letter == 'P')
                               ? static_cast<long>(basic::val(check.payeeKey.substr(1, 4)))
                               : 0;
  // Without a payee the letter is the tens digit of the account: 1120 / 10 % 10 gives '2'. The
  // text is the new register record, or the present count when no line is added.
  const Reference checkRef =
      payeeNumber > 0 ? Reference::numbered(letter, static_cast<int>(payeeNumber))
                      : Reference::text(std::to_string(check.checkingAccount / 10 % 10)[0],
                                        std::to_string(registerCount));

  std::vector<GLAREC> journal{
      headerLine(check.date, marker::kDisbursements, checkNumber, Reference::blank())};
  std::vector<GLAREC> totalled;
  const GLAREC checking = accountLine(check.date, check.checkingAccount, checkRef, paidOut);
  journal.push_back(checking);
  totalled.push_back(checking);

  // The lines: items read again, the sums of discounts, other lines and
  // income.
  std::optional<APFHEAD> header;
  double discountSum = 0, otherSum = 0, incomeSum = 0;
  std::vector<std::pair<long, APFREC>> items;
  for (const CheckLine& l : check.lines) {
    const double amount = basic::val(l.amountText);
    if (l.controlNumber > 0) {
      APFREC item = rereadItem(f.payables, l.controlNumber, l.amountDueRead);
      // Read once, at the first item, and then carried along so that several items add up in the
      // same copy. It stays empty when the check pays no item, and no header is written.
      if (!header) header = APFHEAD::decode(f.payables.read(1));
      const double due = item.amountValue(l.controlNumber);
      // An item of 80 paid with 50 keeps 30 and stays in the open count; paid with 80 it reaches 0
      // and leaves the count. Rounding to cents makes the comparison with zero dependable.
      const double left = roundCents(due - amount);
      item.amountDue = field::strCents(left, kAmountWidth);
      header->total = field::strCents(roundCents(header->totalValue() - amount), kAmountWidth);
      if (left == 0) header->count = field::strWhole(header->countValue() - 1);
      items.emplace_back(l.controlNumber, item);
      const GLAREC line =
          accountLine(check.date, l.account,
                      Reference::linked('Z', static_cast<float>(l.controlNumber)), amount);
      journal.push_back(line);
      totalled.push_back(line);
    } else if (l.account != 0) {
      GLAREC line = accountLine(check.date, l.account, checkRef, amount);
      // The journal keeps the amount as the caller's text instead of the formatted number.
      line.amount = l.amountText;
      journal.push_back(line);
      totalled.push_back(line);
      // A negative amount on an account starting with 800 is a discount and is summed as a
      // positive number: -1.60 on 8000 adds 1.60. It also enters the income sum below, since 8000
      // is above 4000.
      if (std::to_string(l.account).substr(0, 3) == "800" && amount < 0) {
        discountSum += -amount;
      } else {
        otherSum += amount;
      }
      if (l.account >= 4000) incomeSum += amount;
    }
  }
  // The two lines cancel out, so the transaction stays in balance: a discount of -1.60 puts 1.60
  // on 3990 and -1.60 on 9000. The 9000 line goes to the journal only and is left out of the month
  // totals.
  if (incomeSum != 0) {
    const GLAREC transfer = accountLine(check.date, kIncomeTransfer, checkRef, -incomeSum);
    journal.push_back(transfer);
    totalled.push_back(transfer);
    journal.push_back(accountLine(check.date, kIncomeSummary, checkRef, incomeSum));
  }
  journal.push_back(trailerLine(check.date));

  // The payee's record, checked before anything is written.
  std::optional<SUPREC> payee;
  if (payeeNumber > 0) {
    payee = SUPREC::decode(payeeFile(f, letter).read(payeeNumber));
    const std::string name = payeeFileName(letter);
    const double volume = field::decimal(payee->volume, {name, "total volume", payeeNumber});
    const double balance = field::decimal(payee->balanceDue, {name, "balance due", payeeNumber});
    payee->volume = field::strCents(roundCents(volume + otherSum), kAmountWidth);
    // A balance of 110, a check of 78.40 and a discount of 1.60 leave 30, so the item of 80 is
    // fully settled. A direct purchase of 50 raises the volume but not the balance, as -50 and +50
    // cancel.
    payee->balanceDue =
        field::strCents(roundCents(balance - check.total - discountSum + otherSum), kAmountWidth);
  }

  // The journal vector is moved away here and must not be used afterwards; the month totals work
  // from the separate list.
  steps.addTransaction(std::move(journal), tracer);
  for (const GLAREC& line : totalled) steps.addTotal(lineMonth(line).year, line);
  if (moves) {
    // The step holds f and check by reference, so it has to run before this function returns.
    // Items, header and payee are captured as copies.
    steps.add(kCheckingRecapFile, [&f, &check, paidOut] {
      updateCheckingBalance(f.posting.recap, check.checkingAccount, paidOut,
                            lastChars(check.reference, 8));
    });
  }
  for (const auto& paid : items) {
    steps.add(kPayablesFile, [&f, paid] { f.payables.write(paid.first, paid.second.encode()); });
  }
  if (header) {
    steps.add(kPayablesFile, [&f, h = *header] { f.payables.write(1, h.encode()); });
  }
  if (payee) {
    steps.add(payeeFileName(letter), [&f, letter, payeeNumber, p = *payee] {
      payeeFile(f, letter).write(payeeNumber, p.encode());
    });
  }
  steps.run(lock);
  return tracer;
}

// Unlike postCheck, this pays items in full, adds the register line whatever the total, and needs
// an existing payee record. The caller must supply amountsRead in step with items, and a total
// equal to the sum of the items, because the header and the payee's balance fall by that total.
long postOpenItems(DisbursementFiles& f, const OpenItemsCheck& check, std::string_view today) {
  RecordLock lock(f.posting.messages, mesrec::kUpdateLock, f.posting.network);
  PostingSteps steps(f.posting);

  const long tracer = f.posting.journal.count() + 1;
  const std::string registerName = checkingRegisterFile(check.checkingAccount);
  RecordFile& reg = steps.file(registerName, CAREC::kLength);
  const std::string description = std::string(1, check.payeeLetter) +
                                  field::strWhole(check.payeeNumber) + " " + check.payeeName;
  steps.addRegister(
      check.checkingAccount,
      registerLine(check.date, check.reference, description,
                   field::strCents(-check.total, kAmountWidth), std::to_string(tracer), "4"),
      today, nextRegisterRecord(reg));

  std::vector<GLAREC> journal{
      headerLine(today, marker::kDisbursements, lastChars(check.reference, 7), Reference::blank())};
  std::vector<GLAREC> totalled;
  const std::string key = check.payeeKey.size() > 1 ? check.payeeKey.substr(1) : "";
  const GLAREC checking = accountLine(today, check.checkingAccount,
                                      Reference::text(check.payeeLetter, key), -check.total);
  journal.push_back(checking);
  totalled.push_back(checking);

  APFHEAD header = APFHEAD::decode(f.payables.read(1));
  std::vector<std::pair<long, APFREC>> items;
  for (std::size_t i = 0; i < check.items.size(); ++i) {
    const long control = check.items[i];
    APFREC item = rereadItem(f.payables, control, check.amountsRead[i]);
    // Consignor items are charged to one fixed account; a vendor's item names its own in the last
    // four characters of its ledger account.
    const long account = check.payeeLetter == 'P'
                             ? kConsignorPayables
                             : static_cast<long>(basic::val(lastChars(item.ledgerAccount, 4)));
    GLAREC line = accountLine(today, account, Reference::linked('Z', static_cast<float>(control)),
                              item.amountValue(control));
    // Copies the item's amount text, so it must come before the item is set to "0" below.
    line.amount = item.amountDue;
    journal.push_back(line);
    totalled.push_back(line);
    item.amountDue = "0";
    items.emplace_back(control, item);
  }
  journal.push_back(trailerLine(check.date));
  header.total = field::strCents(roundCents(header.totalValue() - check.total), kAmountWidth);
  // Each listed item is closed, so the open count falls by the length of the list.
  header.count = field::strWhole(header.countValue() - static_cast<long>(check.items.size()));

  const std::string payeeName = payeeFileName(check.payeeLetter);
  SUPREC payee = SUPREC::decode(payeeFile(f, check.payeeLetter).read(check.payeeNumber));
  const double balance =
      field::decimal(payee.balanceDue, {payeeName, "balance due", check.payeeNumber});
  payee.balanceDue = field::strCents(roundCents(balance - check.total), kAmountWidth);

  steps.add(kCheckingRecapFile, [&f, &check] {
    updateCheckingBalance(f.posting.recap, check.checkingAccount, -check.total,
                          lastChars(check.reference, 8));
  });
  steps.addTransaction(std::move(journal), tracer);
  for (const GLAREC& line : totalled) steps.addTotal(lineMonth(line).year, line);
  steps.add(kPayablesFile, [&f, header] { f.payables.write(1, header.encode()); });
  for (const auto& paid : items) {
    steps.add(kPayablesFile, [&f, paid] { f.payables.write(paid.first, paid.second.encode()); });
  }
  steps.add(payeeName, [&f, &check, payee] {
    payeeFile(f, check.payeeLetter).write(check.payeeNumber, payee.encode());
  });
  steps.run(lock);
  return tracer;
}

// Uses up a check number without moving money: the register gets a zero line with link "0", and no
// journal, payables or payee record is written.
void recordSpoiledCheck(DisbursementFiles& f, long checkingAccount, std::string_view date,
                        std::string_view reference, std::string_view today) {
  RecordLock lock(f.posting.messages, mesrec::kUpdateLock, f.posting.network);
  PostingSteps steps(f.posting);
  RecordFile& reg = steps.file(checkingRegisterFile(checkingAccount), CAREC::kLength);
  steps.addRegister(
      checkingAccount,
      registerLine(date, reference, "VOID CHECK", field::strCents(0, kAmountWidth), "0", " "),
      today, nextRegisterRecord(reg));
  // The balance changes by 0; the call is made for the check number it passes along. The captured
  // reference is only a view, so the caller's text must last until the steps have run.
  steps.add(kCheckingRecapFile, [&f, checkingAccount, reference] {
    updateCheckingBalance(f.posting.recap, checkingAccount, 0, lastChars(reference, 8));
  });
  steps.run(lock);
}

}  // namespace korvu
