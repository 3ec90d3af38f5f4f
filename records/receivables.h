// The open receivables of "KORVUARF.DTA", 35-byte records: record 1 is the
// header of totals (ARFHEAD), records 2 on are the open invoices (ARFREC),
// appended at the end.
//
//   OFFSET SIZE  HEADER (record 1)                 ENTRY (records 2 on)
//        0   10  total of open receivables, text   amount still open, text ("0" when settled)
//       10   10  number of entries, text           invoice date, mm-dd-yyyy
//       20   10  blank                             invoice (receipt) number, text
//       30    5  blank                             "C" + the customer account as an MBF single
//
// When the file is empty its first writer stores a blank header first.
// Adding an entry adds its amount to the header total (rounded to cents)
// and 1 to the count, all under lock 100 (appendReceivable).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kReceivablesFile = "KORVUARF.DTA";

struct ARFHEAD {
  static constexpr std::size_t kLength = 35;

  std::string total;  // 0, 10
  std::string count;  // 10, 10

  std::array<std::uint8_t, kLength> raw{};

  static ARFHEAD decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // By value; RecordDamaged (record 1) when a field is not a number.
  double totalValue() const;
  long countValue() const;
};

struct ARFREC {
  static constexpr std::size_t kLength = 35;

  std::string openAmount;     // 0, 10
  std::string invoiceDate;    // 10, 10
  std::string invoiceNumber;  // 20, 10
  std::string accountTag;     // 30, 1: "C"
  float customer = 0;         // 31, MBF single

  std::array<std::uint8_t, kLength> raw{};

  static ARFREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // An entry for `customer`'s invoice: the tag "C" set.
  static ARFREC entry(long customer, std::string_view date, std::string_view invoice,
                      std::string_view amount);

  // By value; RecordDamaged when a field is not what the layout says
  // (`record` names the entry in the message).
  double openValue(long record = 0) const;
  long invoiceValue(long record = 0) const;
  long customerAccount(long record = 0) const;
};

// Appends `entry` to the receivables file under lock 100 of the message
// file (on a network): a blank header first when the file is empty, the
// entry at the record count + 1, then the header's total and count brought
// up to date. A damaged header or entry amount stops it with RecordDamaged
// before anything is written; an error part way cuts the entry off again.
// Returns the entry's record number.
long appendReceivable(RecordFile& file, RecordFile& messages, bool network, const ARFREC& entry);

}  // namespace korvu
