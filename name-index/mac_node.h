// MACNODE: one 1024-byte node of the account name index "KORVUMAC.DTA";
// node n is record n.
//
//   OFFSET SIZE TYPE    DESCRIPTION
//        0    2 int16le bytes used: the bytes of entries in the entry area
//        2    1 byte    level: 0 a leaf, each level above one more
//        3 1021 bytes   entry area: the entries one after another, a zero
//                       byte that ends the list, zero bytes to the end
//
// An entry (L = key length + 5, the entry L + 5 bytes):
//
//   POSITION SIZE  TYPE     DESCRIPTION
//          0    1  byte     L
//          1    4  uint32be child pointer: the node covering this entry up to
//                           the next one (0 in a leaf)
//          5    1  byte     key type
//          6  L-5  bytes    key, blank runs packed (PACKBLANKS)
//        L+1    4  uint32be record pointer: the account's record number
//
// Entries of a node ascend by their L bytes from the key type on (unsigned,
// a prefix the smaller). Node 1 is the root; its first entry is the dummy
// (type 0, one-byte key 0) whose child is the leftmost subtree and whose
// record pointer (record offsets 10 to 13) is the head of the free-node
// chain. A free node holds the next free node in its first four entry bytes
// and fewer than 5 bytes used.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

inline constexpr const char* kNameIndexFile = "KORVUMAC.DTA";

struct MACNODE {
  static constexpr std::size_t kLength = 1024;
  static constexpr std::size_t kAreaOffset = 3;
  static constexpr std::size_t kAreaLength = 1021;
  // Bytes used plus an entry's size must stay below this for it to fit.
  static constexpr std::size_t kRoom = 1021;

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer reads as zero-padded.
  static MACNODE decode(std::span<const std::uint8_t> bytes);
  std::span<const std::uint8_t> encode() const { return raw; }

  std::size_t bytesUsed() const { return raw[0] | (raw[1] << 8); }
  int level() const { return raw[2]; }
  void setLevel(int level) { raw[2] = static_cast<std::uint8_t>(level); }

  // The entries' bytes (bytes used of the entry area).
  std::string entries() const;
  // Replaces the entries (zero bytes behind them) and bytes used.
  void setEntries(std::string_view entries);
  // The free-chain link of a free node (its first four entry bytes).
  std::uint32_t freeLink() const;
  // A free node: the link, everything else zero.
  static MACNODE freeNode(std::uint32_t next);

  // The offsets of the entries within entries(), checking that they fill
  // bytes used exactly and that a zero byte ends them; empty with `ok`
  // false when they do not.
  std::vector<std::size_t> entryOffsets(bool& ok) const;
};

// One entry's fields, read from its bytes.
struct MacEntry {
  std::uint32_t child = 0;
  std::uint8_t keyType = 0;
  std::string packedKey;
  std::uint32_t record = 0;
};
MacEntry readEntry(std::string_view entry);
// The entry starting at `offset` of an entry list.
std::string_view entryAt(std::string_view list, std::size_t offset);
// The entry with its child pointer replaced.
std::string withChild(std::string_view entry, std::uint32_t child);

// The two nodes of a new file: node 1 (level 1, bytes used 11, the dummy
// entry with child 2) and node 2 (level 0, bytes used 22, the low and the
// high sentinel).
MACNODE emptyRoot();
MACNODE emptyLeaf();

}  // namespace korvu
