// The item reports' selection criteria and the test of one item against
// them, with the composite sort key of a match.
//
// Criterion numbers: 1 stock key, 2 cross-reference, 3 class, 4 location,
// 5 date last sold, 6 cost, 7 selling price, 8 markup percentage,
// 9 supplier, 10 status, 11 inventory type, 12 quantity on hand, 13 item
// number, 14 description, 15 detail line 1, 16 detail line 2.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "match-sort/order_keys.h"
#include "records/inventory_item.h"

namespace korvu {

inline constexpr int kCriteria = 16;

// What the item specification screen gives (texts as read from its cells).
struct CriteriaInput {
  std::array<std::string, kCriteria + 1> from{};  // CRITFROM(1..16)
  std::array<std::string, kCriteria + 1> thru{};  // CRITTHRU(1..16)
  std::array<int, kCriteria + 1> sortCrit{};      // SORTCRIT(1..16), 0 none
  int statMask = 15;
  int typeMask = 15;
  bool analysis = false;
};

// The criteria as the item test uses them, prepared once per report.
class ItemCriteria {
 public:
  explicit ItemCriteria(const CriteriaInput& input);

  const CriteriaInput& input() const { return c_; }
  // The item number range bounds typed on the item number line (0: none).
  double itemFrom() const;
  double itemThru() const;
  // DFROM, DTHRU: the sold-date bounds as date keys ("" none).
  const std::string& soldFrom() const { return dFrom_; }
  const std::string& soldThru() const { return dThru_; }
  // The first len(bound) characters of a date key within the bounds.
  bool soldWithin(std::string_view key) const;

  // One item as the selection sees it.
  struct Candidate {
    long number = 0;
    const INVREC* item = nullptr;
    std::string stockKey;     // 14 characters
    double cost = 0;          // as the selection computed it
    double quantitySold = 0;  // analysis
  };
  // True when the item matches every criterion.
  bool matches(const Candidate& c, long perpetualLimit) const;

  // The status and type codes ("0": not selected).
  char statusCode(const INVREC& item) const;
  char typeCode(long number, const INVREC& item, double cost, long perpetualLimit) const;

  // The composite sort key of a match as the work file holds it (cut at 50
  // characters) and the key the sort orders by: the same parts, each
  // number encoded so that text order is numeric order whatever its size
  // and sign.
  struct Keys {
    std::string file;
    std::string order;
  };
  Keys sortKeys(const Candidate& c, long perpetualLimit) const;
  // The same into `into`, whose texts keep their storage.
  void sortKeys(const Candidate& c, long perpetualLimit, Keys& into) const;

 private:
  bool below(int crit, std::string_view value) const;
  bool above(int crit, std::string_view value) const;

  // A numeric bound as read once from its text; none when the text is empty.
  struct Bound {
    bool set = false;
    double value = 0;
  };

  CriteriaInput c_;
  std::array<Bound, kCriteria + 1> numFrom_{}, numThru_{};
  std::string dFrom_, dThru_;
  int kFrom_ = 0, kThru_ = 0;
  double nFrom_ = 1, nThru_ = 32000;
};

}  // namespace korvu
