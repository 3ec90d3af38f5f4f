// The sales receipts: a header RCPTREC in "KORVUREC.DTA" (360 bytes,
// record n = receipt n) and its item lines ITMREC in "KORVUITM.DTA" (70
// bytes), the records from the header's first line to its last. Both are
// appended at the record count + 1 under lock 100 (appendReceipt).
//
// RCPTREC, in record order (the element numbers are the readers' names):
//   ELEM OFFSET SIZE TYPE        DESCRIPTION
//      1      0    4 MBF single  customer account (0 or less: cash sale without account)
//      2      4   30 text        sold to, or "SAME"; "VOID" in a voided receipt
//    3-5     34 3x30 text        ship-to or address lines 1 to 3
//      6    124    4 MBF single  first item line (record of "KORVUITM.DTA")
//      7    128    4 MBF single  last item line
//      8    132    2 int16       department or store 0 to 9
//      9    134    2 int16       salesperson one, clerk number (0 house sale)
//     10    136    4 MBF single  salesperson one's share, percent
//     11    140    2 int16       salesperson two (0 none)
//     12    142    4 MBF single  salesperson two's share, percent
//     13    146    2 int16       tax code (record of the general settings)
//     14    148    4 MBF single  reserved
//     15    152    2 int16       payment basis (record 1000 + code of the general settings)
//     16    154   32 text        check or credit card number
//     17    186   32 text        approved by
//     18    218   32 text        additional detail (memo)
//     19    250    8 MBF double  sub-total (commission and profit are computed on it)
//     20    258    8 MBF double  other amount
//     21    266    8 MBF double  sales tax
//     22    274    8 MBF double  shipping
//     23    282    8 MBF double  invoice total
//     24    290    8 MBF double  amount received before the deduction
//     25    298    8 MBF double  deduction (received = element 24 - element 25)
//     26    306    8 MBF double  balance still due (below 0.01 either way: paid)
//     27    314    8 MBF double  charges
//     28    322    8 MBF double  G.S.T. contained in the sales tax
//     29    330    4 MBF single  reserved
//     35    334    4 MBF single  reserved
//     30    338    8 MBF double  reserved
//     31    346    4 MBF single  reserved
//     34    350    4 MBF single  reserved
//     32    354    4 MBF single  date as the number YYMMDD
//     33    358    2 int16       time as the number hhmm
//
// ITMREC:
//   OFFSET SIZE TYPE DESCRIPTION
//        0   50 text the item line, columns separated by character 186:
//                    1-5 item (99999: miscellaneous), 7-9 class, 11-26 description,
//                    28-29 sales code, 31-36 quantity (read from 32), 38-39 unit,
//                    41-50 unit price
//       50   10 text extended amount, decimal text
//       60   10 text unit cost, decimal text
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kReceiptFile = "KORVUREC.DTA";
inline constexpr const char* kItemLineFile = "KORVUITM.DTA";

struct ReceiptDate {
  int year = 0;  // four digits, by the two-digit-year rule
  int month = 0;
  int day = 0;
};

struct RCPTREC {
  static constexpr std::size_t kLength = 360;

