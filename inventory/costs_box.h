// COSTBOX: the Item / Freight Costs box of the item editor. It turns the
// invoice totals of a delivery (the goods and the freight) into unit costs
// and back, for the quantity coming in.
//
// The box works on the eleven value texts it is handed and reads and
// writes no file. Its lines (element k of the value array is item k):
//
//    k  label           kind                          format      range
//    1  "Total Items:"  total cost of the goods       ##,###.##   -9999..99999
//    2  "Ttl Freight:"  total freight                 ##,###.##   -9999..99999
//    3  a rule
//    4  "Total Costs:"  computed                      ##,###.##   -9999..99999
//    5  "% Freight  :"  computed                       #,###.##   -9999..9999
//    6  "Quantity In:"  given by the caller           ##,###.##   -9999..99999
//    7  a blank line
//    8  "Item Cost @:"  cost of one unit              ##,###.##   -9999..99999
//    9  "Freight   @:"  freight of one unit           ##,###.##   -9999..99999
//   10  a rule
//   11  "Ttl Cost  @:"  computed: unit cost + freight ##,###.##   -9999..99999
//
// In totals mode items 1 and 2 are typed and 8, 9 and 11 computed; in unit
// mode 8 and 9 are typed and 1, 2 and 11 computed. A computed value outside
// its item's range shows as nine "*". Enter is refused (message 5) while
// the total freight or the unit cost with freight, the two values the item
// editor takes back, shows so: the caller never gets an empty cost back. A
// value only shown (the percentage of freight, say) may show "*".
#pragma once

#include <array>
#include <string>

namespace korvu {

class Frame;

inline constexpr int kCostBoxItems = 11;
// Item k's value text at index k - 1.
using CostBoxValues = std::array<std::string, kCostBoxItems>;

struct CostBoxResult {
  bool accepted = false;  // the return flag: Enter (true) or Esc (false)
  // On Enter the number shown for every item (digits, sign and point
  // only; "" for the rules and the blank line); after Esc the values as
  // they were handed in.
  CostBoxValues values;
};

// The caller fills element 6 with the quantity coming in, 8 with the unit
// cost without freight and 9 with the freight per unit. `modeLocked` keeps
// the box in unit mode (the item editor's perpetual matrix items). The
// status clock line runs in SCRCOLOR with LOCKTEXT of the frame's context.
CostBoxResult COSTBOX(Frame& frame, const CostBoxValues& values, bool modeLocked);

}  // namespace korvu
