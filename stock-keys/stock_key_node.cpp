/*
 * Reads and edits one index node directly in its raw bytes, with entryOffset turning an entry
 * number into a place in the buffer. An entry's pointer text alone decides whether it is in use;
 * count() searches on that, and position() searches the keys within that count. insertAt and
 * setEntry do not check key order, so the entry number passed in must already keep it.
 */
#include "stock-keys/stock_key_node.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/basic_numbers.h"

namespace korvu {

namespace {

constexpr std::string_view kFreshHeader = "    0 14";  // count, level placeholder, "14"

bool blankByte(std::uint8_t b) {
  return b == ' ' || b == 0;
}

}  // namespace

IDXNODE IDXNODE::decode(std::span<const std::uint8_t> bytes) {
  IDXNODE n;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), n.raw.begin());
  return n;
}

IDXNODE IDXNODE::fresh(char level, std::string_view firstPointer) {
  IDXNODE n;
  n.raw.fill(' ');
  std::copy(kFreshHeader.begin(), kFreshHeader.end(), n.raw.begin());
  n.raw[5] = static_cast<std::uint8_t>(level);
  const std::size_t at = n.entryOffset(1) + kKeyLength;
  // The pointer text goes in as given, left-justified, where setEntry would right-justify it. "0"
  // leaves entry 1 empty; "3" makes it used with a blank key.
  std::copy_n(firstPointer.begin(), std::min(firstPointer.size(), kPointerLength),
              n.raw.begin() + static_cast<std::ptrdiff_t>(at));
  return n;
}

std::size_t IDXNODE::entryOffset(int i) const {
  // Stops the 0 that position() can return from being used as an entry number and reaching into
  // the header.
  if (i < 1 || i > kEntries) throw std::out_of_range("index node entry " + std::to_string(i));
  return kHeaderLength + kEntryLength * static_cast<std::size_t>(i - 1);
}

std::string_view IDXNODE::key(int i) const {
  return {reinterpret_cast<const char*>(raw.data() + entryOffset(i)), kKeyLength};
}

std::string IDXNODE::keyText(int i) const {
  std::string s(key(i));
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

long IDXNODE::pointer(int i) const {
  const std::uint8_t* p = raw.data() + entryOffset(i) + kKeyLength;
  // The usual forms first: blanks, digits, blanks.
  std::size_t k = 0;
  while (k < kPointerLength && blankByte(p[k])) ++k;
  long value = 0;
  while (k < kPointerLength && p[k] >= '0' && p[k] <= '9') {
    value = value * 10 + (p[k] - '0');
    ++k;
  }
  while (k < kPointerLength && blankByte(p[k])) ++k;
  // "  1234" gets here with all six bytes consumed and gives 1234; "  -3  " stops at the minus
  // sign and goes on to VAL.
  if (k == kPointerLength) return value;
  // Anything else reads as VAL reads it.
  std::string text(reinterpret_cast<const char*>(p), kPointerLength);
  std::replace(text.begin(), text.end(), '\0', ' ');
  return basic::recordNumberOf(basic::val(text));
}

// Both searches halve the entries: they stand packed and ordered, so the
// answers are those of a scan from entry 2 that stops at the first empty
// entry or greater key.
int IDXNODE::count() const {
  int lo = 0;
  int hi = kEntries;
  while (lo < hi) {
    // Rounding up makes the range shrink when lo is 0 and hi is 1, and keeps entry 0 from being
    // probed.
    const int mid = (lo + hi + 1) / 2;
    if (used(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// k must hold at least 14 bytes, blank-padded if shorter, because memcmp reads that many whatever
// its size.
int IDXNODE::position(std::string_view k, bool compareFirst) const {
  const int n = count();
  if (compareFirst && (n == 0 || std::memcmp(key(1).data(), k.data(), kKeyLength) > 0)) return 0;
  int lo = 2;  // the first entry of 2..n above the key, or n + 1
  int hi = n + 1;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (std::memcmp(key(mid).data(), k.data(), kKeyLength) > 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  // For K1003 among K1001 to K1005, lo and hi go 2,6 then 2,4 then 4,4, which gives 3. With no
  // entries the loop is skipped and the result is 1.
  return std::max(lo - 1, 1);
}

void IDXNODE::setKey(int i, std::string_view k) {
  std::uint8_t* p = raw.data() + entryOffset(i);
  std::fill_n(p, kKeyLength, ' ');
  std::copy_n(k.begin(), std::min(k.size(), kKeyLength), p);
}

void IDXNODE::setEntry(int i, std::string_view k, long ptr) {
  setKey(i, k);
  std::string text = basic::strDouble(static_cast<double>(ptr));
  // 123456 comes as seven characters and fits once its leading blank goes; 1234567 is still too
  // long and throws.
  if (text.size() > kPointerLength && text.front() == ' ') text.erase(0, 1);
  if (text.size() > kPointerLength) {
    throw std::out_of_range("record number " + std::to_string(ptr) +
                            " does not fit an index entry");
  }
  std::uint8_t* p = raw.data() + entryOffset(i) + kKeyLength;
  std::fill_n(p, kPointerLength, ' ');
  std::copy(text.begin(), text.end(), p + (kPointerLength - text.size()));
}

void IDXNODE::insertAt(int j, std::string_view k, long ptr) {
  const std::size_t at = entryOffset(j);
  const std::size_t end = entryOffset(kEntries);  // entry 100 is dropped
  // The ranges overlap, hence memmove. For j = 2 it moves 1960 bytes, entries 2..99; for j = 100
  // it moves none.
  std::memmove(raw.data() + at + kEntryLength, raw.data() + at, end - at);
  setEntry(j, k, ptr);
}

void IDXNODE::removeAt(int j) {
  const std::size_t at = entryOffset(j);
  const std::size_t last = entryOffset(kEntries);
  std::memmove(raw.data() + at, raw.data() + at + kEntryLength, last - at);
  std::fill_n(raw.data() + last, kEntryLength, ' ');
}

IDXNODE IDXNODE::splitUpper() {
  IDXNODE upper;
  upper.raw.fill(' ');
  std::copy_n(raw.begin(), kHeaderLength, upper.raw.begin());
  const std::size_t from = entryOffset(kHalf + 1);
  const std::size_t size = kEntryLength * kHalf;
  // Bytes 1048..2047 land at 48, so entry 51 becomes entry 1.
  std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(from), size,
              upper.raw.begin() + static_cast<std::ptrdiff_t>(kHeaderLength));
  std::fill_n(raw.begin() + static_cast<std::ptrdiff_t>(from), size, ' ');
  return upper;
}

}  // namespace korvu
