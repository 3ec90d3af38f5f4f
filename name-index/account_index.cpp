#include "name-index/account_index.h"

#include <algorithm>
#include <exception>

#include "frame/message_file.h"
#include "name-index/packed_list.h"
#include "platform/data_path.h"
#include "platform/run_error.h"
#include "rollback/atomic_change.h"

namespace korvu {

namespace {

constexpr long kRoot = 1;
constexpr int kTopLevel = 255;
constexpr std::size_t kHalfSplit = 511;          // 1021 x 0.5, plus 1
constexpr std::size_t kThreeQuarterSplit = 766;  // 1021 x 0.75, plus 1
constexpr std::uint8_t kLowType = 0;
constexpr std::uint8_t kHighType = 255;
// First and last begin a search with a key of 32 blanks.
const std::string kBlankKey(32, ' ');

// The search entry for (type, key, record); the child pointer is 0.
std::string searchEntry(int keyType, std::string_view key, long record) {
  return FNMACENTRY(key, 0, static_cast<std::uint8_t>(keyType), static_cast<std::uint32_t>(record));
}

bool reservedType(int keyType) {
  return keyType <= kLowType || keyType >= kHighType;
}

}  // namespace

// One node of a search path: its number, its bytes, its entries and the
// entry followed (in a leaf the position, which may be the end).
struct AccountIndex::Level {
  long number = 0;
  MACNODE node;
  std::string list;
  std::vector<std::size_t> offsets;
  std::size_t index = 0;

  std::size_t size() const { return offsets.size(); }
  std::string_view entry(std::size_t i) const { return entryAt(list, offsets[i]); }
  // Where entry i starts (the end of the list for i = size()).
  std::size_t offsetOf(std::size_t i) const { return i < size() ? offsets[i] : list.size(); }
  std::size_t indexAt(std::size_t offset) const {
    return static_cast<std::size_t>(std::lower_bound(offsets.begin(), offsets.end(), offset) -
                                    offsets.begin());
  }
};

// One operation: lock 102 held from its start to its end (on a network),
// an interrupted change rolled back first, and the change its writes go
// through.
//
// An operation that ends in order releases the lock as it ends, and a
// release the system refuses is the operation's error (swallowed, it would
// keep the index from every other station while this program runs on). It
// is never the error a retry answers: the hold stays counted, so running
// the operation again would only count it up again. The run ends, and
// closing the message file frees the record. An operation ended by an error
// releases the lock best effort (that error is the one reported).
class AccountIndex::Operation {
 public:
  explicit Operation(AccountIndex& index)
      : lock_(index.messages_, mesrec::kIndexLock, index.network_),
        nodes(index.journal_, index.sys_) {
    index.recover();
  }
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;
  ~Operation() noexcept(false) {
    if (std::uncaught_exceptions() > unwinding_) return;
    try {
      lock_.release();
    } catch (const RunError& e) {
      if (e.code() != rterr::kPermissionDenied) throw;
      throw RunError(rterr::kPathFileAccess, e.what());
    }
  }

 private:
  const int unwinding_ = std::uncaught_exceptions();
  RecordLock lock_;

