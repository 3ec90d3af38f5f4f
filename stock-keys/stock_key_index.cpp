#include "stock-keys/stock_key_index.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "frame/message_file.h"
#include "platform/data_path.h"
#include "platform/run_error.h"
#include "platform/screen.h"
#include "records/field_codec.h"
#include "records/stock_key.h"
#include "stock-keys/fresh_stock_keys.h"

namespace korvu {

namespace {

constexpr const char* kLostText = "SYSERR:Warning, Run Diagnostic #6 Immediately.";

[[noreturn]] void damaged(const std::string& what) {
  throw RunError(rterr::kBadRecordNumber, std::string(kStockKeyTreeFile) + " is damaged: " + what);
}

bool keyLess(std::string_view a, std::string_view b) {
  return std::memcmp(a.data(), b.data(), IDXNODE::kKeyLength) < 0;
}

bool keyEqual(std::string_view a, std::string_view b) {
  return std::memcmp(a.data(), b.data(), IDXNODE::kKeyLength) == 0;
}

}  // namespace

// The nodes on the way from the root to one leaf, as read in this
// operation, with the entry taken at each level.
struct StockKeyIndex::Path {
  IDXNODE root;
  IDXNODE node2;
  IDXNODE leaf;
  long node2Record = 0;
  long leafRecord = 0;
  int p1 = 0;
  int p2 = 0;
  int p3 = 0;
};

// SKXLOCK ... SKXUNLOCK around one operation. Only the outermost operation
// takes the lock; those it calls run inside it. Under a freshly taken lock
// an interrupted change is rolled back before anything else.
class StockKeyIndex::OperationLock {
 public:
  explicit OperationLock(StockKeyIndex& index) : index_(index), outermost_(!index.lockHeld_) {
    index.requireOpen();
    if (!outermost_) return;
    lock_.emplace(index.messages_, mesrec::kIndexLock, index.network_);
    index.lockHeld_ = true;
    try {
      index.recover();
    } catch (...) {
      index.lockHeld_ = false;
      throw;
    }
  }
  ~OperationLock() {
    if (outermost_) index_.lockHeld_ = false;
  }
  OperationLock(const OperationLock&) = delete;
  OperationLock& operator=(const OperationLock&) = delete;

 private:
  StockKeyIndex& index_;
  bool outermost_;
  std::optional<RecordLock> lock_;
};

// One change of the tree and the key file, from the outermost changing
// operation's start to commit(); left without commit() (an error), it is
// dropped and the node count taken again.
class StockKeyIndex::ChangeScope {
 public:
  explicit ChangeScope(StockKeyIndex& index) : index_(index), outermost_(!index.change_) {
    if (outermost_) index.change_.emplace(index.journal(kStockKeyChangeJournal), index.sys_);
  }
  ~ChangeScope() {
    if (!outermost_ || !index_.change_) return;
    index_.change_.reset();
    index_.nodeCount_ = 0;
  }
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;
  void commit() {
    if (!outermost_) return;
    index_.change_->commit();
    index_.change_.reset();
  }

