// "Sales for Item Class": the item lines of every sales receipt dated in
// the date range added up per item class (sales amount and item cost),
// one line per class with sales or costs, gross profit and its percentage,
// and the total line.
//
// Class index i stands for class i - 1: index 1 (class 0) holds items whose
// class is not a number, index 1000 (class 999) the miscellaneous item
// 99999. Receipts whose name starts with "**" and holds "VOID" are passed
// over. A batch invoice's costs are per IN unit: divided by the item's
// conversion factor. A unique item (above the perpetual limit) counts its
// unit cost once.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace korvu {

class Frame;
class RecordFile;
class SalesReport;
struct SalesDateRange;

inline constexpr int kClassSlots = 1000;

struct ClassSales {
  std::array<double, kClassSlots + 1> sales{};  // index 1 to 1000
  std::array<double, kClassSlots + 1> cost{};
};

struct ClassFiles {
  const RecordFile& receipts;
  const RecordFile& lines;
  const RecordFile& items;
  const RecordFile& classes;
};

// The gathering, with its progress on row 24; nothing when the operator
// pressed Esc (the menu is put back as it was).
std::optional<ClassSales> gatherClassSales(Frame& frame, const ClassFiles& files,
                                           const SalesDateRange& range, long perpetualLimit);

// The class lines and the total line, after the heading.
void printClassReport(SalesReport& report, const ClassSales& sales, const RecordFile& classes,
                      const SalesDateRange& range);

// The percentage column: " ###.#", or "  **.*" below 0 and above 100 (and
// for a class without sales).
std::string profitPercentText(double sales, double cost);

}  // namespace korvu