 public:
  AtomicChange nodes;
};

AccountIndex::AccountIndex(std::filesystem::path dataDir, RecordFile& messages, bool network,
                           SysCalls& sys)
    : dataDir_(std::move(dataDir)),
      journal_(dataDir_.empty() ? std::filesystem::path(kNameIndexJournal)
                                : dataDir_ / kNameIndexJournal),
      messages_(messages),
      network_(network),
      sys_(sys) {}

AccountIndex::~AccountIndex() = default;

void AccountIndex::damaged(const std::string& what) const {
  throw RunError(rterr::kBadRecordNumber, std::string(kNameIndexFile) + " is damaged: " + what);
}

void AccountIndex::recover() {
  RecordFile* files[] = {&*file_};
  if (rollBack(journal_, files, sys_) == Recovery::Diverged) {
    damaged("a change cut short was followed by another program's writes; " + journal_.string() +
            " still holds what it changed");
  }
}

void AccountIndex::requireOpen() const {
  if (!file_) throw RunError(rterr::kBadFileNumber, "the account name index is not open");
}

// ---------------------------------------------------------------------------
// Opening and closing

void AccountIndex::open() {
  close();
  file_.emplace(dataPath(kNameIndexFile, dataDir_), MACNODE::kLength, OpenMode::Random, sys_);
  try {
    Operation op(*this);
    AtomicChange& nodes = op.nodes;
    // Looked at under the lock: another station may be making it.
    if (file_->size() == 0) {
      makeEmptyShape(nodes);
      nodes.commit();
    } else if (file_->count() < 2) {
      damaged("the file holds " + std::to_string(file_->size()) + " bytes, less than two nodes");
    } else {
      checkFreeChain(nodes);
      // An emptied index whose cut to two nodes was lost is cut now.
      if (file_->count() > 2 && freeHead_ == 0 && onlySentinels(nodes)) {
        makeEmptyShape(nodes);
        nodes.commit();
        file_->truncate(2);
      }
    }
  } catch (...) {
    // Not open, so that the operation can simply run again.
    close();
    throw;
  }
}

void AccountIndex::close() {
  file_.reset();
  current_.reset();
}

// ---------------------------------------------------------------------------
// Nodes

MACNODE AccountIndex::readNode(AtomicChange& nodes, long n, int level, long from) {
  const long count = nodes.count(*file_);
  if (n < 1 || n > count) {
    damaged("node " + std::to_string(from) + " points to node " + std::to_string(n) + " of " +
            std::to_string(count));
  }
  const MACNODE node = MACNODE::decode(nodes.read(*file_, n));
  ++nodeReads_;
  bool ok = false;
  node.entryOffsets(ok);
  if (!ok) {
    damaged("the entries of node " + std::to_string(n) + " do not fill its " +
            std::to_string(node.bytesUsed()) + " bytes used");
  }
  if (level >= 0 && node.level() != level) {
    damaged("node " + std::to_string(n) + " (reached from node " + std::to_string(from) +
            ") should be at level " + std::to_string(level) + " but is at " +
            std::to_string(node.level()));
  }
  return node;
}

void AccountIndex::loadLevel(AtomicChange& nodes, Level& level, long n, int expectedLevel,
                             long from) {
  level.number = n;
  level.node = readNode(nodes, n, expectedLevel, from);
  level.list = level.node.entries();
  bool ok = false;
  level.offsets = level.node.entryOffsets(ok);
  level.index = 0;
  if (level.offsets.empty()) damaged("node " + std::to_string(n) + " is on the tree but empty");
}

// The link of free node n, checked: the node must look free and its link
// lead to another node of the file.
std::uint32_t AccountIndex::readFreeLink(AtomicChange& nodes, long n, long from) {
  const long count = nodes.count(*file_);
  if (n <= kRoot || n > count) {
    damaged("the free chain goes from node " + std::to_string(from) + " to node " +
            std::to_string(n) + " of " + std::to_string(count));
  }
  const MACNODE node = MACNODE::decode(nodes.read(*file_, n));
  ++nodeReads_;
  if (node.bytesUsed() >= 5) {
    damaged("the free chain reaches node " + std::to_string(n) + ", which is in use");
  }
  return node.freeLink();
}

void AccountIndex::checkFreeChain(AtomicChange& nodes) {
  Path path;
  search(nodes, searchEntry(kLowType, std::string(1, '\0'), 0), path);
  const long count = nodes.count(*file_);
  long from = kRoot;
  for (long n = freeHead_, walked = 0; n != 0; ++walked) {
    if (walked >= count) damaged("the free chain does not end");
    const long next = readFreeLink(nodes, n, from);
    from = n;
    n = next;
  }
}

void AccountIndex::writeNode(AtomicChange& nodes, long n, const MACNODE& node) {
  nodes.write(*file_, n, node.encode());
}

long AccountIndex::allocate(AtomicChange& nodes) {
  if (freeHead_ == 0) return nodes.count(*file_) + 1;
  const long n = freeHead_;
  freeHead_ = readFreeLink(nodes, n, kRoot);
  return n;
}

// The free-chain head goes into the record pointer of node 1's dummy entry
// (record offsets 10 to 13 for the one-byte dummy key).
void AccountIndex::writeFreeHead(AtomicChange& nodes) {
  if (freeHead_ == freeHeadRead_) return;
  MACNODE root = readNode(nodes, kRoot, -1, 0);
  const std::size_t length = root.raw[MACNODE::kAreaOffset];
  const std::string p = FNPTR(freeHead_);
  std::copy(p.begin(), p.end(), root.raw.begin() + MACNODE::kAreaOffset + 1 + length);
  writeNode(nodes, kRoot, root);
  freeHeadRead_ = freeHead_;
}

void AccountIndex::makeEmptyShape(AtomicChange& nodes) {
  writeNode(nodes, kRoot, emptyRoot());
  writeNode(nodes, 2, emptyLeaf());
  freeHead_ = freeHeadRead_ = 0;
}

// ---------------------------------------------------------------------------
// Searching

// From the root, at each level above the leaves the last entry from the
// second on that is at or below `entry` (else the first); in the leaf the
// first entry at or after it (possibly the end). True when the leaf entry
// is equal to `entry`. The free-chain head is taken from the root.
bool AccountIndex::search(AtomicChange& nodes, std::string_view entry, Path& path) {
  path.clear();
  path.emplace_back();
  loadLevel(nodes, path.back(), kRoot, -1, 0);
  const MacEntry dummy = readEntry(path.back().entry(0));
  if (path.back().node.level() < 1 || dummy.keyType != kLowType) {
    damaged("node 1 is not a root (level " + std::to_string(path.back().node.level()) + ")");
  }
  freeHead_ = freeHeadRead_ = dummy.record;
  while (path.back().node.level() > 0) {
    Level& at = path.back();
    std::size_t i = 0;
    if (at.size() > 1) {
      const ListPosition p = LISTFIND(entry, at.list, at.offsets[1] + 1);
      i = at.indexAt(p.position - 1);
      if (i == 1 && !p.found && compareEntries(entry, at.entry(1)) < 0) i = 0;
    }
    at.index = i;
    const long child = readEntry(at.entry(i)).child;
    const long from = at.number;
    const int level = at.node.level() - 1;
    if (child == kRoot) damaged("node " + std::to_string(from) + " points back to node 1");
    path.emplace_back();
    loadLevel(nodes, path.back(), child, level, from);
  }
  Level& leaf = path.back();
  const ListPosition p = LISTFIND(entry, leaf.list, 1);
  leaf.index = leaf.indexAt(p.position - 1);
  if (p.found) return true;
  if (compareEntries(entry, leaf.entry(leaf.index)) > 0) ++leaf.index;
  return false;
}

// Down from the last node of the path to a leaf, by the first (or the
// last) entry of each node.
void AccountIndex::descendEdge(AtomicChange& nodes, Path& path, bool rightmost) {
  while (path.back().node.level() > 0) {
    const Level& at = path.back();
    const long child = readEntry(at.entry(at.index)).child;
    const long from = at.number;
    const int level = at.node.level() - 1;
    if (child == kRoot) damaged("node " + std::to_string(from) + " points back to node 1");
    path.emplace_back();
    loadLevel(nodes, path.back(), child, level, from);
    if (rightmost) path.back().index = path.back().size() - 1;
  }
}

// A leaf position at the end of its leaf moves to the first entry of the
// next leaf; false past the last leaf.
bool AccountIndex::normalizeForward(AtomicChange& nodes, Path& path) {
  if (path.back().index < path.back().size()) return true;
  std::size_t l = path.size() - 1;
  while (l > 0 && path[l - 1].index + 1 >= path[l - 1].size()) --l;
  if (l == 0) return false;
  ++path[l - 1].index;
  path.resize(l);
  descendEdge(nodes, path, false);
  return true;
}

// To the entry before the leaf position; false before the first.
bool AccountIndex::stepBack(AtomicChange& nodes, Path& path) {
  if (path.back().index > 0) {
    --path.back().index;
    return true;
  }
  std::size_t l = path.size() - 1;
  while (l > 0 && path[l - 1].index == 0) --l;
  if (l == 0) return false;
  --path[l - 1].index;
  path.resize(l);
  descendEdge(nodes, path, true);
  path.back().index = path.back().size() - 1;
  return true;
}

IndexResult AccountIndex::resultAt(const Path& path, int keyType, bool typeTest) {
  const Level& leaf = path.back();
  current_.reset();
  if (leaf.index >= leaf.size()) return {};
  const std::string_view entry = leaf.entry(leaf.index);
  const MacEntry e = readEntry(entry);
  if (typeTest && e.keyType != keyType) return {};
  current_ = std::string(entry);
  return {static_cast<long>(e.record), UNPACKBLANKS(e.packedKey), e.keyType};
}

IndexResult AccountIndex::findEntry(AtomicChange& nodes, std::string_view entry, int keyType,
                                    bool typeTest) {
  Path path;
  search(nodes, entry, path);
  if (!normalizeForward(nodes, path)) {
    current_.reset();
    return {};
  }
  return resultAt(path, keyType, typeTest);
}

IndexResult AccountIndex::previousOf(AtomicChange& nodes, std::string_view entry, int keyType) {
  Path path;
  search(nodes, entry, path);
  if (!stepBack(nodes, path)) {
    current_.reset();
    return {};
  }
  return resultAt(path, keyType, true);
}

IndexResult AccountIndex::find(int keyType, std::string_view key, long record) {
  requireOpen();
  Operation op(*this);
  AtomicChange& nodes = op.nodes;
  return findEntry(nodes, searchEntry(keyType, key, record), keyType, true);
}

IndexResult AccountIndex::next(int keyType, std::string_view key, long record) {
  requireOpen();
  Operation op(*this);
  AtomicChange& nodes = op.nodes;
  if (!current_) return findEntry(nodes, searchEntry(keyType, key, record), keyType, true);
  Path path;
  if (search(nodes, *current_, path)) ++path.back().index;
  if (!normalizeForward(nodes, path)) {
    current_.reset();
    return {};
  }
  return resultAt(path, keyType, true);
}

IndexResult AccountIndex::previous(int keyType, std::string_view key, long record) {
  requireOpen();
  Operation op(*this);
  AtomicChange& nodes = op.nodes;
  if (!current_) return findEntry(nodes, searchEntry(keyType, key, record), keyType, true);
  const std::string from = *current_;
  return previousOf(nodes, from, keyType);
}

IndexResult AccountIndex::first(int keyType) {
  requireOpen();
  Operation op(*this);
  AtomicChange& nodes = op.nodes;
  return findEntry(nodes, searchEntry(keyType, kBlankKey, 0), keyType, true);
}

IndexResult AccountIndex::last(int keyType) {
  requireOpen();
  Operation op(*this);
  AtomicChange& nodes = op.nodes;
  // Before the first entry of the next type (past everything for 255).
  const std::string after = keyType < kTopLevel ? searchEntry(keyType + 1, kBlankKey, 0)
                                                : searchEntry(kHighType, std::string(2, '\xFF'), 0);
  return previousOf(nodes, after, keyType);
}

// ---------------------------------------------------------------------------
// Changes

bool AccountIndex::insert(int keyType, std::string_view key, long record, int splitMode) {
  requireOpen();
  if (reservedType(keyType)) return true;
  const std::string added = searchEntry(keyType, key, record);
  Operation op(*this);
  current_.reset();
  AtomicChange& nodes = op.nodes;
  Path path;
  if (search(nodes, added, path)) return true;  // there already

  const std::size_t splitPoint = splitMode == kSplitThreeQuarters ? kThreeQuarterSplit : kHalfSplit;
  std::string entry = added;
  std::size_t at = path.back().offsetOf(path.back().index);
  for (std::size_t l = path.size() - 1;; --l) {
    Level& node = path[l];
    if (node.list.size() + entry.size() < MACNODE::kRoom) {
      node.list.insert(at, entry);
      node.node.setEntries(node.list);
      writeNode(nodes, node.number, node.node);
      break;
    }
    // Split: the entries up to the one that crosses the split point stay
    // (with any copies of the last of them), the rest go to a new node.
    std::string all = node.list;
    all.insert(at, entry);
    std::size_t left = 0;
    std::size_t lastTaken = 0;
    while (left < all.size() && left + 1 < splitPoint) {
      lastTaken = left;
      left += entryAt(all, left).size();
    }
    while (left < all.size() && entryAt(all, left) == entryAt(all, lastTaken)) {
      lastTaken = left;
      left += entryAt(all, left).size();
    }
    const int level = node.node.level();
    if (left >= MACNODE::kAreaLength || left >= all.size() || (l == 0 && level >= kTopLevel)) {
      current_.reset();
      return false;
    }
    const std::string right = all.substr(left);
    all.resize(left);
    const long rightNumber = allocate(nodes);
    MACNODE rightNode;
    rightNode.setLevel(level);
    rightNode.setEntries(right);
    writeNode(nodes, rightNumber, rightNode);
    const std::string separator =
        withChild(entryAt(right, 0), static_cast<std::uint32_t>(rightNumber));
    if (l == 0) {
      // The root splits: its left part moves to a new node, and node 1
      // becomes a root one level higher over the two.
      const long leftNumber = allocate(nodes);
      MACNODE leftNode;
      leftNode.setLevel(level);
      leftNode.setEntries(all);
      writeNode(nodes, leftNumber, leftNode);
      MACNODE root;
      root.setLevel(level + 1);
      root.setEntries(withChild(entryAt(all, 0), static_cast<std::uint32_t>(leftNumber)) +
                      separator);
      writeNode(nodes, kRoot, root);
      break;
    }
    node.node.setEntries(all);
    writeNode(nodes, node.number, node.node);
    entry = separator;
    at = path[l - 1].offsetOf(path[l - 1].index + 1);
  }
  writeFreeHead(nodes);
  nodes.commit();
  return true;
}

// True when the tree holds nothing but the two sentinels.
bool AccountIndex::onlySentinels(AtomicChange& nodes) {
  const std::uint32_t head = freeHead_, headRead = freeHeadRead_;
  Path path;
  search(nodes, searchEntry(kLowType + 1, "", 0), path);
  const bool any = normalizeForward(nodes, path);
  freeHead_ = head;
  freeHeadRead_ = headRead;
  return !any || readEntry(path.back().entry(path.back().index)).keyType == kHighType;
}

void AccountIndex::remove(int keyType, std::string_view key, long record) {
  requireOpen();
  if (reservedType(keyType)) return;
  const std::string removed = searchEntry(keyType, key, record);
  Operation op(*this);
  current_.reset();
  AtomicChange& nodes = op.nodes;
  Path path;
  if (!search(nodes, removed, path)) return;

  bool leafGone = false;
  for (std::size_t l = path.size() - 1;; --l) {
    Level& node = path[l];
    node.list.erase(node.offsets[node.index], node.entry(node.index).size());
    if (node.list.size() >= 5 || node.number == kRoot) {
      node.node.setEntries(node.list);
      writeNode(nodes, node.number, node.node);
      break;
    }
    // Emptied: onto the free chain, and out of its parent.
    writeNode(nodes, node.number, MACNODE::freeNode(freeHead_));
    freeHead_ = static_cast<std::uint32_t>(node.number);
    leafGone = leafGone || l == path.size() - 1;
  }
  const Level& leaf = path.back();
  bool accountsLeft = !leafGone;
  if (!leafGone) {
    bool ok = false;
    MACNODE now;
    now.setEntries(leaf.list);
    accountsLeft = false;
    for (const std::size_t offset : now.entryOffsets(ok)) {
      if (!reservedType(readEntry(entryAt(leaf.list, offset)).keyType)) accountsLeft = true;
    }
  }
  if (!accountsLeft && onlySentinels(nodes)) {
    // The last account is gone: back to the shape of a new file, cut to its
    // two nodes.
    nodes.discard();
    makeEmptyShape(nodes);
    nodes.commit();
    file_->truncate(2);
    return;
  }
  writeFreeHead(nodes);
  nodes.commit();
}

}  // namespace korvu
