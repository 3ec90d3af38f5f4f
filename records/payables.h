// The payables files that go with the vendor and consignor masters.
//
// APFREC: "KORVUAPF.DTA", 74-byte records. Record 1 is the header of
// totals (APFHEAD); records 2 on are the open items, and an item's record
// number is its control number.
//
//   OFFSET SIZE  HEADER (record 1)                  ITEM (records 2 on)
//        0   10  total of the open amounts, text    amount still due ("0" when paid)
//       10   10  number of open items, text         invoice date, mm-dd-yyyy
//       20   10  not used                           invoice number
//       30    5  not used                           payee: "V" or "P" + account's last 4
//       35    5  not used                           payables ledger account (" 2100")
//       40   10  first record to scan, text         due date, mm-dd-yyyy
//       50   10  not used                           discount date, mm-dd-yyyy
//       60    4  not used                           discount ledger account ("8000")
//       64   10  not used                           amount to pay by the discount date
//
// An item is appended at record count + 1 under lock 100, and the header's
// total and count move with it (postPayablesItem). A file of length 0 has
// no header yet: its record 1 reads as blanks, whose value is 0.
//
// PHHEAD: a payee's payment-history head, "KORVUVHF.DTA" (vendors) or
// "KORVUPHF.DTA" (consignors), 8 bytes; record n = account n.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  first payment-history entry (0 = none)
//        4    4 MBF single  last payment-history entry
//
// VEAREC: a vendor's six ledger expense accounts, "KORVUVEA.DTA", 12 bytes;
// record n = vendor n; account k at offset 2 (k - 1), a 16-bit integer,
// 0 = none.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kPayablesFile = "KORVUAPF.DTA";
inline constexpr const char* kVendorHeadFile = "KORVUVHF.DTA";
inline constexpr const char* kConsignorHeadFile = "KORVUPHF.DTA";
inline constexpr const char* kExpenseAccountFile = "KORVUVEA.DTA";
// The payment history the heads point into (VPHREC, written by the check
// posting).
inline constexpr const char* kPaymentHistoryFile = "KORVUVPH.DTA";

struct APFHEAD {
  static constexpr std::size_t kLength = 74;

  std::string total;      // 0, 10
  std::string count;      // 10, 10
  std::string scanStart;  // 40, 10

  std::array<std::uint8_t, kLength> raw{};

  static APFHEAD decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // By value; RecordDamaged (record 1) when a field is not a number.
  double totalValue() const;
  long countValue() const;
};

struct APFREC {
  static constexpr std::size_t kLength = 74;

  std::string amountDue;        // 0, 10
  std::string invoiceDate;      // 10, 10
  std::string invoiceNumber;    // 20, 10
  std::string payee;            // 30, 5
  std::string ledgerAccount;    // 35, 5
  std::string dueDate;          // 40, 10
  std::string discountDate;     // 50, 10
  std::string discountAccount;  // 60, 4
  std::string discountAmount;   // 64, 10

  std::array<std::uint8_t, kLength> raw{};

  static APFREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  double amountValue(long record = 0) const;
};

// The payee key of account n: `letter` ("V" or "P") followed by the last
// four characters of STR$(n), so a number below 1000 keeps its leading
// blank ("P 12", "V1234").
std::string payeeKey(char letter, long account);

struct PHHEAD {
  static constexpr std::size_t kLength = 8;

  float first = 0;  // 0, MBF single
  float last = 0;   // 4, MBF single

  static PHHEAD decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

struct VEAREC {
  static constexpr std::size_t kLength = 12;
  static constexpr int kAccounts = 6;

  std::array<std::int16_t, kAccounts> accounts{};

  static VEAREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

// Appends `item` to the payables file and brings the header's total and
// count up with it, both under lock 100 of the message file (on a network).
// A damaged header stops it with RecordDamaged before anything is written;
// an error part way cuts the item off again. Returns the item's record.
long postPayablesItem(RecordFile& file, RecordFile& messages, bool network, const APFREC& item);

// Rewrites the header's first record to scan (offset 40) as STR$(start):
// record 1 read afresh and written back with only that field changed,
// both under lock 100 of the message file (on a network), so a total or
// count another station moved meanwhile stays as it wrote it. A file
// without a header yet is left as it is.
void writeScanStart(RecordFile& file, RecordFile& messages, bool network, long start);

}  // namespace korvu
