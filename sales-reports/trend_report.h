// TRENDS, the Sales Trend Report: for the thirteen months from this month
// last year to this month, the quantity, dollars and profit of the item
// lines of the sales receipts by item, by vendor or consignor, or by item
// class. The 40 keys with the largest total of the chosen measure print a
// line each, then "*** All Others ***" and the totals, over three pages of
// five columns.
//
// At most 200 keys are held: a new key then displaces the one with the
// smallest total of the measure into the overflow work file of the
// station ("KORVUOFL." + the station's three digits), whose figures count
// under "All Others" unless the key comes back; after the gathering they
// are merged back into a held key's line. The work file is removed at the
// end of the gathering and when Esc stops it. A key of 0 (an item without
// a supplier) is never printed: it counts under "All Others".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvu {

class DayWatch;
class Frame;
struct ReportOutput;

enum class TrendKind { Items = 1, Suppliers = 2, Classes = 3 };

inline constexpr int kTrendSlots = 200;
inline constexpr int kTrendMonths = 13;
inline constexpr int kTrendLines = 40;

// The tables of one run. Index 0 of the slots and months is not used;
// month 14 of the column totals and "All Others" is all months.
struct TrendTables {
  using Months = std::array<std::array<float, 4>, kTrendMonths + 1>;  // [m][k]
  std::array<std::int64_t, kTrendSlots + 1> key{};
  std::array<Months, kTrendSlots + 1> figures{};
  std::array<std::array<float, 4>, kTrendSlots + 1> total{};
  std::array<double, 4> grand{};
  std::array<std::array<double, 4>, kTrendMonths + 2> column{};
  std::array<std::array<double, 4>, kTrendMonths + 2> others{};
  int used = 0;
  std::array<int, kTrendLines + 1> order{};
};

// One item line counted: month 1 to 13, quantity, dollars, profit.
struct TrendSale {
  std::int64_t key = 0;
  int month = 0;
  std::array<double, 4> value{};  // [1] quantity, [2] dollars, [3] profit
};

// The gathering's tables and their overflow file.
class TrendGathering {
 public:
  // `overflow` names the work file; it is created empty here.
  TrendGathering(Frame& frame, std::string overflow, TrendKind kind, int measure);
  ~TrendGathering();
  TrendGathering(const TrendGathering&) = delete;
  TrendGathering& operator=(const TrendGathering&) = delete;

  void add(const TrendSale& sale);
  // The overflow merged back, the work file removed, the top 40 chosen and
  // the others counted.
  void finish();
  const TrendTables& tables() const { return t_; }

 private:
  void displace(int slot);
  Frame& frame_;
  std::string overflow_;
  TrendKind kind_;
  int measure_;
  long displaced_ = 0;
  TrendTables t_;
};

// TRENDS with kind K, after OPENOUT has opened channel 5.
void TRENDS(Frame& frame, TrendKind kind, ReportOutput& output, const std::string& companyName,
            DayWatch& watch);

}  // namespace korvu