  float customer = 0;                    // 1: 0
  std::string soldTo;                    // 2: 4, 30
  std::array<std::string, 3> address{};  // 3-5: 34, 64, 94; 30 each
  float firstLine = 0;                   // 6: 124
  float lastLine = 0;                    // 7: 128
  std::int16_t department = 0;           // 8: 132
  std::int16_t clerk1 = 0;               // 9: 134
  float share1 = 0;                      // 10: 136
  std::int16_t clerk2 = 0;               // 11: 140
  float share2 = 0;                      // 12: 142
  std::int16_t taxCode = 0;              // 13: 146
  float reserved14 = 0;                  // 14: 148
  std::int16_t paymentBasis = 0;         // 15: 152
  std::string checkNumber;               // 16: 154, 32
  std::string approvedBy;                // 17: 186, 32
  std::string memo;                      // 18: 218, 32
  double subTotal = 0;                   // 19: 250
  double other = 0;                      // 20: 258
  double salesTax = 0;                   // 21: 266
  double shipping = 0;                   // 22: 274
  double total = 0;                      // 23: 282
  double received = 0;                   // 24: 290
  double deduction = 0;                  // 25: 298
  double balanceDue = 0;                 // 26: 306
  double charges = 0;                    // 27: 314
  double gst = 0;                        // 28: 322
  float reserved29 = 0;                  // 29: 330
  float reserved35 = 0;                  // 35: 334
  double reserved30 = 0;                 // 30: 338
  float reserved31 = 0;                  // 31: 346
  float reserved34 = 0;                  // 34: 350
  float date = 0;                        // 32: 354, YYMMDD
  std::int16_t time = 0;                 // 33: 358, hhmm

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer is read as if NUL-padded (a record past the end).
  static RCPTREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  bool isCashSale() const { return customer <= 0; }
  bool isVoid() const { return soldTo.find("VOID") != std::string::npos; }
  bool isPaid() const;
  // The item lines as record numbers: whole numbers from 1 with the first
  // not after the last; RecordDamaged (`receipt` names it) otherwise.
  struct Lines {
    long first = 0;
    long last = 0;
  };
  Lines lines(long receipt = 0) const;
  // Element 32 as a date: the last six digits of its decimal text, the
  // year by the two-digit-year rule; RecordDamaged when it is not a date.
  ReceiptDate receiptDate(long receipt = 0) const;
  // The same as "mm-dd-yyyy" (what the date key functions read).
  std::string dateText(long receipt = 0) const;
};

// The receipt number as printed: five digits, the last five characters of
// the decimal text of number + 100000 ("00012").
std::string receiptNumberText(long receipt);
// A date as the YYMMDD number of element 32 (the year's last two digits).
float yymmdd(int year, int month, int day);
// Element 33 as printed, hh:mm: the last four characters of STR$(time +
// 10000).
std::string receiptTimeText(std::int16_t time);

inline constexpr char kColumnSeparator = static_cast<char>(186);
inline constexpr long kMiscellaneousItem = 99999;

// The columns of an item line's text, each cut or blank-filled to its width.
struct ItemLineColumns {
  std::string item;         // 1-5
  std::string itemClass;    // 7-9
  std::string description;  // 11-26
  std::string code;         // 28-29
  std::string quantity;     // 31-36
  std::string unit;         // 38-39
  std::string unitPrice;    // 41-50
};

struct ITMREC {
  static constexpr std::size_t kLength = 70;

  std::string lineText;        // 0, 50
  std::string extendedAmount;  // 50, 10
  std::string unitCost;        // 60, 10

  std::array<std::uint8_t, kLength> raw{};

  static ITMREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // The line text laid out from its columns, separators between them.
  static std::string lineTextOf(const ItemLineColumns& columns);
  ItemLineColumns columns() const;

  // By value; RecordDamaged (`line` names the record) when a field is not
  // a number. The item number is positions 1-5; the quantity positions
  // 32-36, as the readers take it.
  long itemNumber(long line = 0) const;
  bool isMiscellaneous(long line = 0) const { return itemNumber(line) == kMiscellaneousItem; }
  double quantity(long line = 0) const;
  double extendedValue(long line = 0) const;
  double unitCostValue(long line = 0) const;
};

// Appends a receipt and its item lines under lock 100 of the message file
// (on a network): the lines at the item file's count + 1 on, then the
// header, its elements 6 and 7 set to the first and last line written.
// An error part way cuts both files back to where they were. Returns the
// receipt number; `receipt` is left as written.
long appendReceipt(RecordFile& receipts, RecordFile& items, RecordFile& messages, bool network,
                   RCPTREC& receipt, std::span<const ITMREC> lines);

}  // namespace korvu
