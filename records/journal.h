// GLAREC: a line of the general-ledger journal "KORVUGLA.DTA", 29 bytes.
// Every posting is appended as one transaction: a header line whose account
// field is a marker "XXX1" to "XXX9" naming the source, the account lines,
// and a trailer line "XXXX". The header's record number is the
// transaction's tracer number; the account amounts of a transaction sum
// to 0. The whole transaction is appended with lock 100 held from its
// header to its trailer (appendTransaction), so two stations' transactions
// never interleave.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0   10 text        date mm-dd-yyyy (posting day or the source document's date)
//       10    4 text        account number, or a marker
//       14    5 bytes       reference: a type letter, then four bytes (digits, characters
//                           or an MBF single, by the letter); blank on trailers and most headers
//       19   10 text        amount, decimal text: debit positive, credit negative; on a
//                           header the source document's number, on a trailer "0"
//
// The reference is bytes, not text: an MBF single may hold any byte,
// NUL included.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kJournalFile = "KORVUGLA.DTA";

// The transaction markers (the header's account field) and the trailer.
namespace marker {
inline constexpr const char* kInvoiceRegister = "XXX1";  // invoice number
inline constexpr const char* kPayables = "XXX2";         // control number
inline constexpr const char* kReceivables = "XXX3";      // invoice number
inline constexpr const char* kDisbursements = "XXX4";    // check number
inline constexpr const char* kCashReceipts = "XXX5";     // deposit date yymmdd
inline constexpr const char* kGeneralJournal = "XXX6";   // journal entry number
inline constexpr const char* kMerchandise = "XXX7";      // control number
inline constexpr const char* kPayroll = "XXX8";          // check number
inline constexpr const char* kRegisterJournal = "XXX9";  // register number
inline constexpr const char* kTrailer = "XXXX";          // "0"
}  // namespace marker

// The five reference bytes of a line.
struct Reference {
  std::array<std::uint8_t, 5> bytes{' ', ' ', ' ', ' ', ' '};

  static Reference blank() { return {}; }
  // A letter and an MBF single ("C" customer, "R" payment register or
  // reversed-by, "V" reverses, "Z" payables control number).
  static Reference linked(char type, float number);
  // A letter and four digits with leading zeros ("V0012" vendor 12; "A",
  // "E", "J", "P", "V" on account lines). RunError 6 for a number that
  // four digits cannot hold.
  static Reference numbered(char type, int number);
  // A letter and four characters ("G" cash register; a digit and a
  // register line number).
  static Reference text(char type, std::string_view rest);

  char type() const { return static_cast<char>(bytes[0]); }
  bool isBlank() const;
  // The four bytes after the letter as an MBF single.
  float linkValue() const;
  // The four bytes after the letter as characters.
  std::string rest() const;
  bool operator==(const Reference&) const = default;
};

struct GLAREC {
  static constexpr std::size_t kLength = 29;

  std::string date;     // 0, 10
  std::string account;  // 10, 4
  Reference reference;  // 14, 5
  std::string amount;   // 19, 10

  std::array<std::uint8_t, kLength> raw{};

  static GLAREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // "XXX" and a digit 1 to 9.
  bool isHeader() const;
  bool isTrailer() const;
  // The source digit of a header (1 to 9), 0 for any other line.
  int source() const;
  // A voided invoice's header: its amount field contains "VOID".
  bool isVoided() const;
  // The amount by value; RecordDamaged (`record` names the line) when it
  // is not a number.
  double amountValue(long record = 0) const;
  // The account of an account line; RecordDamaged when it is not one.
  long accountNumber(long record = 0) const;
};

// Lines built as the writers lay them out.
// An account line: the amount rounded to cents as STR$ writes it (a blank
// before a value of 0 or more: " 150.25"). RunError 6 when it does not fit.
GLAREC accountLine(std::string_view date, long account, const Reference& reference, double amount);
// A header: `marker` and the source document's number as text.
GLAREC headerLine(std::string_view date, std::string_view marker, std::string_view document,
                  const Reference& reference = Reference::blank());
// The trailer: "XXXX", blank reference, "0".
GLAREC trailerLine(std::string_view date);

// Appends one whole transaction (`lines`: the header, the account lines,
// the trailer) with lock 100 of the message file held from the header to
// the trailer (on a network), each line at the record count + 1. Checked
// before anything is written: the first line is a header, the last the
// trailer, none between is either, and the account amounts sum to 0 (to
// the cent); std::invalid_argument otherwise, RecordDamaged for an amount
// that is not a number. An error part way (a full disk) cuts the journal
// back to where it was, so no half transaction stays in it. Returns the
// tracer number (the header's record).
long appendTransaction(RecordFile& journal, RecordFile& messages, bool network,
                       std::span<const GLAREC> lines);

// One transaction as read back: its tracer number and its lines from the
// header to the trailer.
struct Transaction {
  long tracer = 0;
  std::vector<GLAREC> lines;
};
// The transaction whose header is record `tracer`; nothing when that
// record is no header. A journal that ends before the trailer gives the
// lines up to its end (a transaction cut short).
std::optional<Transaction> readTransaction(const RecordFile& journal, long tracer);

}  // namespace korvu
