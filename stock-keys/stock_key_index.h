// The stock-key index: every item's 14-character stock key, found in key
// order. Two files, shared with the point of sale:
//
//   "KORVUIDK.DTA"  record n = the key of item n (IDKREC, 14 bytes)
//   "KORVUIDX.DTA"  a tree of exactly three levels of 2048-byte nodes
//                   (IDXNODE): record 1 the root, record 2 the leftmost
//                   level-2 node, record 3 the leftmost leaf; new nodes are
//                   appended, nodes are never freed
//
// Invariants the operations keep (each holds between operations):
//
//   1. The leftmost level-2 node and the leftmost leaf (records 2 and 3 in
//      a file this code made) are never unlinked: they stay entry 1 of
//      their parents even when they hold nothing else. A leaf or level-2
//      node that empties anywhere else is unlinked from its parent.
//   2. Within a node, entries are packed from entry 1 in ascending key
//      order. Every key below entry i (i >= 2) of an upper node sorts at or
//      above entry i's key and below entry i + 1's; entry 1's key of an
//      upper node is only ever compared at the root, where it is at or
//      below every key in the tree.
//   3. A key sorting below a leaf's first entry goes in at position 1 of
//      that leaf, so leaves stay in order even under a stale separator
//      (separators are not raised when a node's smallest key is deleted).
//   4. A tree holding no key has the new-index shape (records 1 to 3 as a
//      fresh file has them); KORVUIDK.DTA is never deleted.
//   5. Every pointer followed is checked against the node file's record
//      count and the level of the node it reaches, and every walk from leaf
//      to leaf is bounded by that count: a damaged file gives RunError 63
//      naming the node, never a hang or a read of record 0.
//
// Cursor. The cursor rests before the first key, on a key, between two
// keys (after a seek that matched nothing at a leaf's start) or after the
// last key. SKXNEXT and SKXPREV find their neighbour from the key the
// cursor rests on, descending afresh, so they stay right when another
// station changed the tree in between.
//
// Changes land whole. Every operation that changes the tree writes its
// nodes and the key-file record through one AtomicChange: a rollback
// journal beside the tree ("KORVUIDX.RBK") holds what they held before and
// is removed after the last write. Whoever takes the lock next (any
// operation, any station) finds a journal left by an interrupted change
// and rolls it back before anything else, and says so once (notice). A
// node another program (the point of sale) changed after the interruption
// cannot be rolled back: the tree is then rebuilt from "KORVUIDK.DTA"
// (through its own journal "KORVUIDX.RBR", so that an interrupted rebuild
// is simply run again) and the notice says so.
//
// Locks. Every operation that reads or changes the tree holds lock record
// 102 of the message file from its start to its end when the network flag
// is set; an operation made of others locks once. A lock held by another
// station throws RunError 70 before anything changes, so the error trap
// can simply run the operation again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/record_file.h"
#include "platform/sys_calls.h"
#include "rollback/atomic_change.h"
#include "stock-keys/stock_key_node.h"

namespace korvu {

class Screen;

inline constexpr const char* kStockKeyTreeFile = "KORVUIDX.DTA";
// The journals beside the tree: of a change, and of a rebuild.
inline constexpr const char* kStockKeyChangeJournal = "KORVUIDX.RBK";
inline constexpr const char* kStockKeyRebuildJournal = "KORVUIDX.RBR";
// The notices after a recovery.
inline constexpr const char* kStockKeyRolledBack = "Interrupted Stock Key Change Undone.";
inline constexpr const char* kStockKeyRebuilt = "Stock Key Index Rebuilt From Key File.";

class StockKeyIndex {
 public:
  // `messages` is the message file (channel 7), whose record 102 is the
  // index lock; `network` is the context's network flag; `sys` the system
  // calls the two files go through (tests make them fail). The index is
  // not open until SKXOPEN.
  StockKeyIndex(std::filesystem::path dataDir, RecordFile& messages, bool network, Screen& screen,
                SysCalls& sys = realSysCalls());
  ~StockKeyIndex();
  StockKeyIndex(const StockKeyIndex&) = delete;
  StockKeyIndex& operator=(const StockKeyIndex&) = delete;

  // Resets the state: not open, not locked, item 0, keys blank, positions 0.
  void SKXINIT();
  // Opens both files; a tree file of length 0 gets the new-index shape. A
  // tree whose root has lost all its entries is reported with SKXLOST.
  // Already open: result -1 and nothing else.
  void SKXOPEN();
  void SKXCLOSE();
  // Rewrites the tree file as the new-index shape (in place, so other
  // stations' open channels see it).
  void SKXBUILD();
  // SKXBUILD, then every key of "KORVUIDK.DTA" (records 1 to its count,
  // blank records left out; of two items with one key the lower number
  // keeps it), in one change.
  void rebuildFromKeyFile();
  // Where the notice of a recovery goes (default: row 25 from column 2 in
  // colour 15 on 0, as the message line).
  void setNotice(std::function<void(std::string_view)> notice) { notice_ = std::move(notice); }

