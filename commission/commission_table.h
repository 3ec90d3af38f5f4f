// The commission table "KORVUCTB.DTA", record 1 (CTBREC, 200 bytes, all
// text): ten tiers of a break point ("#######.##", 10 bytes from offset
// 0), a product percentage ("##.##", 5 bytes from 100) and a service
// percentage ("##.##", 5 bytes from 150). A tier whose break point is 0 is
// skipped; tier i is its break point less tier i - 1's wide.
//
// EDITCTBL, its editor, paints its own screen: "Break Point     PRD %   SRV %"
// at row 8 column 27, tiers 1 to 10 on rows 9 to 18 (the break point at
// column 27, the percentages at 43 and 51), the pointer left of the
// current field. Enter saves after the question of message 6 (Enter or Y
// writes record 1 under lock 100); Esc leaves without writing.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace korvu {

class Frame;

inline constexpr const char* kCommissionTableFile = "KORVUCTB.DTA";
inline constexpr int kTiers = 10;

struct CTBREC {
  static constexpr std::size_t kLength = 200;
  std::array<std::string, kTiers> breakPoint{};  // 0 + 10 i, 10 each
  std::array<std::string, kTiers> product{};     // 100 + 5 i, 5 each
  std::array<std::string, kTiers> service{};     // 150 + 5 i, 5 each

  static CTBREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
  // The table of an empty file: every field "0".
  static CTBREC fresh();
};

// Record 1 of the table file, or the fresh table when the file is empty.
CTBREC readCommissionTable(Frame& frame);

// RecordDamaged for the first field of `table` that holds no number. The
// editor shows such a field as VAL reads it, so that it can be typed over;
// the detail report checks first and computes with no damaged table.
void checkCommissionTable(const CTBREC& table);

// The tiered commission of a product total and a service total.
double tierCommission(const CTBREC& table, double productTotal, double serviceTotal);

void EDITCTBL(Frame& frame);

}  // namespace korvu
