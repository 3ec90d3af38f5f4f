/*
 * Decides which inventory items a report takes and builds the keys by which the matches are
 * sorted. The constructor normalizes the typed bounds once; after that the object does not change,
 * and matches and sortKeys can be called for one candidate after another. The status and type
 * codes serve both steps: '0' rejects an item in matches, and the other codes become sort parts.
 * Both steps need the same perpetual limit, or an item could be selected under one type and sorted
 * under another.
 */
#include "inventory-reports/item_criteria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/text_functions.h"
#include "inventory-reports/report_texts.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

constexpr std::size_t kKeyWidth = 50;

// A text longer than the width comes back whole, so a very large number widens its part of the
// file key.
std::string rightAligned(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string strOf(double v) {
  return basic::strDouble(v);
}

double valOf(std::string_view t) {
  return basic::val(t);
}

// Whole cents (or hundredths) as the key parts take them: INT(x * 100 + .1).
double hundredths(double x) {
  // The added .1 makes up for binary fractions: 1.15 * 100 comes out just under 115, and the floor
  // alone would give 114.
  return basic::intFloor(x * 100 + 0.1);
}

// The result has exactly n characters, cut or blank-padded, which keeps the parts of the file key
// in fixed columns.
std::string prefix(std::string_view t, std::size_t n) {
  std::string s(t.substr(0, std::min(n, t.size())));
  if (s.size() < n) s.append(n - s.size(), ' ');
  return s;
}

// prefix(value, bound.size()) compared with the bound (<0, 0, >0), in
// place: the value's first characters, then blanks for what it lacks.
int comparePrefix(std::string_view value, std::string_view bound) {
  // Only as many characters as the bound has are compared, so "BLUE-1" equals the bound "BL" and
  // lies within it from either side. An empty bound gives 0 for whatever value.
  const std::string_view head = value.substr(0, bound.size());
  if (const int c = head.compare(bound.substr(0, head.size())); c != 0) return c;
  // A value that ends early counts as padded with blanks: "AB" is less than "ABC" but equal to
  // "AB" followed by a blank.
  for (std::size_t i = head.size(); i < bound.size(); ++i) {
    if (bound[i] != ' ') {
      return static_cast<unsigned char>(' ') < static_cast<unsigned char>(bound[i]) ? -1 : 1;
    }
  }
  return 0;
}

std::string_view leftTrimmed(std::string_view t) {
  const std::size_t first = t.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : t.substr(first);
}

}  // namespace

ItemCriteria::ItemCriteria(const CriteriaInput& input) : c_(input) {
  dFrom_ = FNSOLDKEY(c_.from[5]);
  dThru_ = FNSOLDKEY(c_.thru[5]);
  // The first character of a supplier bound is the supplier type and the rest is the number: "113"
  // means type 1, number 13. With no number typed, the range stays at 1 to 32000.
  kFrom_ = static_cast<int>(valOf(c_.from[9].substr(0, 1)));
  kThru_ = static_cast<int>(valOf(c_.thru[9].substr(0, 1)));
  if (c_.from[9].size() > 1) nFrom_ = valOf(std::string_view(c_.from[9]).substr(1));
  if (c_.thru[9].size() > 1) nThru_ = valOf(std::string_view(c_.thru[9]).substr(1));
  // An empty or zero lower markup bound is opened downwards, so that items with a negative markup
  // are still taken.
  if (valOf(c_.from[8]) == 0) c_.from[8] = "-999999";
  // Trimming comes before the tests for empty bounds below, so that a field of blanks counts as
  // not filled in.
  for (int i = 1; i <= kCriteria; ++i) {
    c_.from[i] = FNLTRIM(c_.from[i]);
    c_.thru[i] = FNLTRIM(c_.thru[i]);
  }
  // Location is one prefix and not a range, so both of its bounds are kept the same.
  c_.thru[4] = c_.from[4];
  // Left empty, the lower quantity bound is -1000, which keeps -1000 on hand and rejects -1001. A
  // typed 0 acts differently, see matches.
  if (c_.from[12].empty()) c_.from[12] = "-1000";
  for (int i = 14; i <= 16; ++i) c_.from[i] = FNUCASE(c_.from[i]);
  // Reading the numbers here spares a conversion for each item, and the set flag keeps an empty
  // bound from being taken as 0.
  for (const int i : {6, 7, 8, 12}) {
    const auto n = static_cast<std::size_t>(i);
    numFrom_[n] = {!c_.from[n].empty(), valOf(c_.from[n])};
    numThru_[n] = {!c_.thru[n].empty(), valOf(c_.thru[n])};
  }
}

double ItemCriteria::itemFrom() const {
  return valOf(c_.from[13]);
}

// An empty upper bound becomes 1e9, so the range stays open instead of ending at 0.
double ItemCriteria::itemThru() const {
  return c_.thru[13].empty() ? 1e9 : valOf(c_.thru[13]);
}

