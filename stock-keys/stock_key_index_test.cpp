#include "stock-keys/stock_key_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frame/message_file.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "platform/screen.h"
#include "platform/sys_calls.h"
#include "records/field_codec.h"
#include "records/stock_key.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string k14(std::string k) {
  k.resize(14, ' ');
  return k;
}

// Key n of an ordered family: "K0000" ... "K9999".
std::string key(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "K%04d", n);
  return k14(text);
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The three records of a new index, spelled out byte by byte.
std::string newIndexBytes() {
  std::string out;
  for (const auto& [level, pointer] :
       std::vector<std::pair<char, std::string>>{{'1', "2"}, {'2', "3"}, {'3', "0"}}) {
    std::string node = "    0";
    node += level;
    node += "14";
    node += std::string(40, ' ');
    node += std::string(14, ' ') + pointer + std::string(5, ' ');
    node += std::string(99 * 20, ' ');
    out += node;
  }
  return out;
}

// ---------------------------------------------------------------------------
// Checks made from the files alone, independent of the index code.

struct TreeCheck {
  std::vector<std::pair<std::string, long>> entries;  // in leaf order
  std::string problem;                                // empty when sound
};

TreeCheck checkTree(const std::filesystem::path& dir) {
  TreeCheck out;
  RecordFile f(dir / "KORVUIDX.DTA", 2048);
  const long count = f.count();
  auto node = [&](long r, char level) -> std::optional<IDXNODE> {
    if (r < 1 || r > count) {
      out.problem = "pointer to record " + std::to_string(r);
      return std::nullopt;
    }
    IDXNODE n = IDXNODE::decode(f.read(r));
    if (n.level() != level) {
      out.problem = "record " + std::to_string(r) + " has level " + n.level();
      return std::nullopt;
    }
    return n;
  };
  const auto root = node(1, '1');
  if (!root) return out;
  if (root->pointer(1) != 2) out.problem = "root entry 1 is not record 2";
  const auto rec2 = node(2, '2');
  if (!rec2) return out;
  if (rec2->pointer(1) != 3) out.problem = "record 2 entry 1 is not record 3";
  // Separator bounds: every key under upper entry i (i >= 2) is >= key i and
  // below key i + 1.
  struct Bounds {
    std::string low, high;  // empty: no bound
  };
  auto boundsOf = [](const IDXNODE& up, int i) {
    Bounds b;
    if (i > 1) b.low = up.keyText(i);
    if (i < 100 && up.used(i + 1)) b.high = up.keyText(i + 1);
    return b;
  };
  auto within = [](const std::string& k, const Bounds& b) {
    return (b.low.empty() || k >= b.low) && (b.high.empty() || k < b.high);
  };
  for (int i = 1; i <= root->count(); ++i) {
    const Bounds outer = boundsOf(*root, i);
    const auto n2 = node(root->pointer(i), '2');
    if (!n2) return out;
    if (i > 1 && n2->count() == 0) out.problem = "empty level-2 node linked";
    for (int j = 1; j <= n2->count(); ++j) {
      const Bounds inner = boundsOf(*n2, j);
      const auto leaf = node(n2->pointer(j), '3');
      if (!leaf) return out;
      if ((i > 1 || j > 1) && leaf->count() == 0) out.problem = "empty leaf linked";
      for (int e = 1; e <= leaf->count(); ++e) {
        std::string k = leaf->keyText(e);
        if (!within(k, outer) || !within(k, inner))
          out.problem = "key " + k + " off its separators";
        if (!out.entries.empty() && out.entries.back().first >= k) {
          out.problem = "leaf order broken at " + k;
        }
        out.entries.emplace_back(std::move(k), leaf->pointer(e));
      }
    }
  }
  if (out.entries.empty()) {
    const std::string shape = newIndexBytes();
    const std::string have = fileText(dir / "KORVUIDX.DTA").substr(0, shape.size());
    if (have != shape) out.problem = "an empty tree without the new-index shape";
  } else if (root->keyText(1) > out.entries.front().first) {
    out.problem = "root entry-1 key above the smallest key";
  }
  return out;
}

// The search as the file format defines it (what the point of sale does):
// entry 1 of a node is never compared; a key below the root's entry-1 key
// is not there.
std::optional<long> referenceFind(const RecordFile& f, const std::string& k) {
  IDXNODE n = IDXNODE::decode(f.read(1));
  if (n.key(1) == std::string(14, ' ') || k < n.key(1)) return std::nullopt;
  for (int level = 1; level <= 3; ++level) {
    int p = 100;
    for (int i = 2; i <= 100; ++i) {
      if (!n.used(i) || n.key(i) > k) {
        p = i - 1;
        break;
      }
    }
    if (level == 3) {
      if (n.key(p) == k) return n.pointer(p);
      return std::nullopt;
    }
    n = IDXNODE::decode(f.read(n.pointer(p)));
  }
  return std::nullopt;
}

class StockKeyIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { index.SKXOPEN(); }

  std::filesystem::path idx() const { return dir / "KORVUIDX.DTA"; }
  std::filesystem::path idk() const { return dir / "KORVUIDK.DTA"; }

  void insert(const std::string& k, long item) {
    index.SKXINSERT(k, item);
    ASSERT_EQ(index.result(), 0) << k;
  }
  void insertRange(int from, int to) {
    for (int n = from; n <= to; ++n) insert(key(n), n + 1);
  }
  void expectFound(const std::string& k, long item) {
    index.SKXSEEK(k);
    EXPECT_TRUE(index.found()) << "'" << k << "'";
    EXPECT_EQ(index.item(), item) << "'" << k << "'";
  }
  void expectSound() {
    const TreeCheck t = checkTree(dir.path());
    EXPECT_EQ(t.problem, "");
  }
  std::string row25() const { return screen.span(25, 1, 80); }

  testing::TempDir dir;
  RecordFile messages{dir / "KORVUMES.DTA", 50};
  Screen screen;
  StockKeyIndex index{dir.path(), messages, true, screen};
};

// ---------------------------------------------------------------------------
// The new index

TEST_F(StockKeyIndexTest, NewIndexHasTheFixedShape) {
  EXPECT_EQ(fileText(idx()), newIndexBytes());
  EXPECT_TRUE(std::filesystem::exists(idk()));
  EXPECT_EQ(std::filesystem::file_size(idk()), 0u);
  index.SKXSEEK(key(1));
  EXPECT_FALSE(index.found());
  EXPECT_EQ(index.item(), 0);
  EXPECT_EQ(index.p1(), 1);
  EXPECT_EQ(index.p2(), 1);
  EXPECT_EQ(index.p3(), 0);
  index.SKXFIRST();
  EXPECT_EQ(index.item(), 0);
  EXPECT_EQ(index.key(), "");
}

TEST_F(StockKeyIndexTest, OpenTwiceIsRefusedAndUseBeforeOpenIsAnError) {
  index.SKXOPEN();
  EXPECT_EQ(index.result(), -1);
  index.SKXCLOSE();
  try {
    index.SKXSEEK(key(1));
    FAIL() << "seek on a closed index";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kBadFileNumber);
  }
}

TEST_F(StockKeyIndexTest, FirstInsertBecomesTheEntryOneKeyOfEveryLevel) {
  insert(key(7), 7);
  RecordFile f(idx(), 2048);
  for (long r = 1; r <= 3; ++r) {
    EXPECT_EQ(IDXNODE::decode(f.read(r)).keyText(1), key(7)) << "record " << r;
  }
  EXPECT_EQ(IDXNODE::decode(f.read(3)).pointer(1), 7);
  EXPECT_EQ(fileText(idk()).substr(6 * 14, 14), key(7));
  expectFound(key(7), 7);
}

TEST_F(StockKeyIndexTest, BlankKeyMeansTheDefaultKey) {
  index.SKXINSERT("", 12);
  expectFound(defaultStockKey(12), 12);
  EXPECT_EQ(fileText(idk()).substr(11 * 14, 14), "            12");
}

// ---------------------------------------------------------------------------
// Regressions of the index as first written

// A fresh index gets item 1's default key, then its first custom key. The
// change used to delete the only key first, empty the root, delete
// KORVUIDK.DTA and warn that the index was lost.
TEST_F(StockKeyIndexTest, FirstCustomKeyOnAFreshIndex) {
  index.SKXINSERT("", 1);
  index.SKXCHANGE(defaultStockKey(1), "LAMP", 1);
  EXPECT_EQ(index.result(), 0);
  expectFound(k14("LAMP"), 1);
  index.SKXSEEK(defaultStockKey(1));
  EXPECT_FALSE(index.found());
  EXPECT_EQ(fileText(idk()), k14("LAMP"));
  EXPECT_EQ(row25(), std::string(80, ' '));
  expectSound();
}

// 150 keys fill record 3 and a second leaf; emptying record 3 used to unlink
// it, and a new smallest key then went into the unlinked record and was lost.
TEST_F(StockKeyIndexTest, LeftmostLeafEmptied) {
  insertRange(0, 149);
  for (int n = 0; n < 50; ++n) {
    index.SKXDELETE(key(n));
    ASSERT_EQ(index.result(), 0);
  }
  expectSound();
  index.SKXFIRST();
  EXPECT_EQ(index.key(), key(50));
  insert(k14("A"), 9);
  expectFound(k14("A"), 9);
  EXPECT_EQ(referenceFind(RecordFile(idx(), 2048), k14("A")), 9);
  index.SKXFIRST();
  EXPECT_EQ(index.key(), k14("A"));
  expectSound();
}

// Leaves K0000..K0049 | K0050..K0100 under the separator K0050. Deleting
// K0050 leaves the separator stale; a key between it and K0051 used to go in
// after the leaf's first entry and hide K0051.
TEST_F(StockKeyIndexTest, KeyUnderAStaleSeparator) {
  insertRange(0, 100);
  index.SKXDELETE(key(50));
  insert(k14("K0050A"), 5000);
  expectFound(k14("K0050A"), 5000);
  expectFound(key(51), 52);
  EXPECT_EQ(referenceFind(RecordFile(idx(), 2048), key(51)), 52);
  EXPECT_EQ(referenceFind(RecordFile(idx(), 2048), k14("K0050A")), 5000);
  expectSound();
}

