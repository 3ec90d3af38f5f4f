/*
 * Builds, compares and places the entries of the name index. Keys have their blank runs packed,
 * FNMACENTRY wraps a packed key with its length, pointers and type, and LISTFIND and LISTINSERT
 * work on strings of such entries, with positions counted from 1. LISTFIND relies on the entries
 * ascending in the order compareEntries gives.
 */
#include "name-index/packed_list.h"

#include <algorithm>

#include "platform/run_error.h"

namespace korvu {

namespace {

constexpr int kLongestRun = 32;
constexpr std::size_t kWorkArea = 128;
constexpr std::size_t kLongestPackedKey = 250;

std::uint8_t byteAt(std::string_view s, std::size_t i) {
  return static_cast<std::uint8_t>(s[i]);
}

void writeRun(std::string& out, int run) {
  // The loop stops at 32 or less, so a remainder of 1 to 32 is always left for the code below: 70
  // blanks become two bytes 1 and, for the last 6, byte 27.
  for (; run > kLongestRun; run -= kLongestRun) out += '\x01';
  if (run == 1) {
    out += ' ';
  } else if (run > 1) {
    out += static_cast<char>(33 - run);
  }
}

}  // namespace

std::string PACKBLANKS(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  int run = 0;
  for (const char c : text) {
    if (c == ' ') {
      ++run;
      continue;
    }
    writeRun(out, run);
    run = 0;
    out += c;
  }
  // Blanks at the end of the text have no character after them to trigger the write in the loop.
  writeRun(out, run);
  return out;
}

std::string UNPACKBLANKS(std::string_view packed) {
  std::string out;
  out.reserve(packed.size());
  for (const char c : packed) {
    const std::uint8_t b = static_cast<std::uint8_t>(c);
    if (b >= 1 && b <= 31) {
      out.append(static_cast<std::size_t>(33 - b), ' ');
    } else {
      out += c;
    }
  }
  return out;
}

std::string FNPACK(std::string_view text) {
  return text.empty() ? std::string() : PACKBLANKS(text);
}

std::string FNUNPACK(std::string_view packed) {
  std::string out = UNPACKBLANKS(packed);
  if (out.size() > kWorkArea) out.resize(kWorkArea);
  return out;
}

std::string FNPTR(std::uint32_t x) {
  return {static_cast<char>(x >> 24), static_cast<char>(x >> 16), static_cast<char>(x >> 8),
          static_cast<char>(x)};
}

std::uint32_t FNPTRVAL(std::string_view text) {
  if (text.size() < 4) return 0;
  // Taking the last four bytes lets a caller pass a whole entry to get its record pointer.
  const std::size_t n = text.size() - 4;
  return (std::uint32_t{byteAt(text, n)} << 24) | (std::uint32_t{byteAt(text, n + 1)} << 16) |
         (std::uint32_t{byteAt(text, n + 2)} << 8) | std::uint32_t{byteAt(text, n + 3)};
}

std::string FNMACENTRY(std::string_view key, std::uint32_t child, std::uint8_t keyType,
                       std::uint32_t record) {
  const std::string packed = FNPACK(key);
  // 250 key bytes plus 5 make 255, the most the entry's length byte can hold.
  if (packed.size() > kLongestPackedKey) {
    throw RunError(rterr::kFieldOverflow, "an index key of " + std::to_string(packed.size()) +
                                              " packed bytes (at most " +
                                              std::to_string(kLongestPackedKey) + ")");
  }
  std::string entry(1, static_cast<char>(packed.size() + 5));
  entry += FNPTR(child);
  entry += static_cast<char>(keyType);
  entry += packed;
  entry += FNPTR(record);
  return entry;
}

int compareEntries(std::string_view a, std::string_view b) {
  // Each side's L bytes start after its length byte and child pointer.
  const std::string_view ca = a.substr(5, byteAt(a, 0));
  const std::string_view cb = b.substr(5, byteAt(b, 0));
  // Characters compare as unsigned bytes, so key type 255 sorts last. The child pointers take no
  // part, so entries that differ only there are equal.
  return ca.compare(cb);
}

// Finds the last entry not above `search`, or gives back `start` if there is none. In the 22-byte
// list of an empty leaf, a search entry of type 2 passes the low sentinel at 1, stops at the high
// one at 12, and yields position 1, not found.
ListPosition LISTFIND(std::string_view search, std::string_view list, std::size_t start) {
  ListPosition result{start, false};
  std::size_t at = start;  // bytes from 1
  while (at >= 1 && at <= list.size()) {
    const std::size_t length = byteAt(list, at - 1);
    // A zero length byte marks the end of the entries in a padded list.
    if (length == 0 || at - 1 + length + 5 > list.size()) break;
    const int order = compareEntries(search, list.substr(at - 1, length + 5));
    if (order < 0) break;
    result.position = at;
    if (order == 0) {
      result.found = true;
      break;
    }
    at += length + 5;
  }
  return result;
}

// The list keeps its length: later bytes move right and as many fall off the end. Inserting 11
// bytes into a list of 30 drops its last 11, so the caller must have that much padding there. A
// position past the end changes nothing.
void LISTINSERT(std::string_view entry, std::string& list, std::size_t position) {
  if (position < 1 || position > list.size()) return;
  const std::size_t at = position - 1;
  const std::size_t moved = std::min(entry.size(), list.size() - at);
  list.insert(at, entry.substr(0, moved));
  list.resize(list.size() - moved);
}

}  // namespace korvu