// The value's first len(bound) characters against the bound; an empty
// bound never excludes.
bool ItemCriteria::below(int crit, std::string_view value) const {
  return comparePrefix(value, c_.from[static_cast<std::size_t>(crit)]) < 0;
}

bool ItemCriteria::above(int crit, std::string_view value) const {
  return comparePrefix(value, c_.thru[static_cast<std::size_t>(crit)]) > 0;
}

// An item never sold has an empty date key, which compares as blanks: it fails a set lower bound
// but passes when only an upper one is given.
bool ItemCriteria::soldWithin(std::string_view key) const {
  return comparePrefix(key, dFrom_) >= 0 && comparePrefix(key, dThru_) <= 0;
}

// Later tests override earlier ones, and each counts only when its mask bit is set. A sold item
// with nothing on hand gets '5' under mask 15 but '4' under mask 4. A deleted item with stock gets
// '0' under mask 1.
char ItemCriteria::statusCode(const INVREC& it) const {
  char code = '0';
  const int m = c_.statMask;
  if (it.onHand > 0 && it.status != kStatusDeleted && (m & 1)) code = '1';
  if (it.onHand <= 0 && (m & 4)) code = '4';
  if (it.status == kStatusSold && (m & 2)) code = '5';
  if (it.status == kStatusDeleted && (m & 8)) code = '7';
  return code;
}

// The last test that applies wins, as in statusCode. A vendor item within the limit at zero cost
// is '3' under mask 15 but falls back to '1' under mask 1; a matrix item is '4' whatever its
// number, if that bit is set.
char ItemCriteria::typeCode(long n, const INVREC& it, double cost, long limit) const {
  char code = '0';
  const int m = c_.typeMask;
  if (n <= limit && (m & 1)) code = '1';
  if (n <= limit && cost == 0 && it.supplierType == "1" && (m & 4)) code = '3';
  if (n > limit && cost >= 0 && (m & 2)) code = '2';
  if (it.matrixPointer > 0 && (m & 8)) code = '4';
  return code;
}

// Returns at the first criterion that fails, taking the lower bounds before the upper ones and the
// text searches last. The candidate's item pointer must not be null.
bool ItemCriteria::matches(const Candidate& c, long limit) const {
  const INVREC& it = *c.item;
  // Items numbered past the limit are not asked for the mark.
  if (c.number <= limit && it.inUseMark != "@") return false;
  if (below(1, c.stockKey) || below(2, it.crossReference) || below(3, it.classNumber)) {
    return false;
  }
  // The location without its leading blanks, as 30 characters.
  if (comparePrefix(leftTrimmed(it.location).substr(0, 30), c_.from[4]) != 0) return false;
  const std::string sold = FNSOLDKEY(it.lastSoldDate);
  // An analysis goes by the quantity sold, where anything but 0 counts, instead of the item's own
  // last sold date.
  if (c_.analysis) {
    if (c.quantitySold == 0) return false;
  } else if (comparePrefix(sold, dFrom_) < 0) {
    return false;
  }
  // The item's numbers are read only for the bounds that are set.
  auto bounded = [&](int crit) {
    const auto i = static_cast<std::size_t>(crit);
    return numFrom_[i].set || numThru_[i].set;
  };
  const double price = bounded(7) ? valOf(it.regularPrice) : 0;
  const double markup = bounded(8) ? valOf(it.markup) : 0;
  // An empty bound applies none.
  auto fromAbove = [&](int crit, double v) {
    const Bound& b = numFrom_[static_cast<std::size_t>(crit)];
    return b.set && b.value > v;
  };
  auto thruBelow = [&](int crit, double v) {
    const Bound& b = numThru_[static_cast<std::size_t>(crit)];
    return b.set && b.value < v;
  };
  if (fromAbove(6, c.cost) || fromAbove(7, price) || fromAbove(8, markup)) return false;
  // The supplier is tested only when both bounds name the same type. Bounds "0" and "1" differ and
  // let every supplier through; "113" to "120" takes type 1 with numbers 13 to 20.
  const double supType = kFrom_ == kThru_ ? valOf(it.supplierType) : 0;
  const double supNumber = kFrom_ == kThru_ ? valOf(it.supplierNumber) : 0;
  if (kFrom_ == kThru_ && (kFrom_ > supType || nFrom_ > supNumber)) return false;
  if (statusCode(it) == '0') return false;
  if (typeCode(c.number, it, c.cost, limit) == '0') return false;
  const double qtyFrom = numFrom_[12].value;
  // A lower bound of 0 switches this test off, so even an item with -5000 on hand passes it.
  if (qtyFrom > it.onHand && qtyFrom != 0) return false;
  if (above(1, c.stockKey) || above(2, it.crossReference) || above(3, it.classNumber)) {
    return false;
  }
  if (c_.analysis) {
    if (c.quantitySold == 0) return false;
  } else if (comparePrefix(sold, dThru_) > 0) {
    return false;
  }
  if (thruBelow(6, c.cost) || thruBelow(7, price) || thruBelow(8, markup)) return false;
  if (kFrom_ == kThru_ && (kThru_ < supType || nThru_ < supNumber)) return false;
  if (thruBelow(12, it.onHand)) return false;
  // The wanted text may stand anywhere and in either case: "widget" finds "Blue Widget", because
  // the constructor put the wanted texts in upper case too.
  const std::array<const std::string*, 3> texts = {&it.description, &it.detail1, &it.detail2};
  for (int i = 0; i < 3; ++i) {
    const std::string& want = c_.from[14 + i];
    if (!want.empty() &&
        FNUCASE(*texts[static_cast<std::size_t>(i)]).find(want) == std::string::npos) {
      return false;
    }
  }
  return true;
}

