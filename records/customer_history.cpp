/*
 * Converts 60-byte history records to text fields and back, finds a customer's file from the
 * account number, and extends that file with a running balance. An append takes its starting
 * figure from the last record, so the order of the records is part of the arithmetic. For that
 * reason the header check, the reading of the last balance and the write of the new line happen
 * under one lock.
 */
#include "records/customer_history.h"

#include <algorithm>
#include <system_error>

#include "frame/message_file.h"
#include "platform/data_path.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/append.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

double figure(const std::string& text, const char* field, long account, long record) {
  // historyFileName throws for an account below 1, so the default account 0 gets a placeholder
  // name here and a damaged figure is still reported as damaged.
  const std::string file = account > 0 ? historyFileName(account) : std::string("C<n>.DTA");
  return field::decimal(text, {file, field, record});
}

}  // namespace

CHSREC CHSREC::decode(std::span<const std::uint8_t> bytes) {
  CHSREC r;
  // Copies at most 60 bytes into the zeroed raw array, so a short or empty buffer leaves NULs
  // behind it and a longer one is cut.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.date = field::text(b, 0, 10);
  r.detail = field::text(b, 10, 20);
  r.charges = field::text(b, 30, 10);
  r.payments = field::text(b, 40, 10);
  r.balance = field::text(b, 50, 10);
  return r;
}

std::vector<std::uint8_t> CHSREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, date);
  field::putText(b, 10, 20, detail);
  field::putText(b, 30, 10, charges);
  field::putText(b, 40, 10, payments);
  field::putText(b, 50, 10, balance);
  return out;
}

double CHSREC::chargesValue(long account, long record) const {
  return figure(charges, "charges", account, record);
}

double CHSREC::paymentsValue(long account, long record) const {
  return figure(payments, "payments", account, record);
}

double CHSREC::balanceValue(long account, long record) const {
  return figure(balance, "balance", account, record);
}

std::string historyFileName(long account) {
  if (account < 1) {
    throw RunError(rterr::kBadFileName,
                   "no history file for customer account " + std::to_string(account));
  }
  return std::string(kHistoryFolder) + "/C" + std::to_string(account) + ".DTA";
}

RecordFile openHistory(const std::filesystem::path& dir, long account, SysCalls& sys) {
  const std::string name = historyFileName(account);
  // The folder first, then the file inside it: a new history file goes
  // into the folder as it is named on disk (data copied from DOS media may
  // have it in lower case).
  const std::filesystem::path folder = dataPath(kHistoryFolder, dir);
  // Drops the folder part, so "CUSTOMER/C12.DTA" becomes "C12.DTA" and is looked up inside the
  // folder already found on disk.
  return RecordFile(dataPath(name.substr(name.find('/') + 1), folder), CHSREC::kLength,
                    OpenMode::Random, sys);
}

bool hasHistoryFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overload makes a failed query read as "no folder" instead of throwing a
  // filesystem error.
  return std::filesystem::is_directory(dataPath(kHistoryFolder, dir), ec);
}

void requireHistoryFolder(const std::filesystem::path& dir) {
  if (!hasHistoryFolder(dir)) throw RunError(rterr::kPathNotFound, kHistoryFolderMissing);
}

CHSREC newAccountHeader(std::string_view today) {
  CHSREC r;
  r.date = today;
  r.detail = history::kOpenNewAccount;
  r.charges = "0";
  r.payments = "0";
  r.balance = "0";
  return r;
}

CHSREC balanceForwardHeader(std::string_view today, long nextStart, std::string_view balance) {
  CHSREC r;
  r.date = today;
  r.detail = history::kBalanceForward;
  // In this header the charges and payments columns hold the restart note, not amounts: "START AT
  // #" followed by " 14" for record 14. chargesValue would reject it, so only the balance of such
  // a record can be used as a figure.
  r.charges = history::kStartAt;
  r.payments = field::strWhole(nextStart);
  r.balance = balance;
  return r;
}

long appendHistoryLine(RecordFile& file, RecordFile& messages, bool network, std::string_view today,
                       CHSREC& line) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  // Both figures are parsed before anything is written, so a damaged amount in the new line leaves
  // an empty file empty, without even a header.
  const double charges = line.chargesValue();
  const double payments = line.paymentsValue();
  if (file.count() == 0) file.write(1, newAccountHeader(today).encode());
  // Counted after the header step, so it is at least 1 and there is a record to carry forward.
  const long last = file.count();
  const CHSREC previous = CHSREC::decode(file.read(last));
  const double before =
      field::decimal(previous.balance, {file.path().filename().string(), "balance", last});
  // With 150.25 before, no charges and payments of 100.008, the sum is 50.242 and "50.24" is
  // stored. The next line starts from this rounded text.
  line.balance = field::centsText(before + charges - payments, 10);
  return appendRecord(file, messages, network, line.encode());
}

}  // namespace korvu
