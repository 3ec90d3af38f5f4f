// IDXNODE: one 2048-byte node of the stock-key tree "KORVUIDX.DTA".
//
//   OFFSET          SIZE TYPE DESCRIPTION
//        0             5 text entry count, "    0" when made, never maintained
//        5             1 text level: "1" root, "2", "3" leaf
//        6             2 text key length "14"
//        8             4 text blank
//       12            36 text blank
//   48 + 20 (i - 1)   14 text key of entry i (i = 1..100), left-justified
//   62 + 20 (i - 1)    6 text pointer of entry i: a record number as text (in
//                            a leaf the item number, above it the child
//                            node's record); blank or "0" = empty entry
//
// Entries stand in ascending key order (plain byte comparison) packed from
// entry 1; a node is full when entry 100 is used. Pointers are written
// right-justified (STR$, with its leading blank); the new-index shape has
// left-justified ones. Entries are moved as whole 20-byte slices, so an
// entry keeps its bytes when it shifts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace korvu {

struct IDXNODE {
  static constexpr std::size_t kLength = 2048;
  static constexpr int kEntries = 100;
  static constexpr int kHalf = 50;
  static constexpr std::size_t kHeaderLength = 48;
  static constexpr std::size_t kEntryLength = 20;
  static constexpr std::size_t kKeyLength = 14;
  static constexpr std::size_t kPointerLength = 6;

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer reads as NUL-padded.
  static IDXNODE decode(std::span<const std::uint8_t> bytes);
  std::span<const std::uint8_t> encode() const { return raw; }

  // A node of the new-index shape: the header for `level`, every key blank,
  // entry 1's pointer `firstPointer` left-justified, the rest blank.
  static IDXNODE fresh(char level, std::string_view firstPointer);

  char level() const { return static_cast<char>(raw[5]); }

  // Entry i, 1..100. key() gives the stored bytes (for comparing),
  // keyText() the text with NULs read as blanks.
  std::string_view key(int i) const;
  std::string keyText(int i) const;
  long pointer(int i) const;
  bool used(int i) const { return pointer(i) != 0; }
  // The number of entries (packed from entry 1).
  int count() const;
  bool full() const { return used(kEntries); }

  // The search step of one level: the last entry i of 2..100 before the
  // first whose key is greater than `key` or whose pointer is empty, and 1
  // when entry 2 already stops the scan (entry 1's key is never compared).
  // With `compareFirst` (leaves), 0 when the node is empty or `key` sorts
  // below entry 1's key.
  int position(std::string_view key, bool compareFirst) const;

  // Writes entry i: the 14-byte key and the pointer right-justified.
  void setEntry(int i, std::string_view key, long pointer);
  void setKey(int i, std::string_view key);
  // Shifts entries j..99 up one place (entry 100 is dropped) and writes
  // entry j.
  void insertAt(int j, std::string_view key, long pointer);
  // Shifts entries j+1..100 down one place; entry 100 becomes blank.
  void removeAt(int j);
  // The upper half moves out: returns a node with this node's header and
  // entries 51..100 as its entries 1..50, and blanks them here.
  IDXNODE splitUpper();

 private:
  std::size_t entryOffset(int i) const;
};

}  // namespace korvu