ItemCriteria::Keys ItemCriteria::sortKeys(const Candidate& c, long limit) const {
  Keys k;
  sortKeys(c, limit, k);
  return k;
}

// Appends one part for each chosen criterion, in the order of sortCrit; zero entries are skipped
// and do not end the list.
void ItemCriteria::sortKeys(const Candidate& c, long limit, Keys& k) const {
  const INVREC& it = *c.item;
  k.file.clear();
  k.order.clear();
  std::size_t pos = 0;  // where the part starts in the file key
  auto addText = [&](const std::string& t) {
    if (pos < kKeyWidth) k.order += t.substr(0, std::min(t.size(), kKeyWidth - pos));
    k.file += t;
    pos += t.size();
  };
  auto addNumber = [&](const std::string& shown, double value) {
    // A number that starts within the 50 characters enters the order key whole, since a cut
    // encoding would lose its order. The position advances by the shown text, not by the longer
    // encoding.
    if (pos < kKeyWidth) k.order += orderedNumber(value);
    k.file += shown;
    pos += shown.size();
  };
  for (int s = 1; s <= kCriteria; ++s) {
    const int crit = c_.sortCrit[static_cast<std::size_t>(s)];
    if (crit == 0) continue;
    switch (crit) {
      case 1: {
        std::string key = prefix(c.stockKey, 14);
        // A key that starts with a blank is a right-aligned number. Its last 7 characters move to
        // the front, so 5 becomes six blanks, the 5 and seven blanks.
        if (key[0] == ' ') key = key.substr(7) + std::string(7, ' ');
        addText(key);
        break;
      }
      case 2:
        addText(prefix(it.crossReference, 8));
        break;
      case 3:
        addText(prefix(it.classNumber, 3));
        break;
      case 4:
        addText(prefix(FNLTRIM(it.location), 30));
        break;
      case 5:
        addText(FNSOLDKEY(it.lastSoldDate));
        break;
      case 6: {
        const double v = hundredths(c.cost);
        addNumber(rightAligned(strOf(v), 8), v);
        break;
      }
      case 7: {
        const double v = hundredths(valOf(it.regularPrice));
        addNumber(rightAligned(strOf(v), 8), v);
        break;
      }
      case 8: {
        // The added 10000 keeps the shown number from going negative for markups down to -100
        // percent, which gives 0; a markup of 100 gives 20000.
        const double v = hundredths(valOf(it.markup)) + 10000;
        addNumber(rightAligned(strOf(v), 8), v);
        break;
      }
      case 9: {
        addText(prefix(it.supplierType, 1) +
                lastFive(basic::recordNumberOf(valOf(it.supplierNumber))));
        break;
      }
      case 10:
        addText(std::string(1, statusCode(it)));
        break;
      case 11:
        addText(std::string(1, typeCode(c.number, it, c.cost, limit)));
        break;
      case 12: {
        const double v = hundredths(it.onHand);
        // The file key has room for five characters only: 1000 on hand gives 101000, shown as
        // "01000". The order key therefore gets the full value. The padding to 8 ensures there are
        // five characters to take.
        const std::string shown = rightAligned(strOf(v + 1000), 8);
        addNumber(shown.substr(shown.size() - 5), v);
        break;
      }
      case 13:
        addNumber(rightAligned(strOf(static_cast<double>(c.number)), 5),
                  static_cast<double>(c.number));
        break;
      case 14:
        addText(prefix(it.description, 30));
        break;
      case 15:
        addText(prefix(it.detail1, 30));
        break;
      default:
        addText(prefix(it.detail2, 30));
        break;
    }
    // This leaves the loop over the criteria, not just the switch: whatever is chosen after the
    // stock key or the item number is dropped.
    if (crit == 1 || crit == 13) break;
  }
  k.file.resize(kKeyWidth, ' ');
}

}  // namespace korvu
