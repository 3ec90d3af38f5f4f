// PAYHIST: the payment history of vendors and consignors. After a check is
// posted, every payables line of its transaction is appended to
// "KORVUVPH.DTA" and linked into its payee's chain, whose head is the
// payee's PHHEAD record (vendors "KORVUVHF.DTA", consignors
// "KORVUPHF.DTA"). An installation whose history file is empty keeps no
// history.
//
// VPHREC, 44 bytes, records from 1:
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  the payee's previous entry (0: its first)
//        4    4 bytes       the payables item: the reference's bytes after "Z"
//        8    4 MBF single  the transaction's journal header record
//       12    4 MBF single  ledger account of the line (2100 to 2129)
//       16   10 text        date of the line, mm-dd-yyyy
//       26    8 MBF double  amount invoiced; 0 for checks
//       34    8 MBF double  amount paid: the line's amount
//       42    1 text        payee letter, "V" or "P"
//       43    1 text        source digit of the transaction ("4": checks)
//
// The chain runs backwards: the head names the payee's last entry, each
// entry the one before. The appends and head updates of one transaction
// are made under one hold of lock 100 of the message file (on a network),
// so two stations never take the same record; each entry is written before
// the head that names it. A release of the lock that fails throws
// PostingStopped naming no file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cash-journal/posting_files.h"
#include "records/payables.h"

namespace korvu {

struct VPHREC {
  static constexpr std::size_t kLength = 44;

  float previous = 0;                  // 0, MBF single
  std::array<std::uint8_t, 4> item{};  // 4, 4 bytes
  float header = 0;                    // 8, MBF single
  float account = 0;                   // 12, MBF single
  std::string date;                    // 16, 10
  double invoiced = 0;                 // 26, MBF double
  double paid = 0;                     // 34, MBF double
  std::string letter;                  // 42, 1
  std::string source;                  // 43, 1

  static VPHREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

// Records the payables lines of the transaction whose header is journal
// record `header`. `files.open` opens the history and head files;
// `payables` is "KORVUAPF.DTA". Returns the number of entries appended.
int PAYHIST(PostingFiles& files, RecordFile& payables, long header);

}  // namespace korvu
