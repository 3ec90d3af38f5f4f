/*
 * Builds stock keys of exactly 14 characters; a default key keeps the last 14 characters if its
 * number text is longer, otherwise blanks go in front.
 */
#include "records/stock_key.h"

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

std::string defaultStockKey(long itemNumber) {
  std::string digits = basic::strDouble(static_cast<double>(itemNumber));
  if (digits.size() >= kStockKeyLength) return digits.substr(digits.size() - kStockKeyLength);
  return std::string(kStockKeyLength - digits.size(), ' ') + digits;
}

std::string stockKeyText(std::string_view key) {
  return fitField(key, kStockKeyLength);
}

}  // namespace korvu
