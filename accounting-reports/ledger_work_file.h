// The general ledger's work file "KORVUGLA." + the station's three-digit
// text: per-account chains of the period's journal lines, built by one
// pass over the journal. Each workstation has its own, deleted and
// created anew on every run. 24-byte records:
//
//   records 1-801   account heads (record = account / 10 - 99: one head
//                   holds the ten accounts that differ in the last digit)
//        0   8 text   first link, decimal text (blank: none)
//        8   8 text   last link, decimal text; once the account is
//                     printed, its period total in cents (MBF double)
//       16   8 MBF    balance forward in cents (double)
//   records 802-    links, one per line of the period, in journal order
//        0   8 text   journal record of the line
//        8   8 text   next link of the same head (blank: the last)
//       16   8 text   journal record of the line's transaction line
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"

namespace korvu {

inline constexpr std::size_t kLedgerWorkLength = 24;
inline constexpr long kLedgerHeads = 801;
inline constexpr long kFirstLink = 802;
inline constexpr long kIncomeTransferHead = 801;
inline constexpr long kReceivablesHead = 41;  // account 1400

std::string ledgerWorkFile(const std::string& station);

// The accounts chosen: from and to (multiples of 10, 1000 to 9000) and
// the sub-account digit (0: every digit).
struct LedgerRange {
  long from = 1000;
  long to = 9000;
  int sub = 0;
  bool whole() const { return from == 1000 && to == 9000; }
};

// Starting and ending date mm-dd-yyyy.
struct LedgerPeriod {
  std::string start;
  std::string end;
};

// The head of an account (account / 10 - 99).
inline long ledgerHead(long account) {
  return account / 10 - 99;
}

struct LedgerHead {
  long first = 0;  // 0: none
  long last = 0;
  double forward = 0;  // cents
};

struct LedgerLink {
  long journal = 0;
  long next = 0;  // 0: the last
  long transaction = 0;
};

// Amount text in cents: INT(value x 100 + 0.1).
double ledgerCents(double amount);

// The chains of one run, as built from the journal.
struct LedgerChains {
  std::vector<LedgerHead> heads = std::vector<LedgerHead>(kLedgerHeads);  // [r - 1]
  std::vector<LedgerLink> links;                                          // [record - kFirstLink]
  LedgerHead& head(long r) { return heads[static_cast<std::size_t>(r - 1)]; }
};

// The build pass, fed the journal lines from record 1 on, in order.
class LedgerBuilder {
 public:
  LedgerBuilder(const LedgerRange& range, const LedgerPeriod& period);
  // Journal record n with its date and account; `amount` (in value) is
  // asked only of the lines that count.
  void add(long n, std::string_view date, std::string_view account,
           const std::function<double()>& amount);
  LedgerChains take() { return std::move(chains_); }

 private:
  LedgerRange range_;
  LedgerPeriod period_;
  std::string year_;
  long transaction_ = 0;
  LedgerChains chains_;
};

// Reads journal records 2 to `count` of `journal` into chains; `each(n)`
// runs before record n is read.
LedgerChains buildLedgerChains(const RecordFile& journal, long count, const LedgerRange& range,
                               const LedgerPeriod& period, const std::function<void(long)>& each);

// Encoding of the work file's records.
Bytes encodeHead(const LedgerHead& h);
Bytes encodeLink(const LedgerLink& l);
LedgerHead decodeHead(std::span<const std::uint8_t> bytes);
LedgerLink decodeLink(std::span<const std::uint8_t> bytes);
// The period total as stored at offset 8 of a printed head.
void putPeriodTotal(Bytes& head, double cents);
double periodTotalOf(std::span<const std::uint8_t> head);

// Deletes and writes the work file anew: the heads, then the links.
void writeLedgerWorkFile(const std::filesystem::path& path, const LedgerChains& chains);

}  // namespace korvu