TEST_F(StockKeyIndexTest, SplitAtTheHundredAndFirstKey) {
  struct Case {
    const char* name;
    std::string extra;
    int lowerCount;
    int upperCount;
  };
  for (const Case& c :
       {Case{"upper half", key(500), 50, 51}, Case{"lower half", k14("K0000A"), 51, 50},
        Case{"below all", k14("A"), 51, 50}}) {
    SCOPED_TRACE(c.name);
    index.SKXBUILD();
    for (int n = 0; n < 100; ++n) insert(key(n), n + 1);
    RecordFile f(idx(), 2048);
    ASSERT_EQ(f.count(), 3);
    insert(c.extra, 999);
    ASSERT_EQ(f.count(), 4);
    const IDXNODE lower = IDXNODE::decode(f.read(3));
    const IDXNODE upper = IDXNODE::decode(f.read(4));
    EXPECT_EQ(lower.count(), c.lowerCount);
    EXPECT_EQ(upper.count(), c.upperCount);
    EXPECT_EQ(fileText(idx()).substr(3 * 2048, 48), fileText(idx()).substr(2 * 2048, 48));
    const IDXNODE rec2 = IDXNODE::decode(f.read(2));
    EXPECT_EQ(rec2.keyText(2), upper.keyText(1));
    EXPECT_EQ(fileText(idx()).substr(2048 + 48 + 20 + 14, 6), "     4");
    expectFound(c.extra, 999);
    expectSound();
  }
}

TEST_F(StockKeyIndexTest, PreviousAfterLastAndNextAfterLast) {
  insertRange(0, 120);
  index.SKXLAST();
  EXPECT_EQ(index.p1(), 101);
  EXPECT_EQ(index.item(), 0);
  index.SKXPREV();
  EXPECT_EQ(index.key(), key(120));
  EXPECT_EQ(index.item(), 121);
  index.SKXNEXT();
  EXPECT_EQ(index.item(), 0);
  EXPECT_EQ(index.key(), "");
  EXPECT_FALSE(index.found());
  index.SKXPREV();
  EXPECT_EQ(index.key(), key(120));

  index.SKXFIRST();
  EXPECT_EQ(index.key(), key(0));
  EXPECT_EQ(index.p1(), 1);
  EXPECT_EQ(index.p2(), 1);
  EXPECT_EQ(index.p3(), 1);
  index.SKXPREV();
  EXPECT_EQ(index.item(), 0);
  EXPECT_EQ(index.key(), "");
  EXPECT_EQ(index.p1(), 0);
  EXPECT_EQ(index.p2(), 1);
  EXPECT_EQ(index.p3(), 1);
  index.SKXNEXT();
  EXPECT_EQ(index.key(), key(0));
}

// ---------------------------------------------------------------------------
// Operations

TEST_F(StockKeyIndexTest, WalkingBothWaysVisitsEveryKeyOnce) {
  insertRange(0, 299);
  std::vector<std::string> forward;
  for (index.SKXFIRST(); index.item() != 0; index.SKXNEXT()) forward.push_back(index.key());
  ASSERT_EQ(forward.size(), 300u);
  for (int n = 0; n < 300; ++n) EXPECT_EQ(forward[n], key(n));
  std::vector<std::string> back;
  index.SKXLAST();
  for (index.SKXPREV(); index.item() != 0; index.SKXPREV()) back.push_back(index.key());
  EXPECT_EQ(back, std::vector<std::string>(forward.rbegin(), forward.rend()));
}

TEST_F(StockKeyIndexTest, FindRestsOnTheKeyOrTheNextGreater) {
  insertRange(0, 150);
  struct Case {
    std::string sought;
    std::string rests;
  };
  for (const Case& c :
       {Case{key(10), key(10)}, Case{k14("K0010A"), key(11)}, Case{k14("A"), key(0)},
        Case{key(49) + "", key(49)}, Case{k14("K0049Z"), key(50)}, Case{k14("Z"), ""}}) {
    index.SKXFIND(c.sought);
    EXPECT_EQ(index.key(), c.rests) << c.sought;
  }
}

TEST_F(StockKeyIndexTest, ItemLooksUpTheItemsKey) {
  insertRange(0, 10);
  index.SKXITEM(5);  // item 5 holds key 4
  EXPECT_EQ(index.key(), key(4));
  EXPECT_EQ(index.item(), 5);
  for (const long outside : {0L, -1L, 12L, 99999L}) {
    index.SKXITEM(outside);
    EXPECT_EQ(index.key(), key(4)) << outside;
    EXPECT_EQ(index.item(), 5) << outside;
  }
}

TEST_F(StockKeyIndexTest, DuplicateInsertChangesNoFile) {
  insertRange(0, 10);
  const std::string tree = fileText(idx());
  const std::string keys = fileText(idk());
  index.SKXINSERT(key(3), 77);
  EXPECT_EQ(index.result(), -1);
  EXPECT_EQ(index.duplicates(), 1);
  EXPECT_EQ(fileText(idx()), tree);
  EXPECT_EQ(fileText(idk()), keys);
}