 private:
  StockKeyIndex& index_;
  bool outermost_;
};

StockKeyIndex::StockKeyIndex(std::filesystem::path dataDir, RecordFile& messages, bool network,
                             Screen& screen, SysCalls& sys)
    : dataDir_(std::move(dataDir)),
      messages_(messages),
      network_(network),
      screen_(screen),
      sys_(sys) {
  SKXINIT();
}

StockKeyIndex::~StockKeyIndex() = default;

// ---------------------------------------------------------------------------
// Opening and closing

void StockKeyIndex::SKXINIT() {
  SKXCLOSE();
  lockHeld_ = false;
  item_ = 0;
  key_ = std::string(IDXNODE::kKeyLength, ' ');
  anchor_ = key_;
  found_ = false;
  result_ = 0;
  p1_ = p2_ = p3_ = 0;
  node2Record_ = leafRecord_ = 0;
  place_ = Place::BeforeFirst;
}

void StockKeyIndex::SKXFILES() {
  keys_.emplace(dataPath(kStockKeyFile, dataDir_), kStockKeyLength, OpenMode::Random, sys_);
  tree_.emplace(dataPath(kStockKeyTreeFile, dataDir_), IDXNODE::kLength, OpenMode::Random, sys_);
}

void StockKeyIndex::SKXOPEN() {
  if (open_) {
    result_ = -1;
    return;
  }
  SKXFILES();
  open_ = true;
  result_ = 0;
  bool lost = false;
  try {
    OperationLock lock(*this);
    // Counted under the lock: another station may have built it meanwhile.
    nodeCount_ = tree_->count();
    if (nodeCount_ == 0) {
      ChangeScope change(*this);
      writeNewShape();
      change.commit();
    } else {
      lost = !readNode(1, '1', 0).used(1);
    }
  } catch (...) {
    // Not open, so that the operation can simply run again.
    SKXCLOSE();
    throw;
  }
  if (lost) SKXLOST();
}

void StockKeyIndex::SKXCLOSE() {
  keys_.reset();
  tree_.reset();
  open_ = false;
}

void StockKeyIndex::SKXBUILD() {
  OperationLock lock(*this);
  // Emptied in place rather than deleted: a deleted file would live on in
  // the other stations' open channels, and their keys would go into it.
  const std::filesystem::path path = tree_->path();
  std::error_code ec;
  std::filesystem::resize_file(path, 0, ec);
  if (ec) throwSysError(ec.value(), SysOp::Write, path.string());
  tree_.emplace(path, IDXNODE::kLength, OpenMode::Random, sys_);  // nothing read before kept
  nodeCount_ = 0;
  ChangeScope change(*this);
  writeNewShape();
  change.commit();
}

void StockKeyIndex::rebuildFromKeyFile() {
  OperationLock lock(*this);
  rebuild();
}

// The whole tree, computed from the key file and written over the tree's
// first records in one change of its own; records past the new tree are
// then cut off (were that cut lost, they would only be nodes nobody points
// to).
void StockKeyIndex::rebuild() {
  std::vector<std::pair<std::string, long>> entries;
  const long count = keys_->count();
  for (long m = 1; m <= count; ++m) {
    const std::string key = field::text(keys_->read(m), 0, kStockKeyLength);
    if (!field::isBlank(key)) entries.emplace_back(stockKeyText(key), m);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                entries.end());
  const std::string bytes = stockKeyTreeOf(entries);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const long records = static_cast<long>(bytes.size() / IDXNODE::kLength);
  AtomicChange change(journal(kStockKeyRebuildJournal), sys_);
  for (long r = 1; r <= records; ++r) {
    change.write(
        *tree_, r,
        std::span<const std::uint8_t>(data + (r - 1) * IDXNODE::kLength, IDXNODE::kLength));
  }
  nodeCount_ = 0;
  change.commit();
  tree_->truncate(records);
}

std::filesystem::path StockKeyIndex::journal(const char* name) const {
  return tree_->path().parent_path() / name;
}

// Both journals, the change's first. A rebuild journal means a rebuild was
// cut short: whatever rolling it back gave, the rebuild runs again.
void StockKeyIndex::recover() {
  RecordFile* files[] = {&*keys_, &*tree_};
  const Recovery change = rollBack(journal(kStockKeyChangeJournal), files, sys_);
  const Recovery rebuilt = rollBack(journal(kStockKeyRebuildJournal), files, sys_);
  if (change == Recovery::NoJournal && rebuilt == Recovery::NoJournal) return;
  nodeCount_ = 0;
  if (change == Recovery::Diverged || rebuilt != Recovery::NoJournal) {
    rebuild();
    notify(kStockKeyRebuilt);
  } else {
    notify(kStockKeyRolledBack);
  }
}

void StockKeyIndex::notify(std::string_view text) {
  if (notice_) {
    notice_(text);
    return;
  }
  const int fg = screen_.foreground();
  const int bg = screen_.background();
  const int row = screen_.row();
  const int col = screen_.col();
  screen_.locate(25, 2);
  screen_.color(15, 0);
  std::string line(text.substr(0, 50));
  line.resize(50, ' ');
  screen_.print(line);
  screen_.color(fg, bg);
  screen_.locate(row, col);
}

void StockKeyIndex::SKXLOST() {
  const int fg = screen_.foreground();
  const int bg = screen_.background();
  screen_.locate(25, 1);
  screen_.color(15, 0);
  screen_.print(kLostText);
  screen_.color(fg, bg);
}

// ---------------------------------------------------------------------------
// Nodes

void StockKeyIndex::requireOpen() const {
  if (!open_) throw RunError(rterr::kBadFileNumber, "the stock-key index is not open");
}

// The node count is taken again whenever a pointer reaches past the count
// last seen (the file only grows between rebuilds, and every operation
// starts from a freshly read root), and before every append.
bool StockKeyIndex::knownNode(long record) {
  if (record > nodeCount_) nodeCount_ = treeCount();
  return record >= 1 && record <= nodeCount_;
}

IDXNODE StockKeyIndex::readNode(long record, char level, long from) {
  if (!knownNode(record)) {
    damaged("node " + std::to_string(from) + " points to record " + std::to_string(record) +
            " of " + std::to_string(nodeCount_));
  }
  IDXNODE node;
  if (change_) {
    node = IDXNODE::decode(change_->read(*tree_, record));
  } else {
    tree_->read(record, node.raw);
  }
  ++nodeReads_;
  if (node.level() != level) {
    damaged("record " + std::to_string(record) + " should be a level " + level +
            " node but is marked '" + node.level() + "'");
  }
  return node;
}

// Every write goes into the change of the operation running.
void StockKeyIndex::writeNode(long record, const IDXNODE& node) {
  if (!change_) throw std::logic_error("a stock-key node written outside a change");
  change_->write(*tree_, record, node.encode());
  if (record > nodeCount_) nodeCount_ = record;
}

void StockKeyIndex::writeKey(long itemNumber, const std::string& key) {
  if (!change_) throw std::logic_error("a stock-key record written outside a change");
  change_->write(
      *keys_, itemNumber,
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
}

long StockKeyIndex::treeCount() {
  return change_ ? change_->count(*tree_) : tree_->count();
}

void StockKeyIndex::writeNewShape() {
  writeNode(1, IDXNODE::fresh('1', "2"));
  writeNode(2, IDXNODE::fresh('2', "3"));
  writeNode(3, IDXNODE::fresh('3', "0"));
}

long StockKeyIndex::childOf(const IDXNODE& node, int entry, long record, char childLevel) {
  const long child = node.pointer(entry);
  if (child == record || !knownNode(child)) {
    damaged("entry " + std::to_string(entry) + " of record " + std::to_string(record) +
            " points to record " + std::to_string(child) + " (the file has " +
            std::to_string(nodeCount_) + "; expected a level " + childLevel + " node)");
  }
  return child;
}

// The search: from the root, at each level the last entry whose key is at
// or below `key` (entry 1's key not compared above the leaves); in the leaf
// 0 when `key` sorts below its first entry. A key below the root's entry-1
// key goes down the leftmost path to position 0. False when the tree has
// no root entry at all.
bool StockKeyIndex::descend(const std::string& key, Path& path) {
  if (!knownNode(1)) return false;
  path.root = readNode(1, '1', 0);
  if (!path.root.used(1)) return false;
  const bool belowAll = keyLess(key, path.root.key(1));
  path.p1 = belowAll ? 1 : path.root.position(key, false);
  path.node2Record = childOf(path.root, path.p1, 1, '2');
  path.node2 = readNode(path.node2Record, '2', 1);
  path.p2 = belowAll ? 1 : path.node2.position(key, false);
  path.leafRecord = childOf(path.node2, path.p2, path.node2Record, '3');
  path.leaf = readNode(path.leafRecord, '3', path.node2Record);
  path.p3 = belowAll ? 0 : path.leaf.position(key, true);
  return true;
}

// The rightmost path, resting on the last entry of its leaf (0 when empty).
// False when the tree has no root entry.
bool StockKeyIndex::descendLast(Path& path) {
  if (!knownNode(1)) return false;
  path.root = readNode(1, '1', 0);
  path.p1 = path.root.count();
  if (path.p1 == 0) return false;
  path.node2Record = childOf(path.root, path.p1, 1, '2');
  path.node2 = readNode(path.node2Record, '2', 1);
  path.p2 = std::max(path.node2.count(), 1);
  path.leafRecord = childOf(path.node2, path.p2, path.node2Record, '3');
  path.leaf = readNode(path.leafRecord, '3', path.node2Record);
  path.p3 = path.leaf.count();
  return true;
}

bool StockKeyIndex::treeEmpty(const IDXNODE& root) {
  if (root.count() != 1) return false;
  const long node2Record = childOf(root, 1, 1, '2');
  const IDXNODE node2 = readNode(node2Record, '2', 1);
  if (node2.count() != 1) return false;
  const long leafRecord = childOf(node2, 1, node2Record, '3');
  return !readNode(leafRecord, '3', node2Record).used(1);
}

// ---------------------------------------------------------------------------
// Cursor

void StockKeyIndex::restOn(const Path& path) {
  p1_ = path.p1;
  p2_ = path.p2;
  p3_ = path.p3;
  node2Record_ = path.node2Record;
  leafRecord_ = path.leafRecord;
  key_ = path.leaf.keyText(path.p3);
  item_ = path.leaf.pointer(path.p3);
  found_ = true;
  place_ = Place::OnKey;
  anchor_ = std::string(path.leaf.key(path.p3));
}

void StockKeyIndex::restBetween(const Path& path, const std::string& key) {
  p1_ = path.p1;
  p2_ = path.p2;
  p3_ = path.p3;
  node2Record_ = path.node2Record;
  leafRecord_ = path.leafRecord;
  key_.clear();
  item_ = 0;
  found_ = false;
  place_ = Place::BetweenKeys;
  anchor_ = key;
}

void StockKeyIndex::restBeforeFirst() {
  p1_ = 0;
  p2_ = 1;
  p3_ = 1;
  key_.clear();
  item_ = 0;
  found_ = false;
  place_ = Place::BeforeFirst;
}

void StockKeyIndex::restAfterLast() {
  p1_ = IDXNODE::kEntries + 1;
  key_.clear();
  item_ = 0;
  found_ = false;
  place_ = Place::AfterLast;
}

// To the entry after path.p3, crossing into following leaves as needed.
void StockKeyIndex::stepForward(Path& path) {
  if (path.p3 < IDXNODE::kEntries && path.leaf.used(path.p3 + 1)) {
    ++path.p3;
    restOn(path);
    return;
  }
  for (long leaves = 0;; ++leaves) {
    if (leaves > nodeCount_ && !knownNode(leaves)) {
      damaged("the leaves after record " + std::to_string(path.leafRecord) + " do not end");
    }
    if (path.p2 < IDXNODE::kEntries && path.node2.used(path.p2 + 1)) {
      ++path.p2;
    } else if (path.p1 < IDXNODE::kEntries && path.root.used(path.p1 + 1)) {
      ++path.p1;
      path.node2Record = childOf(path.root, path.p1, 1, '2');
      path.node2 = readNode(path.node2Record, '2', 1);
      path.p2 = 1;
    } else {
      restAfterLast();
      return;
    }
    path.leafRecord = childOf(path.node2, path.p2, path.node2Record, '3');
    path.leaf = readNode(path.leafRecord, '3', path.node2Record);
    if (path.leaf.used(1)) {
      path.p3 = 1;
      restOn(path);
      return;
    }
  }
}

// To the entry before path.p3, crossing into earlier leaves as needed.
void StockKeyIndex::stepBack(Path& path) {
  if (path.p3 > 1) {
    --path.p3;
    restOn(path);
    return;
  }
  for (long leaves = 0;; ++leaves) {
    if (leaves > nodeCount_ && !knownNode(leaves)) {
      damaged("the leaves before record " + std::to_string(path.leafRecord) + " do not end");
    }
    if (path.p2 > 1) {
      --path.p2;
    } else if (path.p1 > 1) {
      --path.p1;
      path.node2Record = childOf(path.root, path.p1, 1, '2');
      path.node2 = readNode(path.node2Record, '2', 1);
      path.p2 = std::max(path.node2.count(), 1);
    } else {
      restBeforeFirst();
      return;
    }
    path.leafRecord = childOf(path.node2, path.p2, path.node2Record, '3');
    path.leaf = readNode(path.leafRecord, '3', path.node2Record);
    path.p3 = path.leaf.count();
    if (path.p3 > 0) {
      restOn(path);
      return;
    }
  }
}

void StockKeyIndex::seekKey(const std::string& key) {
  Path path;
  if (!descend(key, path)) {
    // No entries: as the new-index shape's search, before every key.
    p1_ = p2_ = 1;
    p3_ = 0;
    node2Record_ = 2;
    leafRecord_ = 3;
    key_.clear();
    item_ = 0;
    found_ = false;
    place_ = Place::BetweenKeys;
    anchor_ = key;
    return;
  }
  if (path.p3 == 0) {
    restBetween(path, key);
    return;
  }
  restOn(path);
  found_ = keyEqual(path.leaf.key(path.p3), key);
}

void StockKeyIndex::findKey(const std::string& key) {
  Path path;
  if (!descend(key, path)) {
    restAfterLast();
    return;
  }
  if (path.p3 > 0 && keyEqual(path.leaf.key(path.p3), key)) {
    restOn(path);
    return;
  }
  stepForward(path);
}

void StockKeyIndex::next() {
  switch (place_) {
    case Place::AfterLast:
      restAfterLast();
      return;
    case Place::BeforeFirst: {
      Path path;
      if (!knownNode(1)) {
        restAfterLast();
        return;
      }
      path.root = readNode(1, '1', 0);
      if (!path.root.used(1)) {
        restAfterLast();
        return;
      }
      path.p1 = 1;
      path.node2Record = childOf(path.root, 1, 1, '2');
      path.node2 = readNode(path.node2Record, '2', 1);
      path.p2 = 1;
      path.leafRecord = childOf(path.node2, 1, path.node2Record, '3');
      path.leaf = readNode(path.leafRecord, '3', path.node2Record);
      path.p3 = 0;
      stepForward(path);
      return;
    }
    case Place::OnKey:
    case Place::BetweenKeys: {
      Path path;
      if (!descend(anchor_, path)) {
        restAfterLast();
        return;
      }
      stepForward(path);
      return;
    }
  }
}

void StockKeyIndex::SKXSEEK(std::string_view key) {
  OperationLock lock(*this);
  seekKey(stockKeyText(key));
}

void StockKeyIndex::SKXFIND(std::string_view key) {
  OperationLock lock(*this);
  findKey(stockKeyText(key));
}

void StockKeyIndex::SKXNEXT() {
  OperationLock lock(*this);
  next();
}

void StockKeyIndex::SKXPREV() {
  OperationLock lock(*this);
  switch (place_) {
    case Place::BeforeFirst:
      restBeforeFirst();
      return;
    case Place::AfterLast: {
      Path path;
      if (!descendLast(path)) {
        restBeforeFirst();
      } else if (path.p3 > 0) {
        restOn(path);
      } else {
        stepBack(path);
      }
      return;
    }
    case Place::OnKey:
    case Place::BetweenKeys: {
      Path path;
      if (!descend(anchor_, path)) {
        restBeforeFirst();
      } else if (path.p3 > 0 && keyLess(path.leaf.key(path.p3), anchor_)) {
        // The key the cursor rested on is gone; the one below it is the answer.
        restOn(path);
      } else {
        stepBack(path);
      }
      return;
    }
  }
}

void StockKeyIndex::SKXFIRST() {
  OperationLock lock(*this);
  place_ = Place::BeforeFirst;
  next();
}

void StockKeyIndex::SKXLAST() {
  restAfterLast();
}

void StockKeyIndex::SKXITEM(long itemNumber) {
  OperationLock lock(*this);
  if (itemNumber < 1 || itemNumber > keys_->count()) return;
  findKey(field::text(keys_->read(itemNumber), 0, kStockKeyLength));
}

// ---------------------------------------------------------------------------
// Changes

std::string StockKeyIndex::keyFor(std::string_view key, long itemNumber) const {
  return field::isBlank(key) ? defaultStockKey(itemNumber) : stockKeyText(key);
}

void StockKeyIndex::insertKey(const std::string& key, long itemNumber) {
  if (itemNumber < 1) {
    throw RunError(rterr::kBadRecordNumber,
                   "stock key for item " + std::to_string(itemNumber) + " (items start at 1)");
  }
  Path path;
  if (!descend(key, path)) {
    writeNewShape();
    descend(key, path);
  }
  if (path.p3 > 0 && keyEqual(path.leaf.key(path.p3), key)) {
    ++duplicates_;
    restOn(path);
    result_ = -1;
    return;
  }
  result_ = 0;

  const bool leftmost = path.p1 == 1 && path.p2 == 1;
  const bool goesFirst = path.p3 == 0;
  std::optional<IDXNODE> newLeaf;
  std::optional<IDXNODE> newNode2;
  long newLeafRecord = 0;
  long newNode2Record = 0;
  bool rootChanged = false;
  bool node2Changed = false;
  IDXNODE* leaf = &path.leaf;
  long leafRecord = path.leafRecord;
  bool inNewLeaf = false;
  int p3 = path.p3;
  long node2Record = path.node2Record;
  int p2 = path.p2;

  if (path.leaf.full()) {
    // Split 50/50: the upper half goes to a new leaf, whose first key
    // becomes its separator in the level-2 node.
    const bool splitNode2 = path.node2.full();
    if (splitNode2 && path.root.full()) {
      throw RunError(rterr::kDiskFull, std::string(kStockKeyTreeFile) +
                                           ": the root holds 100 level-2 nodes; no key was added");
    }
    nodeCount_ = treeCount();  // appended after what every station wrote
    newLeafRecord = nodeCount_ + 1;
    newLeaf = path.leaf.splitUpper();
    const std::string leafSeparator(newLeaf->key(1));
    IDXNODE* node2 = &path.node2;
    node2Changed = true;
    if (splitNode2) {
      newNode2Record = nodeCount_ + 2;
      newNode2 = path.node2.splitUpper();
      path.root.insertAt(path.p1 + 1, newNode2->key(1), newNode2Record);
      rootChanged = true;
      if (p2 > IDXNODE::kHalf) {
        node2 = &*newNode2;
        node2Record = newNode2Record;
        p2 -= IDXNODE::kHalf;
      }
    }
    node2->insertAt(p2 + 1, leafSeparator, newLeafRecord);
    if (p3 > IDXNODE::kHalf) {
      leaf = &*newLeaf;
      leafRecord = newLeafRecord;
      inNewLeaf = true;
      p3 -= IDXNODE::kHalf;
    }
  }
  leaf->insertAt(p3 + 1, key, itemNumber);
  if (goesFirst && leftmost) {
    // A new smallest key: the root compares its entry-1 key.
    path.node2.setKey(1, key);
    path.root.setKey(1, key);
    node2Changed = rootChanged = true;
  }

  // New nodes first, then the nodes that point to them, then the old
  // halves: a write cut short leaves at worst an unreferenced node.
  if (newLeaf) writeNode(newLeafRecord, *newLeaf);
  if (newNode2) writeNode(newNode2Record, *newNode2);
  if (rootChanged) writeNode(1, path.root);
  if (node2Changed) writeNode(path.node2Record, path.node2);
  writeNode(path.leafRecord, path.leaf);
  writeKey(itemNumber, key);

  p1_ = path.p1;
  p2_ = inNewLeaf ? p2 + 1 : p2;
  p3_ = p3 + 1;
  node2Record_ = node2Record;
  leafRecord_ = leafRecord;
  key_ = key;
  item_ = itemNumber;
  found_ = true;
  place_ = Place::OnKey;
  anchor_ = key;
}

// `onlyItem` (when not 0): the key goes only when it leads to that item.
void StockKeyIndex::deleteKey(const std::string& key, long onlyItem) {
  Path path;
  const bool any = descend(key, path);
  if (!any || path.p3 == 0 || !keyEqual(path.leaf.key(path.p3), key) ||
      (onlyItem != 0 && path.leaf.pointer(path.p3) != onlyItem)) {
    if (any) {
      path.p3 == 0 ? restBetween(path, key) : restOn(path);
      found_ = false;
    }
    result_ = -1;
    return;
  }
  result_ = 0;
  path.leaf.removeAt(path.p3);
  restBetween(path, key);
  if (path.leaf.used(1)) {
    writeNode(path.leafRecord, path.leaf);
    return;
  }
  if (path.p1 == 1 && path.p2 == 1) {
    // The leftmost leaf stays linked however empty it is.
    if (path.node2.count() == 1 && path.root.count() == 1) {
      writeNewShape();
    } else {
      writeNode(path.leafRecord, path.leaf);
    }
    return;
  }
  // Unlink the emptied leaf (and an emptied level-2 node) parent first.
  path.node2.removeAt(path.p2);
  if (!path.node2.used(1)) {
    path.root.removeAt(path.p1);
    writeNode(1, path.root);
  }
  writeNode(path.node2Record, path.node2);
  writeNode(path.leafRecord, path.leaf);
  if (treeEmpty(path.root)) writeNewShape();
}

void StockKeyIndex::SKXINSERT(std::string_view key, long itemNumber) {
  OperationLock lock(*this);
  ChangeScope change(*this);
  insertKey(keyFor(key, itemNumber), itemNumber);
  change.commit();
}

void StockKeyIndex::SKXDELETE(std::string_view key) {
  OperationLock lock(*this);
  ChangeScope change(*this);
  deleteKey(stockKeyText(key));
  change.commit();
}

void StockKeyIndex::SKXCHANGE(std::string_view oldKey, std::string_view newKey, long itemNumber) {
  OperationLock lock(*this);
  const std::string from = keyFor(oldKey, itemNumber);
  const std::string to = keyFor(newKey, itemNumber);
  if (from == to) {
    result_ = 0;
    return;
  }
  ChangeScope change(*this);
  // The new key first: a duplicate then changes nothing, and the item
  // never stands without a key in the tree.
  insertKey(to, itemNumber);
  if (result_ == -1) {
    if (item_ != itemNumber) return;  // another item's key
    // This item's already: the change counts as done.
    --duplicates_;
    if (field::text(change_->read(*keys_, itemNumber), 0, kStockKeyLength) != to) {
      writeKey(itemNumber, to);
    }
  }
  deleteKey(from, itemNumber);
  result_ = 0;
  seekKey(to);
  change.commit();
}

}  // namespace korvu
