// What the name index's tests share: a reader of KORVUMAC.DTA written from
// the file's layout alone (it shares no code with the index: it walks the
// tree from node 1 and the free chain, and reports every entry in leaf
// order and the first rule of the layout it finds broken), and system calls
// that skip the flushes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "platform/sys_calls.h"

namespace korvu::testing {

// Every change is flushed to the disk; the tests that do not cut the power
// skip the wait.
class NoFlush : public SysCalls {
 public:
  int fsync(int) override { return 0; }
};

// Blank runs packed as the index stores keys: n blanks (2 to 32) as the byte
// 33 - n, longer runs as bytes 1 for each 32.
inline std::string packedKey(const std::string& key) {
  std::string out;
  std::size_t i = 0;
  while (i < key.size()) {
    if (key[i] != ' ') {
      out += key[i++];
      continue;
    }
    std::size_t run = 0;
    while (i < key.size() && key[i] == ' ') ++run, ++i;
    while (run > 32) out += '\x01', run -= 32;
    out += run == 1 ? ' ' : static_cast<char>(33 - run);
  }
  return out;
}

// The compared bytes of an entry: type, packed key, record (4 bytes, most
// significant first).
inline std::string entryKey(int type, const std::string& key, std::uint32_t record) {
  std::string out(1, static_cast<char>(type));
  out += packedKey(key);
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(record >> shift);
  return out;
}

struct IndexFileCheck {
  std::vector<std::string> entries;  // compared bytes, in leaf order, sentinels included
  std::string problem;               // empty when the file is sound
  int rootLevel = -1;
  long nodes = 0;
  long freeNodes = 0;
};

inline IndexFileCheck checkIndexFile(const std::filesystem::path& path) {
  IndexFileCheck out;
  const std::string file = fileBytes(path);
  if (file.size() % 1024 != 0) out.problem = "length not a multiple of 1024";
  out.nodes = static_cast<long>(file.size() / 1024);
  auto u8 = [&](long node, std::size_t at) {
    return static_cast<std::uint8_t>(file[static_cast<std::size_t>(node - 1) * 1024 + at]);
  };
  auto be32 = [&](long node, std::size_t at) {
    return (std::uint32_t{u8(node, at)} << 24) | (std::uint32_t{u8(node, at + 1)} << 16) |
           (std::uint32_t{u8(node, at + 2)} << 8) | std::uint32_t{u8(node, at + 3)};
  };
  std::set<long> seen;
  auto fail = [&](const std::string& why) {
    if (out.problem.empty()) out.problem = why;
  };
  struct Entry {
    std::uint32_t child;
    std::string key;
  };
  auto entriesOf = [&](long node) {
    std::vector<Entry> list;
    const std::size_t used = u8(node, 0) | (u8(node, 1) << 8);
    if (used > 1020) {
      fail("node " + std::to_string(node) + " bytes used " + std::to_string(used));
      return list;
    }
    std::size_t at = 0;
    while (at < used) {
      const std::size_t length = u8(node, 3 + at);
      if (length < 5 || at + length + 5 > used) {
        fail("node " + std::to_string(node) + " entry at " + std::to_string(at) + " overruns");
        return list;
      }
      list.push_back({be32(node, 3 + at + 1), file.substr((node - 1) * 1024 + 3 + at + 5, length)});
      at += length + 5;
    }
    for (std::size_t z = 3 + used; z < 1024; ++z) {
      if (u8(node, z) != 0) {
        fail("node " + std::to_string(node) + " has bytes after its entries");
        break;
      }
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (!(list[i - 1].key < list[i].key)) {
        fail("node " + std::to_string(node) + " entries out of order at " + std::to_string(i));
      }
    }
    return list;
  };
  // Walks node `node` at `level`; every entry must lie in [low, high) (the
  // bounds that the parents' separators give; empty high: none).
  auto walk = [&](auto& self, long node, int level, const std::string& low,
                  const std::string& high) -> void {
    if (!out.problem.empty()) return;
    if (node < 1 || node > out.nodes || !seen.insert(node).second) {
      fail("pointer to node " + std::to_string(node) + " (missing or reached twice)");
      return;
    }
    if (u8(node, 2) != level) {
      fail("node " + std::to_string(node) + " level " + std::to_string(u8(node, 2)) +
           ", expected " + std::to_string(level));
      return;
    }
    const std::vector<Entry> list = entriesOf(node);
    if (list.empty()) fail("node " + std::to_string(node) + " on the tree is empty");
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The first entry's key above the leaves is never compared.
      const bool compared = level == 0 || i > 0;
      if (compared && (list[i].key < low || (!high.empty() && !(list[i].key < high)))) {
        fail("node " + std::to_string(node) + " entry " + std::to_string(i) +
             " outside its parent's range");
      }
      if (level == 0) {
        if (list[i].child != 0) fail("leaf " + std::to_string(node) + " has a child pointer");
        out.entries.push_back(list[i].key);
      } else {
        const std::string childLow = i == 0 ? low : list[i].key;
        const std::string childHigh = i + 1 < list.size() ? list[i + 1].key : high;
        self(self, static_cast<long>(list[i].child), level - 1, childLow, childHigh);
      }
    }
  };
  if (out.nodes < 2) {
    fail("fewer than two nodes");
    return out;
  }
  out.rootLevel = u8(1, 2);
  const std::vector<Entry> root = entriesOf(1);
  if (root.empty() || root[0].key.size() != 6 || root[0].key[0] != 0 || root[0].key[1] != 0) {
    fail("node 1 does not begin with the dummy entry");
    return out;
  }
  walk(walk, 1, out.rootLevel, std::string(), std::string());
  if (!out.problem.empty()) return out;
  if (out.entries.front() != std::string("\0\0\0\0\0\0", 6)) fail("no low sentinel first");
  if (out.entries.back() != std::string("\xFF\xFF\0\0\0\0", 6)) fail("no high sentinel last");
  if (u8(2, 2) != 0) fail("node 2 is not a leaf");
  // The free chain: from the dummy's record pointer (record offsets 10-13).
  for (std::uint32_t n = be32(1, 10); n != 0; n = be32(n, 3)) {
    if (n < 2 || n > static_cast<std::uint32_t>(out.nodes) || !seen.insert(n).second) {
      fail("free chain reaches node " + std::to_string(n));
      return out;
    }
    if ((u8(n, 0) | (u8(n, 1) << 8)) >= 5) fail("free node " + std::to_string(n) + " in use");
    ++out.freeNodes;
  }
  if (static_cast<long>(seen.size()) != out.nodes) {
    fail(std::to_string(out.nodes - static_cast<long>(seen.size())) +
         " nodes neither on the tree nor free");
  }
  return out;
}

}  // namespace korvu::testing