TEST_F(StockKeyIndexTest, ChangeToAKeyInUseIsReportedAndChangesNothing) {
  insertRange(0, 10);
  const std::string tree = fileText(idx());
  index.SKXCHANGE(key(2), key(3), 3);
  EXPECT_EQ(index.result(), -1);
  EXPECT_EQ(fileText(idx()), tree);
  expectFound(key(2), 3);
  expectFound(key(3), 4);
}

// A change whose new key is in the tree for this same item already (a save
// cut short, a key file that was missing) counts as done: the old key goes,
// the key record follows. An old key leading to another item stays.
TEST_F(StockKeyIndexTest, ChangeToAKeyThisItemHoldsAlreadyCountsAsDone) {
  insertRange(0, 10);
  insert(key(500), 3);  // item 3 has K0002 and K0500
  index.SKXCHANGE(key(2), key(500), 3);
  EXPECT_EQ(index.result(), 0);
  EXPECT_EQ(index.duplicates(), 0);
  expectFound(key(500), 3);
  index.SKXSEEK(key(2));
  EXPECT_FALSE(index.found());
  EXPECT_EQ(field::text(RecordFile(idk(), kStockKeyLength).read(3), 0, 14), key(500));

  index.SKXCHANGE(key(4), key(500), 3);  // K0004 is item 5's
  EXPECT_EQ(index.result(), 0);
  expectFound(key(4), 5);
  expectSound();
}

TEST_F(StockKeyIndexTest, DeleteOfAMissingKeyIsReported) {
  insertRange(0, 3);
  index.SKXDELETE(key(9));
  EXPECT_EQ(index.result(), -1);
  index.SKXDELETE(key(2));
  EXPECT_EQ(index.result(), 0);
  index.SKXDELETE(key(2));
  EXPECT_EQ(index.result(), -1);
}

TEST_F(StockKeyIndexTest, EmptiedTreeIsTheNewIndexShapeAndKeepsTheKeyFile) {
  insertRange(0, 260);
  for (int n = 260; n >= 0; --n) index.SKXDELETE(key(n));
  EXPECT_EQ(fileText(idx()).substr(0, 3 * 2048), newIndexBytes());
  EXPECT_TRUE(std::filesystem::exists(idk()));
  EXPECT_EQ(std::filesystem::file_size(idk()), 261u * 14u);
  EXPECT_EQ(row25(), std::string(80, ' '));
  insert(key(5), 6);
  expectFound(key(5), 6);
  expectSound();
}

TEST_F(StockKeyIndexTest, BuildRewritesTheFileInPlace) {
  insertRange(0, 200);
  index.SKXBUILD();
  EXPECT_EQ(fileText(idx()), newIndexBytes());
  index.SKXSEEK(key(3));
  EXPECT_FALSE(index.found());
}

// ---------------------------------------------------------------------------
// Damaged and lost files

TEST_F(StockKeyIndexTest, DamagedPointersGiveAClearError) {
  insertRange(0, 150);  // records 1..4
  struct Case {
    const char* name;
    long record;
    int entry;
    std::string pointer;
  };
  for (const Case& c :
       {Case{"beyond the file", 1, 1, "   999"}, Case{"record 0 below the root", 2, 1, "     0"},
        Case{"a level-2 node where a leaf belongs", 2, 2, "     2"},
        Case{"the root itself", 1, 1, "     1"}}) {
    SCOPED_TRACE(c.name);
    RecordFile f(idx(), 2048);
    const Bytes good = f.read(c.record);
    Bytes bad = good;
    std::copy(c.pointer.begin(), c.pointer.end(), bad.begin() + 48 + 20 * (c.entry - 1) + 14);
    f.write(c.record, bad);
    try {
      // A walk over every leaf and both ends meets the damage somewhere.
      index.SKXFIRST();
      for (int i = 0; i < 200 && index.item() != 0; ++i) index.SKXNEXT();
      index.SKXLAST();
      index.SKXPREV();
      FAIL() << "walked a damaged tree without an error";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), rterr::kBadRecordNumber);
      EXPECT_NE(std::string(e.what()).find("KORVUIDX.DTA"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(index.lockHeld());
    f.write(c.record, good);
  }
  expectFound(key(10), 11);
}

TEST_F(StockKeyIndexTest, LostRootIsReportedAndTheIndexStillWorks) {
  insertRange(0, 5);
  index.SKXCLOSE();
  {
    // The state the first version left after its emptied-root case.
    RecordFile f(idx(), 2048);
    Bytes root = f.read(1);
    std::fill(root.begin() + 48, root.end(), ' ');
    f.write(1, root);
  }
  screen.color(7, 0);
  index.SKXOPEN();
  EXPECT_EQ(screen.span(25, 1, 46), "SYSERR:Warning, Run Diagnostic #6 Immediately.");
  EXPECT_EQ(screen.attrAt(25, 1), attrOf(15, 0));
  EXPECT_EQ(screen.foreground(), 7);
  index.SKXSEEK(key(1));
  EXPECT_FALSE(index.found());
  insert(key(1), 2);
  expectFound(key(1), 2);
  expectSound();
}

// A tree file of random bytes (with plausible level bytes, so that the
// walk gets past the first check): every operation ends, either working or
// with the damaged-file error.
TEST_F(StockKeyIndexTest, RandomTreeBytesNeverHangOrCrash) {
  std::mt19937 rng(2048);
  const std::string alphabet = " 0123456789ABCK";
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    index.SKXCLOSE();
    {
      RecordFile f(idx(), 2048);
      const long nodes = 3 + static_cast<long>(rng() % 6);
      for (long r = 1; r <= nodes; ++r) {
        Bytes node(2048);
        for (auto& b : node) b = static_cast<std::uint8_t>(alphabet[rng() % alphabet.size()]);
        node[5] = static_cast<std::uint8_t>('1' + (r == 1 ? 0 : 1 + rng() % 2));
        f.write(r, node);
      }
    }
    try {
      index.SKXOPEN();
      index.SKXSEEK(key(rng() % 100));
      index.SKXFIND(key(rng() % 100));
      index.SKXFIRST();
      for (int i = 0; i < 1000 && index.item() != 0; ++i) index.SKXNEXT();
      index.SKXLAST();
      for (int i = 0; i < 1000 && (i == 0 || index.item() != 0); ++i) index.SKXPREV();
      index.SKXINSERT(key(rng() % 100), 5);
      index.SKXDELETE(key(rng() % 100));
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), rterr::kBadRecordNumber) << e.what();
    }
    EXPECT_FALSE(index.lockHeld());
  }
}

