/*
 * Turns a deposit batch into a queue of write steps and runs it under the message file's lock.
 * post picks out the lines with a source, and prepare walks them once, reading record counts,
 * building the journal records and queuing the rest as steps. Nothing is written until steps_.run,
 * so a bad field found while preparing leaves the files' records as they were. tracer_ must be set
 * before the first register line is built, because that line carries it as its journal link.
 */
#include "receipts/deposit_posting.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "cash-journal/posting_steps.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/chart.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

constexpr long kCashAccount = 1000;
constexpr std::size_t kAmountWidth = 10;

// The posting day from "mm-dd-yyyy".
struct Day {
  int year;
  int month;
  int day;
  std::string yymmdd;
};

// Cuts fixed columns, so the length is checked before the first cut: "03-07-2026" gives 2026, 3, 7
// and "260307".
Day dayOf(std::string_view today) {
  auto number = [&](std::size_t at, std::size_t n) {
    return static_cast<int>(basic::val(today.substr(at, n)));
  };
  if (today.size() != 10) throw std::invalid_argument("the posting day is mm-dd-yyyy");
  Day d{number(6, 4), number(0, 2), number(3, 2), ""};
  d.yymmdd = std::string(today.substr(8, 2)) + std::string(today.substr(0, 2)) +
             std::string(today.substr(3, 2));
  return d;
}

// The tens digit tells the checking accounts apart: 1110 / 10 is 111, and 111 % 10 gives "1".
std::string registerDigit(long account) {
  return std::to_string(account / 10 % 10);
}

class Posting {
 public:
  Posting(PostingFiles& files, std::string_view today)
      : f_(files), today_(today), day_(dayOf(today)), steps_(files) {}

  long post(std::span<const DepositLine> all) {
    // Keeps pointers into the caller's lines, which must outlive the posting.
    for (const DepositLine& l : all) {
      if (l.source != 0) lines_.push_back(&l);
    }
    if (lines_.empty()) throw std::invalid_argument("a deposit batch with no line to post");

    // Taken before prepare because prepare numbers records from the counts; two stations counting
    // at once would both choose the same record.
    RecordLock lock(f_.messages, mesrec::kUpdateLock, f_.network);
    prepare();
    steps_.run(lock);
    return tracer_;
  }

 private:
  // The register record the next line of `account`'s register goes to.
  long nextRegisterRecord(long account) {
    const std::string name = checkingRegisterFile(account);
    RecordFile& reg = steps_.file(name, CAREC::kLength);
    // The count is read once per register and then carried on here: no line is written while
    // preparing, so a second line into the same register would get the first one's number again.
    // An empty register starts at 2, leaving record 1 for the opening balance; one of 11 records
    // gives 12, then 13.
    auto it = registerNext_.find(name);
    if (it == registerNext_.end()) {
      const long count = reg.count();
      it = registerNext_.emplace(name, count == 0 ? 2 : count + 1).first;
    }
    return it->second++;
  }

  CAREC registerLine(std::string_view reference, std::string_view description,
                     double amount) const {
    CAREC c;
    c.date = today_;
    c.reference = reference;
    c.description = description;
    c.amount = field::strCents(amount, kAmountWidth);
    c.journalLink = std::to_string(tracer_);
    c.source = "5";
    c.cleared = " ";
    return c;
  }

  void addBalanceStep(long account, double change, std::optional<std::string> check) {
    // The values are captured by copy because the step runs after prepare has returned.
    steps_.add(kCheckingRecapFile, [this, account, change, check] {
      updateCheckingBalance(f_.recap, account, change, check);
    });
  }

  // Everything that reads: the record counts, the files opened, the cash
  // register field checked, the journal lines built. Nothing is written.
  void prepare() {
    tracer_ = f_.journal.count() + 1;
    std::vector<GLAREC> journal{headerLine(today_, marker::kCashReceipts, day_.yymmdd)};
    const std::string cashName = cashRegisterFile(day_.year);
    const long cashDay = cashRegisterDay(day_.year % 100, day_.month, day_.day);
    for (const DepositLine* l : lines_) {
      const double amount = basic::val(l->amountText);
      Reference sourceRef = Reference::numbered('A', static_cast<int>(l->destination));
      if (isCheckingAccount(l->source)) {
        const long n = nextRegisterRecord(l->source);
        const std::string check = FNRTRIM(FNLTRIM(l->checkNumber));
        steps_.addRegister(l->source, registerLine("CK " + check, l->destinationText, -amount),
                           today_, n);
        addBalanceStep(l->source, -amount, check);
        // A checking source refers to its own register line instead of the destination: account
        // 1110 with register record 12 gives "112".
        sourceRef = Reference::text(registerDigit(l->source)[0], std::to_string(n));
      }
      GLAREC to = accountLine(today_, l->destination,
                              Reference::numbered('A', static_cast<int>(l->source)), amount);
      // The receiving line keeps the accepted text, "250.00", while the source line is formatted
      // from the number, "-250".
      to.amount = l->amountText;
      const GLAREC from = accountLine(today_, l->source, sourceRef, -amount);
      journal.push_back(to);
      journal.push_back(from);
      steps_.addTotal(day_.year, to);
      steps_.addTotal(day_.year, from);
      if (l->source == kCashAccount) {
        RecordFile& days = steps_.file(cashName, REGDAY::kLength);
        // A damaged total stops the posting here, before anything is written.
        const REGDAY r = REGDAY::decode(days.read(cashDay));
        field::decimal(r.field(REGDAY::kCashDeposits), {cashName, "cash deposits", cashDay});
        // The step carries the amount, not a new total, since another cash line of the batch may
        // change the same day first.
        steps_.add(cashName, [this, cashName, cashDay, amount] {
          addCashDeposit(steps_.file(cashName, REGDAY::kLength), cashDay, amount);
        });
      }
      if (isCheckingAccount(l->destination)) {
        const long n = nextRegisterRecord(l->destination);
        steps_.addRegister(l->destination, registerLine("", "DEPOSIT", amount), today_, n);
        addBalanceStep(l->destination, amount, std::nullopt);
      }
    }
    // Two transfers make 1 + 2 * 2 + 1 = 6 records. The transaction is queued last, when its lines
    // are complete, but runs ahead of the other steps.
    journal.push_back(trailerLine(today_));
    // The journal is written first.
    steps_.addTransaction(std::move(journal), tracer_, true);
  }

  PostingFiles& f_;
  std::string today_;
  Day day_;
  std::vector<const DepositLine*> lines_;
  std::map<std::string, long> registerNext_;
  PostingSteps steps_;
  long tracer_ = 0;
};

}  // namespace

long postDepositBatch(PostingFiles& files, std::string_view today,
                      std::span<const DepositLine> lines) {
  Posting posting(files, today);
  return posting.post(lines);
}

}  // namespace korvu
