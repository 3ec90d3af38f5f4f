/*
 * Cuts numbers and dates down to the short fixed forms the reports print; a date under 10
 * characters comes back unchanged.
 */
#include "inventory-reports/report_texts.h"

namespace korvu {

std::string lastFive(long n) {
  std::string t = std::to_string(100000 + n);
  if (t.size() < 5) t.insert(0, 5 - t.size(), ' ');
  return t.substr(t.size() - 5);
}

std::string shortSlashDate(std::string_view d) {
  if (d.size() < 10) return std::string(d);
  return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(3, 2)) + "/" +
         std::string(d.substr(8, 2));
}

}  // namespace korvu