// ---------------------------------------------------------------------------
// Stations

TEST_F(StockKeyIndexTest, LockHeldByAnotherStationStopsTheOperationUntouched) {
  insertRange(0, 10);
  const std::string tree = fileText(idx());
  RecordFile otherStation(dir / "KORVUMES.DTA", 50);
  otherStation.lock(mesrec::kIndexLock);
  try {
    index.SKXINSERT(key(50), 51);
    FAIL() << "insert went ahead under another station's lock";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kPermissionDenied);
  }
  EXPECT_EQ(fileText(idx()), tree);
  EXPECT_FALSE(index.lockHeld());
  otherStation.unlock(mesrec::kIndexLock);
  insert(key(50), 51);  // the retry
  EXPECT_FALSE(messages.holds(mesrec::kIndexLock));
  otherStation.lock(mesrec::kIndexLock);  // free again after the operation
}

TEST_F(StockKeyIndexTest, TwoStationsShareOneIndex) {
  RecordFile otherMessages(dir / "KORVUMES.DTA", 50);
  StockKeyIndex other(dir.path(), otherMessages, true, screen);
  other.SKXOPEN();  // finds the index built, builds nothing
  insert(key(1), 2);
  other.SKXSEEK(key(1));
  EXPECT_TRUE(other.found());
  other.SKXINSERT(key(0), 1);
  index.SKXNEXT();  // from key 1: nothing after it
  EXPECT_EQ(index.item(), 0);
  index.SKXPREV();
  EXPECT_EQ(index.key(), key(1));
  index.SKXPREV();
  EXPECT_EQ(index.key(), key(0));  // the other station's key
}

// ---------------------------------------------------------------------------
// Faults: the Nth read, write or stat of the index files fails

// Fails call number `failAt` among pread, pwrite and fstat: a read or stat
// with EIO, a write with ENOSPC after it has taken the first bytes of the
// record (a torn write).
class FailingCalls : public SysCalls {
 public:
  explicit FailingCalls(int failAt) : failAt_(failAt) {}
  bool fired() const { return fired_; }
  int expectedCode() const { return expected_; }
  void disarm() { failAt_ = 0; }

  long pread(int fd, void* buf, std::size_t count, std::int64_t offset) override {
    if (hit(rterr::kDeviceIo)) {
      errno = EIO;
      return -1;
    }
    return SysCalls::pread(fd, buf, count, offset);
  }
  long pwrite(int fd, const void* buf, std::size_t count, std::int64_t offset) override {
    if (hit(rterr::kDiskFull)) {
      SysCalls::pwrite(fd, buf, std::min<std::size_t>(count, 20), offset);
      errno = ENOSPC;
      return -1;
    }
    return SysCalls::pwrite(fd, buf, count, offset);
  }
  int fstat(int fd, struct stat* st) override {
    if (hit(rterr::kDeviceIo)) {
      errno = EIO;
      return -1;
    }
    return SysCalls::fstat(fd, st);
  }

 private:
  bool hit(int code) {
    if (++calls_ != failAt_) return false;
    fired_ = true;
    expected_ = code;
    return true;
  }
  int failAt_;
  int calls_ = 0;
  bool fired_ = false;
  int expected_ = 0;
};

