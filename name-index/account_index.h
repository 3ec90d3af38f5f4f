// ACCTINDX: the account name index "KORVUMAC.DTA", a B-tree of 1024-byte
// MACNODEs (mac_node.h) in which every account kind is found by name. An
// entry carries a key type (2 customer name, 3 vendor, 4 consignor, 5
// employee, 6 any account: the name and one kind letter, 13 orders, 14
// quotes, 17 tables; 0 and 255 the sentinels), the key and the account's
// record number.
//
// Invariants the operations keep (each holds between operations):
//
//   1. Node 1 is the root (level 1 or more). Its first entry is the dummy
//      (type 0, key 0) whose child is the leftmost subtree and whose record
//      pointer is the head of the free-node chain. Node 2 is the leftmost
//      leaf: it holds the low sentinel (type 0, key 0, record 0) first; the
//      rightmost leaf holds the high sentinel (type 255, key 255) last.
//   2. Entries of a node ascend by type, packed key and record pointer.
//      Entry i of a node above the leaves covers the entries from its own
//      up to entry i + 1's; the first entry's child takes everything below
//      entry 2's, so the first entry's key is never compared.
//   3. No node on the tree is empty; a node that empties is unlinked from
//      its parent and put on the free chain (never the root, never the
//      leftmost leaf). Free nodes hold the next free node in their first
//      four entry bytes and bytes used 0.
//   4. An index holding no account (only the two sentinels) is the shape
//      of a new file: nodes 1 and 2 as open() makes them, nothing more.
//   5. An entry is there at most once: inserting an entry that is there
//      (the same type, key and record) changes nothing.
//   6. Every pointer followed (child or free link) is checked against the
//      node count, and each child's level is its parent's less one, so every
//      walk ends within the file: a damaged file gives RunError 63 naming
//      KORVUMAC.DTA, never a hang or a crash.
//
// Changes land whole. All the node writes of one insert or delete (its
// splits, the new root, the free chain) go through one AtomicChange, whose
// rollback journal "KORVUMAC.RBK" beside the index holds what the nodes
// held before until the last write is made. Whoever takes the lock next
// (any operation, any station) rolls an interrupted change back before
// anything else, so a kill, a full disk or an I/O error at any write leaves
// the index as it was before the change or as the change makes it. Emptied
// of its last account, the index is cut back to its two nodes after that
// change has landed (were the cut lost, the nodes past the second would
// only be nodes nobody points to).
//
// Current position. find, next, previous, first and last leave the index on
// the entry they found (no position when it was not of the requested
// type). next and previous search afresh from that entry, so they give the
// right neighbour after another station changed the tree in between.
//
// Locks. With the network flag set, every operation holds lock record 102
// of the message file from its start to its end. A lock held by another
// station throws RunError 70 before anything is read or changed, so the
// error trap can simply run the operation again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "name-index/mac_node.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"

namespace korvu {

class AtomicChange;

namespace keytype {
inline constexpr int kCustomer = 2;
inline constexpr int kVendor = 3;
inline constexpr int kConsignor = 4;
inline constexpr int kEmployee = 5;
inline constexpr int kAnyAccount = 6;
}  // namespace keytype

// What find, next, previous, first and last give: the found record pointer
// (-1 when nothing of the requested type is there), the found key expanded
// (the one character 255 then) and its key type.
struct IndexResult {
  long record = -1;
  std::string key = std::string(1, '\xFF');
  int keyType = 0;
  bool found() const { return record >= 0; }
};

// Split mode 2 splits a full node at three quarters, any other at half.
inline constexpr int kSplitThreeQuarters = 2;

// The rollback journal of a change of the index, beside it.
inline constexpr const char* kNameIndexJournal = "KORVUMAC.RBK";

class AccountIndex {
 public:
  // `messages` is the message file (channel 7), whose record 102 is the
  // index lock; `network` the context's network flag. Not open until open().
  AccountIndex(std::filesystem::path dataDir, RecordFile& messages, bool network,
               SysCalls& sys = realSysCalls());
  ~AccountIndex();
  AccountIndex(const AccountIndex&) = delete;
  AccountIndex& operator=(const AccountIndex&) = delete;

  // Opens KORVUMAC.DTA (closing it first); a file of length 0 gets the new
  // shape. No current position.
  void open();
  void close();
  bool isOpen() const { return file_.has_value(); }

  // The first entry at or after (type, key, record).
  IndexResult find(int keyType, std::string_view key, long record);
  // The entry after the current one; without a current position, find.
  IndexResult next(int keyType, std::string_view key, long record);
  // The entry before the current one; without a current position, find.
  IndexResult previous(int keyType, std::string_view key, long record);
  // The first and the last entry of the type.
  IndexResult first(int keyType);
  IndexResult last(int keyType);

  // Adds the entry; false when a full node could not be split ("SYSXXX:
  // Index Error!" for the caller to show; nothing is changed then). The
  // sentinel types 0 and 255 are never inserted or removed.
  bool insert(int keyType, std::string_view key, long record, int splitMode = 0);
  // Removes the entry when it is there.
  void remove(int keyType, std::string_view key, long record);

  bool hasPosition() const { return current_.has_value(); }
  // Nodes read since the index was made (for measuring).
  long nodeReads() const { return nodeReads_; }

 private:
  struct Level;
  using Path = std::vector<Level>;
  class Operation;

  void recover();

  void requireOpen() const;
  MACNODE readNode(AtomicChange& nodes, long n, int level, long from);
  void loadLevel(AtomicChange& nodes, Level& level, long n, int expectedLevel, long from);
  std::uint32_t readFreeLink(AtomicChange& nodes, long n, long from);
  void checkFreeChain(AtomicChange& nodes);
  bool search(AtomicChange& nodes, std::string_view entry, Path& path);
  bool normalizeForward(AtomicChange& nodes, Path& path);
  bool stepBack(AtomicChange& nodes, Path& path);
  void descendEdge(AtomicChange& nodes, Path& path, bool rightmost);
  IndexResult resultAt(const Path& path, int keyType, bool typeTest);
  IndexResult findEntry(AtomicChange& nodes, std::string_view entry, int keyType, bool typeTest);
  IndexResult previousOf(AtomicChange& nodes, std::string_view entry, int keyType);
  long allocate(AtomicChange& nodes);
  void writeNode(AtomicChange& nodes, long n, const MACNODE& node);
  void writeFreeHead(AtomicChange& nodes);
  bool onlySentinels(AtomicChange& nodes);
  void makeEmptyShape(AtomicChange& nodes);
  [[noreturn]] void damaged(const std::string& what) const;

  std::filesystem::path dataDir_;
  std::filesystem::path journal_;  // the journal's own name: never a copy from DOS media
  RecordFile& messages_;
  bool network_;
  SysCalls& sys_;
  std::optional<RecordFile> file_;
  std::optional<std::string> current_;  // the entry at the current position
  std::uint32_t freeHead_ = 0;          // as last read from the root
  std::uint32_t freeHeadRead_ = 0;
  long nodeReads_ = 0;
};

}  // namespace korvu
