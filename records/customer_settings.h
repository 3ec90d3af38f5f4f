// The customer side files: the query field titles (QFDREC), and the volume
// discount (VDFREC) and finance-charge settings (CFCREC) of account n in
// record n of their files, with the finance-charge defaults (FCDREC).
//
// QFDREC, "KORVUQFD.DTA", 14 bytes: record k (1 to 8) is the title of
// query field k. An empty file reads as "Query Field #1" to "#8".
//
// VDFREC, "KORVUVDF.DTA", 128 bytes:
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    1 text        basis: "0" straight percentage, "1" schedule on total
//                           volume, "2" schedule on each sale, "3" minimum prices
//        1    4 MBF single  straight discount, percent off retail (-99.99 to 99.99)
//    5+12k    8 MBF double  break k+1 upper amount (k 0 to 4); 1,000,000 = no limit
//    13+12k   4 MBF single  break k+1 percent off
//       65   63 -           zero bytes
// The file holds at least as many records as the customer master.
//
// CFCREC, "KORVUCFC.DTA", 31 bytes:
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    1 text        "D" use the defaults, "N" no finance charge, "Y" own settings
//        1    2 int16       reserved, 0
//        3    8 MBF double  reserved, 0
//       11    2 int16       grace period, days
//       13    4 MBF single  annual percentage rate, 0 to 100
//       17    4 MBF single  minimum charge
//       21    8 MBF double  reserved, 0
//       29    2 int16       calendar year the record was created
//
// FCDREC, record 1 of "KORVUFCD.DTA", 15 bytes: the defaults for new accounts.
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  annual percentage rate
//        4    8 MBF double  minimum charge
//       12    2 int16       grace period, days
//       14    1 text        "Y" new accounts use the defaults, "N" no finance charge
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kQueryTitleFile = "KORVUQFD.DTA";
inline constexpr const char* kVolumeDiscountFile = "KORVUVDF.DTA";
inline constexpr const char* kFinanceChargeFile = "KORVUCFC.DTA";
inline constexpr const char* kFinanceDefaultsFile = "KORVUFCD.DTA";

struct QFDREC {
  static constexpr std::size_t kLength = 14;
  std::string title;  // 0, 14
  static QFDREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

// "Query Field #" and the digit k.
std::string defaultQueryTitle(int k);
// The title of query field k (1 to 8): the defaults while the file is empty.
std::string queryTitle(const RecordFile& titles, int k);
// The title editor's first opening: an empty file gets the eight default
// titles, under lock 100 (on a network). False when it held titles already.
bool writeDefaultQueryTitles(RecordFile& titles, RecordFile& messages, bool network);

struct DiscountBreak {
  double amount = 0;  // MBF double
  float percent = 0;  // MBF single
};

struct VDFREC {
  static constexpr std::size_t kLength = 128;
  static constexpr int kBreaks = 5;
  // A break amount that stands for no upper limit.
  static constexpr double kNoLimit = 1000000;

  std::string basis;                            // 0, 1
  float straight = 0;                           // 1
  std::array<DiscountBreak, kBreaks> breaks{};  // 5 + 12k, 13 + 12k

  std::array<std::uint8_t, kLength> raw{};

  static VDFREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

// The record the editor appends for an account without one: "0" and 127
// zero bytes.
VDFREC noVolumeDiscount();
// Appends no-discount records, under lock 100 (on a network), until the
// file holds `customers` records. Returns how many were appended.
long fillVolumeDiscounts(RecordFile& file, RecordFile& messages, bool network, long customers);

struct FCDREC {
  static constexpr std::size_t kLength = 15;

  float rate = 0;          // 0
  double minimum = 0;      // 4
  std::int16_t grace = 0;  // 12
  std::string flag;        // 14, 1

  std::array<std::uint8_t, kLength> raw{};

  static FCDREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  bool newAccountsUseDefaults() const { return flag == "Y"; }
};

// Record 1 of the defaults file, under lock 100 (on a network): written as
// 0, 0, 0, "N" when the file holds no record, and rewritten with "N" when
// its flag is anything but "Y" or "N".
FCDREC readFinanceDefaults(RecordFile& file, RecordFile& messages, bool network);

struct CFCREC {
  static constexpr std::size_t kLength = 31;

  std::string flag;            // 0, 1
  std::int16_t reserved1 = 0;  // 1
  double reserved3 = 0;        // 3
  std::int16_t grace = 0;      // 11
  float rate = 0;              // 13
  float minimum = 0;           // 17
  double reserved21 = 0;       // 21
  std::int16_t year = 0;       // 29

  std::array<std::uint8_t, kLength> raw{};

  static CFCREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

// The settings of a new account from the defaults: flag "D" when new
// accounts use them, else "N"; the default grace, rate and minimum; the
// reserved fields 0; `year`.
CFCREC financeChargeFromDefaults(const FCDREC& defaults, int year);
// An account touched beyond the end of the file: every missing record up
// to and including `account` is appended from the defaults, under lock 100
// (on a network). Returns how many were appended.
long fillFinanceCharges(RecordFile& file, RecordFile& messages, bool network, long account,
                        const FCDREC& defaults, int year);

}  // namespace korvu