// Item 1 changes its key K0000 for K0500 in a full leaf: the new key splits
// the leaf (three node writes and the key record), then the old one goes.
// Whichever call fails, the error reaches the caller, no lock stays held,
// every other key is still found (by the index and by the format's own
// search), and item 1 keeps at least one of its two keys.
TEST_F(StockKeyIndexTest, FaultInjectionDuringAChangeThatSplits) {
  insertRange(0, 99);
  index.SKXCLOSE();
  const std::string tree = fileText(idx());
  const std::string keyFile = fileText(idk());
  for (int n = 1;; ++n) {
    SCOPED_TRACE("failing call " + std::to_string(n));
    {
      std::ofstream(idx(), std::ios::binary | std::ios::trunc) << tree;
      std::ofstream(idk(), std::ios::binary | std::ios::trunc) << keyFile;
    }
    FailingCalls calls(n);
    StockKeyIndex faulty(dir.path(), messages, true, screen, calls);
    try {
      faulty.SKXOPEN();
      faulty.SKXCHANGE(key(0), key(500), 1);
    } catch (const RunError& e) {
      EXPECT_TRUE(calls.fired());
      EXPECT_EQ(e.code(), calls.expectedCode());
    }
    EXPECT_FALSE(messages.holds(mesrec::kIndexLock));
    if (!calls.fired()) {
      EXPECT_EQ(faulty.result(), 0);
      EXPECT_GT(n, 6);  // the scenario did reach its writes
      break;
    }
    calls.disarm();
    faulty.SKXCLOSE();

    index.SKXOPEN();
    const RecordFile file(idx(), 2048);
    for (int k = 1; k < 100; ++k) {
      index.SKXSEEK(key(k));
      ASSERT_TRUE(index.found()) << key(k);
      ASSERT_EQ(referenceFind(file, key(k)), k + 1) << key(k);
    }
    index.SKXSEEK(key(0));
    const bool oldKey = index.found();
    index.SKXSEEK(key(500));
    EXPECT_TRUE(oldKey || index.found());
    index.SKXCLOSE();
  }
}

// ---------------------------------------------------------------------------
// Interrupted changes: rolled back by whoever takes the lock next
//
// Item 1 changes its key K0000 for K0500 in a full leaf of 100 keys: the
// change writes a new leaf, the level-2 node, the old leaf and the key
// record (and, before the journal existed, left 50 keys in both leaves or an
// orphan key when cut short). For every N the Nth write or flush fails or
// the station dies there; then the tree is checked from the files.

class InterruptedChangeTest : public StockKeyIndexTest {
 protected:
  void SetUp() override {
    StockKeyIndexTest::SetUp();
    insertRange(0, 99);
    index.SKXCLOSE();
    tree = fileText(idx());
    keyFile = fileText(idk());
  }
  void restoreFiles() {
    std::ofstream(idx(), std::ios::binary | std::ios::trunc) << tree;
    std::ofstream(idk(), std::ios::binary | std::ios::trunc) << keyFile;
    std::filesystem::remove(dir / kStockKeyChangeJournal);
    std::filesystem::remove(dir / kStockKeyRebuildJournal);
  }
  // A journal with something in it (a kill at its own write leaves it empty).
  bool journalLeft() const {
    std::error_code ec;
    return std::filesystem::file_size(dir / kStockKeyChangeJournal, ec) > 0 && !ec;
  }

  std::vector<std::string> walk(StockKeyIndex& station, bool forward) {
    std::vector<std::string> keys;
    if (forward) {
      station.SKXFIRST();
    } else {
      station.SKXLAST();
      station.SKXPREV();
    }
    for (int guard = 0; station.item() != 0 && guard < 1000; ++guard) {
      keys.push_back(station.key());
      forward ? station.SKXNEXT() : station.SKXPREV();
    }
    if (!forward) std::reverse(keys.begin(), keys.end());
    return keys;
  }

  // The four checks: the leaves strictly ascending (and within their
  // separators), a forward and a backward walk giving the same keys, the
  // tree's keys equal to the key file's; then the same change made again
  // succeeds, and the checks hold after it.
  void expectSoundAndChangeable(StockKeyIndex& station) {
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "after the recovery" : "after the change made again");
      const TreeCheck t = checkTree(dir.path());
      EXPECT_EQ(t.problem, "");
      std::vector<std::string> leafKeys;
      std::set<std::pair<std::string, long>> treePairs;
      for (const auto& [k, item] : t.entries) {
        leafKeys.push_back(k);
        treePairs.insert({k, item});
      }
      EXPECT_EQ(walk(station, true), leafKeys);
      EXPECT_EQ(walk(station, false), leafKeys);
      std::set<std::pair<std::string, long>> filePairs;
      const RecordFile keys(idk(), kStockKeyLength);
      for (long m = 1; m <= keys.count(); ++m) {
        filePairs.insert({field::text(keys.read(m), 0, kStockKeyLength), m});
      }
      EXPECT_EQ(treePairs, filePairs);
      EXPECT_EQ(treePairs.size(), 100u);
      if (round == 1) break;
      station.SKXCHANGE(key(0), key(500), 1);
      EXPECT_EQ(station.result(), 0);
      station.SKXSEEK(key(500));
      EXPECT_TRUE(station.found());
      EXPECT_EQ(station.item(), 1);
      station.SKXSEEK(key(0));
      EXPECT_FALSE(station.found());
    }
  }

  std::string tree, keyFile;
  std::vector<std::string> notices;
};

