// CNFREC: the system configuration, record 1 of "KORVUCNF.DTA". The
// installation writes it; the programs here only read it, once, at start.
// Programs open the file with one of three record lengths, and the three
// views agree on every byte they share:
//
//   228 bytes  the short view (customer, check, ledger, report, delete programs)
//   241 bytes  the commission reports
//   512 bytes  the item editor, the inventory reports and billing
//
//   OFFSET SIZE TYPE        DESCRIPTION                                  VIEWS
//        0   30 text        company name                                 all
//       30   30 text        letterhead line 1 (address)                  all
//       60   30 text        letterhead line 2                            all
//       90   30 text        letterhead line 3 (city, state, zip)         all
//      120   30 text        letterhead line 4 (telephone)                all
//      150   30 text        letterhead line 5                            all
//      180   30 text        invoice message                              all
//      210    5 -           not used                                     all
//      215    5 text        minimum-price percentage                     all
//      220    5 text        perpetual limit: highest perpetual item      all
//      225    1 text        printer digit                                all
//      226    2 -           not used                                     all
//      228    4 -           not used                                     241, 512
//      232    1 -           not used                                     241, 512
//      233    8 MBF double  minimum receipt amount for commission        241, 512
//      241    2 int16       inventory costing method (-1, 1, 2, 3)       512
//      243  269 -           filler                                       512
//
// Numbers held as text are read with VAL: a blank perpetual limit or
// percentage reads as 0.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kConfigFile = "KORVUCNF.DTA";

// The record length a program opens the file with.
enum class ConfigView : std::size_t {
  Short = 228,
  Commission = 241,
  Full = 512,
};

struct CNFREC {
  std::string companyName;                  // 0, 30
  std::array<std::string, 5> letterhead{};  // 30, 60, 90, 120, 150; 30 each
  std::string invoiceMessage;               // 180, 30
  std::string minimumPricePercentText;      // 215, 5
  std::string perpetualLimitText;           // 220, 5
  std::string printerDigitText;             // 225, 1
  // Only in the views long enough to hold them.
  std::optional<double> commissionMinimum;    // 233, MBF double
  std::optional<std::int16_t> costingMethod;  // 241, int16

  // `bytes` as read with `view`'s record length; a shorter buffer is read
  // as if NUL-padded (a record past the end of the file).
  static CNFREC decode(std::span<const std::uint8_t> bytes, ConfigView view);

  double minimumPricePercent() const;
  long perpetualLimit() const;
  // VAL of the printer digit, as the report programs test it for drawing
  // box characters (non-zero: draw them).
  int printerDigitValue() const;
  // The printer that forms go to directly: 1 to 4, or nothing when the digit
  // is 0 or any value other than 1 to 4 (no printer).
  std::optional<int> printer() const;
};

// Reads record 1 of the configuration file at `path` with `view`'s record
// length. Throws RunError: 53 when the file is missing, 62 when it holds
// no record.
CNFREC readConfig(const std::filesystem::path& path, ConfigView view);

// The 512 bytes of record 1 for a fresh installation.
std::vector<std::uint8_t> freshConfigRecord();

}  // namespace korvu