  // Descends to the leaf entry for `key`: the last key at or below it.
  // found() only on an exact match.
  void SKXSEEK(std::string_view key);
  // The cursor rests on `key` or the next greater key.
  void SKXFIND(std::string_view key);
  // The next key in key order (from before the first key: the first); past
  // the last: item 0, key empty, not found.
  void SKXNEXT();
  // The previous key (from after the last key: the last); before the first:
  // item 0, key empty, not found, positions (0, 1, 1).
  void SKXPREV();
  void SKXFIRST();
  // After the last key (P1 = 101, item 0, key empty); reads nothing.
  void SKXLAST();
  // For an item number of 1 to the key-file count: SKXFIND with the item's
  // key. Any other number leaves the cursor as it is.
  void SKXITEM(long itemNumber);

  // Inserts `key` (blank: the item's default key) for `itemNumber` and
  // writes it into the item's key record. A key already present: result
  // -1, the duplicate count + 1, nothing written.
  void SKXINSERT(std::string_view key, long itemNumber);
  // Removes `key` from the tree (the key file is left as it is). Result -1
  // when the key is not present.
  void SKXDELETE(std::string_view key);
  // Gives item `itemNumber` the key `newKey` in place of `oldKey` (blank
  // keys: the item's default key). The new key goes in first; when another
  // item holds it the result is -1 and nothing changes. A new key that
  // already leads to this item (a change cut short before it was made
  // atomic, or a key file that was missing) counts as done: the key record
  // is brought in line. The old key goes only where it leads to this item.
  void SKXCHANGE(std::string_view oldKey, std::string_view newKey, long itemNumber);

  // "SYSERR:Warning, Run Diagnostic #6 Immediately." at row 25, column 1,
  // colour 15 on 0.
  void SKXLOST();

  // Cursor state.
  const std::string& key() const { return key_; }  // 14 characters, or empty
  long item() const { return item_; }
  bool found() const { return found_; }
  int result() const { return result_; }  // -1 refused, 0 done
  int p1() const { return p1_; }
  int p2() const { return p2_; }
  int p3() const { return p3_; }
  long node2Record() const { return node2Record_; }
  long leafRecord() const { return leafRecord_; }
  bool isOpen() const { return open_; }
  bool lockHeld() const { return lockHeld_; }
  long duplicates() const { return duplicates_; }
  // Nodes read since the index was made (for measuring).
  long nodeReads() const { return nodeReads_; }

 private:
  enum class Place { BeforeFirst, OnKey, BetweenKeys, AfterLast };
  struct Path;
  class OperationLock;
  class ChangeScope;

  void SKXFILES();
  void requireOpen() const;
  void recover();
  void rebuild();
  void notify(std::string_view text);
  std::filesystem::path journal(const char* name) const;
  long treeCount();
  void writeKey(long itemNumber, const std::string& key);
  IDXNODE readNode(long record, char level, long from);
  void writeNode(long record, const IDXNODE& node);
  void writeNewShape();
  bool knownNode(long record);
  long childOf(const IDXNODE& node, int entry, long record, char childLevel);
  bool descend(const std::string& key, Path& path);
  bool descendLast(Path& path);
  bool treeEmpty(const IDXNODE& root);
  void stepForward(Path& path);
  void stepBack(Path& path);
  void restOn(const Path& path);
  void restBetween(const Path& path, const std::string& key);
  void restBeforeFirst();
  void restAfterLast();
  void seekKey(const std::string& key);
  void findKey(const std::string& key);
  void next();
  void insertKey(const std::string& key, long itemNumber);
  void deleteKey(const std::string& key, long onlyItem = 0);
  std::string keyFor(std::string_view key, long itemNumber) const;

  std::filesystem::path dataDir_;
  RecordFile& messages_;
  bool network_;
  Screen& screen_;
  SysCalls& sys_;
  std::optional<RecordFile> keys_;      // KORVUIDK.DTA
  std::optional<RecordFile> tree_;      // KORVUIDX.DTA
  long nodeCount_ = 0;                  // tree records as last counted (knownNode)
  std::optional<AtomicChange> change_;  // the change of the operation running
  std::function<void(std::string_view)> notice_;

  std::string key_;
  long item_ = 0;
  bool found_ = false;
  int result_ = 0;
  int p1_ = 0, p2_ = 0, p3_ = 0;
  long node2Record_ = 0, leafRecord_ = 0;
  bool open_ = false;
  bool lockHeld_ = false;
  Place place_ = Place::BeforeFirst;
  std::string anchor_;  // the key the cursor rests on, or the key sought
  long duplicates_ = 0;
  long nodeReads_ = 0;
};

}  // namespace korvu
