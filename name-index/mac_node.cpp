/*
 * Turns index nodes and their entries into bytes and back. A node's raw array is the whole record,
 * and the methods read or patch it in place. The entries themselves are built by FNMACENTRY, whose
 * layout readEntry and withChild must match. entryOffsets checks a node's list and yields the
 * offsets that entryAt needs to cut out single entries for readEntry.
 */
#include "name-index/mac_node.h"

#include <algorithm>

#include "name-index/packed_list.h"

namespace korvu {

MACNODE MACNODE::decode(std::span<const std::uint8_t> bytes) {
  MACNODE node;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), node.raw.begin());
  return node;
}

std::string MACNODE::entries() const {
  const std::size_t used = std::min(bytesUsed(), kAreaLength);
  return std::string(reinterpret_cast<const char*>(raw.data() + kAreaOffset), used);
}

void MACNODE::setEntries(std::string_view entries) {
  // Clearing the area first leaves the zero byte that ends the list and no remains of longer old
  // entries. The level byte lies before the area and stays.
  std::fill(raw.begin() + kAreaOffset, raw.end(), std::uint8_t{0});
  const std::size_t n = std::min(entries.size(), kAreaLength);
  std::copy_n(reinterpret_cast<const std::uint8_t*>(entries.data()), n, raw.begin() + kAreaOffset);
  // Low byte first: 1021 bytes used are stored as 0xFD, 0x03.
  raw[0] = static_cast<std::uint8_t>(n & 0xFF);
  raw[1] = static_cast<std::uint8_t>(n >> 8);
}

std::uint32_t MACNODE::freeLink() const {
  const std::uint8_t* p = raw.data() + kAreaOffset;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

MACNODE MACNODE::freeNode(std::uint32_t next) {
  MACNODE node;
  const std::string link = FNPTR(next);
  std::copy(link.begin(), link.end(), node.raw.begin() + kAreaOffset);
  return node;
}

std::vector<std::size_t> MACNODE::entryOffsets(bool& ok) const {
  std::vector<std::size_t> offsets;
  const std::size_t used = bytesUsed();
  // Strictly less, so that the ending zero byte at area[used] still lies inside the area.
  ok = used < kAreaLength;
  if (!ok) return offsets;
  const std::uint8_t* area = raw.data() + kAreaOffset;
  std::size_t at = 0;
  while (at < used) {
    const std::size_t length = area[at];
    // A length below 5 could not hold the key type and record pointer; the second test catches an
    // entry running past bytes used.
    if (length < 5 || at + length + 5 > used) {
      ok = false;
      offsets.clear();
      return offsets;
    }
    offsets.push_back(at);
    at += length + 5;
  }
  ok = area[used] == 0;
  if (!ok) offsets.clear();
  return offsets;
}

MacEntry readEntry(std::string_view entry) {
  MacEntry e;
  const std::size_t length = static_cast<std::uint8_t>(entry[0]);
  // FNPTRVAL reads the last four bytes it is given: here bytes 1 to 4, and for the whole entry
  // below, the record pointer.
  e.child = FNPTRVAL(entry.substr(0, 5));
  e.keyType = static_cast<std::uint8_t>(entry[5]);
  e.packedKey = std::string(entry.substr(6, length - 5));
  e.record = FNPTRVAL(entry.substr(0, length + 5));
  return e;
}

std::string_view entryAt(std::string_view list, std::size_t offset) {
  const std::size_t length = static_cast<std::uint8_t>(list[offset]);
  return list.substr(offset, length + 5);
}

std::string withChild(std::string_view entry, std::uint32_t child) {
  std::string out(entry);
  const std::string p = FNPTR(child);
  std::copy(p.begin(), p.end(), out.begin() + 1);
  return out;
}

MACNODE emptyRoot() {
  MACNODE root;
  root.setLevel(1);
  // A one-byte key gives L = 6 and an entry of 11 bytes.
  root.setEntries(FNMACENTRY(std::string(1, '\0'), 2, 0, 0));
  return root;
}

MACNODE emptyLeaf() {
  MACNODE leaf;
  leaf.setLevel(0);
  leaf.setEntries(FNMACENTRY(std::string(1, '\0'), 0, 0, 0) +
                  FNMACENTRY(std::string(1, '\xFF'), 0, 255, 0));
  return leaf;
}

}  // namespace korvu