TEST_F(InterruptedChangeTest, AFailedWriteOrFlushIsUndoneAndTheChangeMadeAgain) {
  struct Fault {
    const char* name;
    int errnum;
    std::size_t torn;
    int code;
  };
  for (const Fault& f : {Fault{"disk full mid-record", ENOSPC, 20, rterr::kDiskFull},
                         Fault{"I/O error", EIO, 0, rterr::kDeviceIo}}) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at write or flush " + std::to_string(n));
      restoreFiles();
      testing::FaultSysCalls calls;
      StockKeyIndex station(dir.path(), messages, true, screen, calls);
      notices.clear();
      station.setNotice([&](std::string_view t) { notices.emplace_back(t); });
      station.SKXOPEN();
      calls.failAt(n, f.errnum, {testing::Call::Write, testing::Call::Sync}, f.torn);
      const int code = testing::errorOf([&] { station.SKXCHANGE(key(0), key(500), 1); });
      EXPECT_FALSE(messages.holds(mesrec::kIndexLock));
      if (!calls.fired()) {
        EXPECT_EQ(code, 0);
        EXPECT_GT(n, 6);  // the journal, four records, the flushes
        break;
      }
      EXPECT_EQ(code, f.code);
      const bool left = journalLeft();
      calls.disarm();
      // The trap's retry: the same station takes the lock again.
      station.SKXSEEK(key(1));
      EXPECT_EQ(notices,
                left ? std::vector<std::string>{kStockKeyRolledBack} : std::vector<std::string>{});
      expectSoundAndChangeable(station);
      EXPECT_LE(notices.size(), 1u);  // said once
    }
  }
}

TEST_F(InterruptedChangeTest, AStationKilledAtAnyWriteIsRolledBackByTheNext) {
  for (long n = 1;; ++n) {
    SCOPED_TRACE("killed at write or flush " + std::to_string(n));
    restoreFiles();
    bool killed = false;
    {
      testing::FaultSysCalls calls;
      RecordFile ownMessages(dir / "KORVUMES.DTA", 50);
      StockKeyIndex station(dir.path(), ownMessages, true, screen, calls);
      station.SKXOPEN();
      calls.killAt(n, {testing::Call::Write, testing::Call::Sync, testing::Call::Unlink});
      try {
        station.SKXCHANGE(key(0), key(500), 1);
      } catch (const testing::Killed&) {
        killed = true;
      }
    }
    if (!killed) break;
    const bool left = journalLeft();
    StockKeyIndex next(dir.path(), messages, true, screen);
    notices.clear();
    next.setNotice([&](std::string_view t) { notices.emplace_back(t); });
    next.SKXOPEN();
    EXPECT_FALSE(journalLeft());
    EXPECT_EQ(notices,
              left ? std::vector<std::string>{kStockKeyRolledBack} : std::vector<std::string>{});
    expectSoundAndChangeable(next);
    EXPECT_LE(notices.size(), 1u);
  }
}

// The point of sale changed a node the interrupted change had written: that
// node cannot go back, so the tree is rebuilt from the key file.
TEST_F(InterruptedChangeTest, ANodeChangedSinceTheInterruptionRebuildsTheTree) {
  {
    testing::FaultSysCalls calls;
    RecordFile ownMessages(dir / "KORVUMES.DTA", 50);
    StockKeyIndex station(dir.path(), ownMessages, true, screen, calls);
    station.SKXOPEN();
    calls.killAt(4, {testing::Call::Write});  // the journal, the new leaf, the level-2 node
    EXPECT_THROW(station.SKXCHANGE(key(0), key(500), 1), testing::Killed);
  }
  {
    RecordFile file(idx(), 2048);
    Bytes node2 = file.read(2);
    node2[20] = 'P';  // a blank of the header: what the change wrote is gone
    file.write(2, node2);
  }
  StockKeyIndex next(dir.path(), messages, true, screen);
  next.SKXOPEN();
  std::string line = kStockKeyRebuilt;
  line.resize(50, ' ');
  EXPECT_EQ(screen.span(25, 2, 51), line);
  expectSoundAndChangeable(next);
}

TEST_F(InterruptedChangeTest, ARebuildCutShortRunsAgain) {
  for (long n = 1;; ++n) {
    SCOPED_TRACE("rebuild killed at write or flush " + std::to_string(n));
    restoreFiles();
    bool killed = false;
    {
      testing::FaultSysCalls calls;
      RecordFile ownMessages(dir / "KORVUMES.DTA", 50);
      StockKeyIndex station(dir.path(), ownMessages, true, screen, calls);
      station.SKXOPEN();
      calls.killAt(n, {testing::Call::Write, testing::Call::Sync, testing::Call::Truncate,
                       testing::Call::Unlink});
      try {
        station.rebuildFromKeyFile();
      } catch (const testing::Killed&) {
        killed = true;
      }
    }
    StockKeyIndex next(dir.path(), messages, true, screen);
    next.SKXOPEN();
    expectSoundAndChangeable(next);
    if (!killed) break;
  }
}

// ---------------------------------------------------------------------------
// Model tests: random operations against a std::map

struct Model {
  std::map<std::string, long> keys;
  std::set<long> items;  // items holding a key: one key per item

