/*
 * Classifies what is typed as an item entry and resolves it to an item number with its stock key.
 * The lookup seeks the entry in the key index, as typed and then right-justified, and only after
 * both miss reads it as a record number in the key file. The predicates work on the text alone and
 * touch neither.
 */
#include "inventory/item_selection.h"

#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/stock_key.h"
#include "stock-keys/stock_key_index.h"

namespace korvu {

namespace {

bool blankFrom(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] != ' ') return false;
  }
  return true;
}

}  // namespace

bool isZeroItemEntry(std::string_view entry) {
  std::size_t zeros = 0;
  while (zeros < entry.size() && entry[zeros] == '0') ++zeros;
  // Six zeros fail: "000  " passes, "000000" does not.
  return zeros >= 1 && zeros <= 5 && blankFrom(entry, zeros);
}

bool isReservedItemEntry(std::string_view entry) {
  return entry.substr(0, 5) == "99999" && blankFrom(entry, 5);
}

std::string rightJustified(std::string_view text) {
  std::string t(text);
  std::size_t blanks = 0;
  while (blanks < t.size() && t[t.size() - 1 - blanks] == ' ') ++blanks;
  if (blanks == t.size()) return t;
  return std::string(blanks, ' ') + t.substr(0, t.size() - blanks);
}

std::optional<long> plainItemNumber(std::string_view entry) {
  if (!basic::holdsOnlyNumber(entry)) return std::nullopt;
  const double v = basic::val(entry);
  // The upper bound keeps the cast within a 32-bit long.
  if (v < 1 || v != basic::intFloor(v) || v > 1e9) return std::nullopt;
  return static_cast<long>(v);
}

bool isZeroItemNumber(std::string_view entry) {
  const std::string typed = stockKeyText(entry);
  return basic::holdsOnlyNumber(typed) && basic::val(typed) == 0;
}

bool isReservedStockKey(std::string_view key) {
  const std::string k = stockKeyText(key);
  // The sixth column must be blank, so "12345" is reserved and "123456" is not.
  return basic::holdsOnlyNumber(k) && basic::val(k) > 0 && k[5] == ' ';
}

std::string storedStockKey(const RecordFile& keyFile, long n) {
  const Bytes bytes = keyFile.read(n);
  std::string key(kStockKeyLength, ' ');
  for (std::size_t i = 0; i < kStockKeyLength && i < bytes.size(); ++i) {
    // Zero bytes and a short record's missing tail stay blank, so the key has its full length.
    if (bytes[i] != 0) key[i] = static_cast<char>(bytes[i]);
  }
  return key;
}

std::optional<FoundItem> lookUpItem(StockKeyIndex& index, const RecordFile& keyFile,
                                    std::string_view entry) {
  const std::string typed = stockKeyText(entry);
  // Keys go before numbers: an item keyed "12" wins over record 12.
  for (const std::string& key : {typed, rightJustified(typed)}) {
    index.SKXSEEK(key);
    if (index.found()) return FoundItem{index.item(), index.key()};
  }
  // The count check keeps the read within the key file.
  if (const auto n = plainItemNumber(typed); n && *n <= keyFile.count()) {
    return FoundItem{*n, storedStockKey(keyFile, *n)};
  }
  return std::nullopt;
}

}  // namespace korvu