  // After each step: the leaves hold exactly the model, in order, records 1
  // to 3 linked; every key is found by the index and by the format's own
  // search; each key's record in KORVUIDK.DTA holds it.
  void check(const std::filesystem::path& dir, StockKeyIndex& index, bool everyKey) {
    const TreeCheck t = checkTree(dir);
    ASSERT_EQ(t.problem, "");
    ASSERT_EQ(t.entries.size(), keys.size());
    auto it = keys.begin();
    for (const auto& [k, item] : t.entries) {
      ASSERT_EQ(k, it->first);
      ASSERT_EQ(item, it->second);
      ++it;
    }
    if (!everyKey) return;
    const RecordFile idx(dir / "KORVUIDX.DTA", 2048);
    const RecordFile idk(dir / "KORVUIDK.DTA", 14);
    for (const auto& [k, item] : keys) {
      index.SKXSEEK(k);
      ASSERT_TRUE(index.found()) << "'" << k << "'";
      ASSERT_EQ(index.item(), item) << "'" << k << "'";
      ASSERT_EQ(referenceFind(idx, k), item) << "'" << k << "'";
      const Bytes stored = idk.read(item);
      ASSERT_EQ(std::string(stored.begin(), stored.end()), k);
    }
  }
};

// Keys from a small alphabet so that they collide, share prefixes and sort
// around one another; some are default keys (leading blanks).
std::string randomKey(std::mt19937& rng) {
  static const std::string alphabet = "0123456789ABCDEF -";
  if (rng() % 5 == 0) return defaultStockKey(1 + static_cast<long>(rng() % 99998));
  std::string k(1 + rng() % 6, ' ');
  for (char& c : k) c = alphabet[rng() % alphabet.size()];
  if (k[0] == ' ') k[0] = 'Z';
  return k14(k);
}

// One random step; `insertShare` (of 10) sets how fast the tree grows.
void randomStep(std::mt19937& rng, Model& m, StockKeyIndex& index, unsigned insertShare) {
  const unsigned op = rng() % 10;
  auto anyKey = [&]() {
    auto it = m.keys.begin();
    std::advance(it, static_cast<long>(rng() % m.keys.size()));
    return *it;
  };
  if (op < insertShare || m.keys.empty()) {
    const std::string k = randomKey(rng);
    long item;
    do {
      item = 1 + static_cast<long>(rng() % 99998);
    } while (m.items.contains(item));
    index.SKXINSERT(k, item);
    if (m.keys.contains(k)) {
      ASSERT_EQ(index.result(), -1) << k;
    } else {
      ASSERT_EQ(index.result(), 0) << k;
      m.keys[k] = item;
      m.items.insert(item);
    }
  } else if (op < insertShare + (10 - insertShare) / 2 || rng() % 4 == 0) {
    const std::string k = rng() % 8 == 0 ? randomKey(rng) : anyKey().first;
    index.SKXDELETE(k);
    const auto it = m.keys.find(k);
    ASSERT_EQ(index.result(), it != m.keys.end() ? 0 : -1) << k;
    if (it != m.keys.end()) {
      m.items.erase(it->second);
      m.keys.erase(it);
    }
  } else {
    const auto [from, item] = anyKey();
    const std::string to = randomKey(rng);
    index.SKXCHANGE(from, to, item);
    if (to == from) {
      ASSERT_EQ(index.result(), 0);
    } else if (m.keys.contains(to)) {
      ASSERT_EQ(index.result(), -1) << to;
    } else {
      ASSERT_EQ(index.result(), 0) << to;
      m.keys.erase(from);
      m.keys[to] = item;
    }
  }
}

// Grows to a few hundred keys and shrinks to none, twice over: leaves
// split, empty (the leftmost among them) and are unlinked, separators go
// stale, and the tree returns to the new-index shape.
TEST_F(StockKeyIndexTest, ModelChurnCheckedAfterEveryStep) {
  std::mt19937 rng(20240611);
  Model m;
  for (int round = 0; round < 2; ++round) {
    for (int step = 0; step < 450; ++step) {
      randomStep(rng, m, index, 7);
      m.check(dir.path(), index, true);
      if (HasFatalFailure()) return;
    }
    for (int step = 0; m.keys.size() > 0 && step < 3000; ++step) {
      randomStep(rng, m, index, 2);
      m.check(dir.path(), index, step % 5 == 0);
      if (HasFatalFailure()) return;
    }
    while (!m.keys.empty()) {
      index.SKXDELETE(m.keys.begin()->first);
      m.keys.erase(m.keys.begin());
    }
    m.items.clear();
    m.check(dir.path(), index, true);
    if (HasFatalFailure()) return;
  }
}

// Enough keys for level-2 nodes to split, with deletes and changes mixed in.
TEST_F(StockKeyIndexTest, ModelGrowthPastLevelTwoSplits) {
  std::mt19937 rng(7);
  Model m;
  for (int step = 1; step <= 20000; ++step) {
    randomStep(rng, m, index, 9);
    if (HasFatalFailure()) return;
    if (step % 500 == 0) m.check(dir.path(), index, step % 5000 == 0);
    if (HasFatalFailure()) return;
  }
  m.check(dir.path(), index, true);
  RecordFile root(idx(), 2048);
  EXPECT_GT(IDXNODE::decode(root.read(1)).count(), 1) << "no level-2 split happened";
}

}  // namespace
}  // namespace korvu
