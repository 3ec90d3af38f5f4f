/*
 * Tests the name index both by what its operations return and by the raw bytes they leave in the
 * file. IndexFixture opens a new index in a temporary directory; a test then makes changes and
 * compares the outcome with known record numbers, a sorted model or the byte image of a new file.
 * The long random test sends each change to the index and to a std::map through ModelRun, and
 * finds, walks and leaf entries must then agree. The damage tests overwrite fields of a sound file
 * and expect an error naming it. Within a test the order of calls matters, because next and
 * previous start from the position the last search left.
 */
#include "name-index/account_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>

#include "name-index/mac_node.h"
#include "name-index/name_index_test_support.h"
#include "platform/record_file.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using std::string_literals::operator""s;
using testing::checkIndexFile;
using testing::entryKey;
using testing::fileBytes;

// The two nodes of a new file, spelled out byte by byte.
std::string emptyShapeBytes() {
  std::string root(1024, '\0');
  // Bytes used come first, low byte first (0B 00 = 11), then the level (1), then the dummy entry
  // from byte 3. Its child, high byte first, is node 2, and its last four bytes, 10 to 13, are the
  // free-chain head, here 0. The s suffix keeps the zero bytes, at which a plain literal would
  // end.
  root.replace(0, 14, "\x0B\x00\x01\x06\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00"s);
  std::string leaf(1024, '\0');
  // Two sentinels of 11 bytes make 22 (hex 16) bytes used; with the three bytes ahead of the
  // entries that fills 25 bytes, and the rest of the node must be zero too.
  leaf.replace(0, 25,
               "\x16\x00\x00"
               "\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
               "\x06\x00\x00\x00\x00\xFF\xFF\x00\x00\x00\x00"s);
  return root + leaf;
}

// The index keeps references to messages and calls, so both are declared before it: members are
// built in this order and destroyed in reverse. The network flag is set, so the operations here
// really take lock record 102.
struct IndexFixture {
  testing::TempDir dir;
  testing::NoFlush calls;
  RecordFile messages{dir / "KORVUMES.DTA", 50};
  AccountIndex index{dir.path(), messages, true, calls};
  std::filesystem::path file() const { return dir / "KORVUMAC.DTA"; }
  IndexFixture() { index.open(); }
};

// Pads with blanks to 30 characters; a longer name would be cut. Tests compare returned keys with
// the padded form, so trailing blanks must survive the packing of the key.
std::string name30(std::string name) {
  name.resize(30, ' ');
  return name;
}

TEST(AccountIndexShape, ANewFileHoldsTheDummyAndTheTwoSentinels) {
  IndexFixture f;
  EXPECT_EQ(fileBytes(f.file()), emptyShapeBytes());
  // Only the sentinels are there, and they are of other types, so a search that lands on one must
  // report nothing instead of handing it out as a customer.
  EXPECT_FALSE(f.index.first(keytype::kCustomer).found());
  const IndexResult none = f.index.last(keytype::kCustomer);
  EXPECT_EQ(none.record, -1);
  EXPECT_EQ(none.key, "\xFF");
  EXPECT_FALSE(f.index.hasPosition());
  // Opening again changes nothing.
  f.index.open();
  EXPECT_EQ(fileBytes(f.file()), emptyShapeBytes());
}

TEST(AccountIndexFind, SameNamesInAccountOrderAndPrefixes) {
  IndexFixture f;
  // Record 12 goes in before 7 on purpose: equal names must come back by record number and not in
  // the order of their insertion.
  f.index.insert(keytype::kCustomer, name30("SMITH JOHN"), 12);
  f.index.insert(keytype::kCustomer, name30("SMITH JOHN"), 7);
  f.index.insert(keytype::kCustomer, name30("SMYTHE ANN"), 3);
  f.index.insert(keytype::kVendor, name30("AAA SUPPLY"), 1);

  IndexResult r = f.index.find(keytype::kCustomer, name30("SMITH JOHN"), 0);
  EXPECT_EQ(r.record, 7);
  EXPECT_EQ(r.key, name30("SMITH JOHN"));
  EXPECT_EQ(r.keyType, keytype::kCustomer);
  // The index has a position here, so next steps from it; the key and record + 1 would only serve
  // as the start of a find if there were none.
  r = f.index.next(keytype::kCustomer, r.key, r.record + 1);
  EXPECT_EQ(r.record, 12);
  r = f.index.next(keytype::kCustomer, r.key, r.record + 1);
  EXPECT_EQ(r.record, 3);
  // Past the customers the vendor's entry is of another type: not found.
  r = f.index.next(keytype::kCustomer, r.key, r.record + 1);
  EXPECT_FALSE(r.found());
  EXPECT_FALSE(f.index.hasPosition());

  // A shorter key sorts ahead of the names it begins, so a find for a prefix lands on the first of
  // them: "S" gives SMITH JOHN with record 7. "T" lies past the last customer and meets the vendor
  // entry, which does not count.
  EXPECT_EQ(f.index.find(keytype::kCustomer, "SMY", 0).record, 3);
  EXPECT_EQ(f.index.find(keytype::kCustomer, "S", 0).record, 7);
  EXPECT_FALSE(f.index.find(keytype::kCustomer, "T", 0).found());
  // Last of the customers even though a vendor entry follows them.
  EXPECT_EQ(f.index.last(keytype::kCustomer).record, 3);
  // Steps back from the entry last() found, SMYTHE ANN, so the empty key plays no part. The
  // neighbour is SMITH JOHN with the higher record, 12.
  EXPECT_EQ(f.index.previous(keytype::kCustomer, "", 3).record, 12);
  EXPECT_EQ(f.index.first(keytype::kVendor).record, 1);
}

TEST(AccountIndexInsert, AnEntryThatIsThereAlreadyIsNotAddedTwice) {
  IndexFixture f;
  f.index.insert(keytype::kCustomer, name30("BROWN"), 5);
  const std::string before = fileBytes(f.file());
  // Type, key and record all match here. The same name under another record number would be a new
  // entry, as with the two SMITH JOHNs above.
  f.index.insert(keytype::kCustomer, name30("BROWN"), 5);
  EXPECT_EQ(fileBytes(f.file()), before);
}

// An entry of `size` bytes (a key of size - 10 letters).
std::string keyOfEntrySize(char letter, std::size_t size) {
  // Besides the key an entry takes 10 bytes: one leading byte, four of child pointer, one of type
  // and four of record number. A size of 51 therefore gives 41 letters. The size must be at least
  // 10, or the unsigned subtraction wraps round.
  return std::string(size - 10, letter);
}

TEST(AccountIndexInsert, ANodeSplitsWhenTheEntryWouldReachTheLastByte) {
  // The leaf holds the sentinels (22 bytes) and 19 entries of 51 bytes:
  // 991 bytes used. An entry of 29 bytes fits (1020, below 1021), one of 30
  // does not.
  for (const std::size_t size : {29u, 30u}) {
    SCOPED_TRACE(size);
    IndexFixture f;
    for (int i = 0; i < 19; ++i) {
      f.index.insert(keytype::kVendor, keyOfEntrySize(static_cast<char>('A' + i), 51), 1);
    }
    // Still two nodes, so the next insert is the first that could split the leaf.
    ASSERT_EQ(fileBytes(f.file()).size(), 2048u);
    f.index.insert(keytype::kVendor, keyOfEntrySize('Z', size), 1);
    const auto check = checkIndexFile(f.file());
    EXPECT_EQ(check.problem, "");
    EXPECT_EQ(check.nodes, size == 29 ? 2 : 3);
    // 19 entries, the new one and the two sentinels: a split must neither lose nor double an
    // entry.
    EXPECT_EQ(check.entries.size(), 22u);
  }
}

TEST(AccountIndexInsert, ASplitThatCannotBePlacedChangesNothing) {
  // At the three-quarter split point (766) the entry starting at 762 stays
  // left and would end at 1022, past the entry area: the index error.
  IndexFixture f;
  // The low sentinel takes 11 bytes, then A ends at 262, B at 512 and C at 762, where D belongs,
  // ahead of the high sentinel. With that sentinel 773 bytes are used, and 260 more do not fit, so
  // D forces a split.
  f.index.insert(keytype::kVendor, keyOfEntrySize('A', 251), 1);
  f.index.insert(keytype::kVendor, keyOfEntrySize('B', 250), 1);
  f.index.insert(keytype::kVendor, keyOfEntrySize('C', 250), 1);
  const std::string before = fileBytes(f.file());
  EXPECT_FALSE(f.index.insert(keytype::kVendor, keyOfEntrySize('D', 260), 1, kSplitThreeQuarters));
  EXPECT_EQ(fileBytes(f.file()), before);
  // At the half split point the same entry is placed.
  EXPECT_TRUE(f.index.insert(keytype::kVendor, keyOfEntrySize('D', 260), 1));
  EXPECT_EQ(checkIndexFile(f.file()).problem, "");
  EXPECT_EQ(f.index.last(keytype::kVendor).key, keyOfEntrySize('D', 260));
}

TEST(AccountIndexRemove, DeletingEveryCustomerLeavesTheEmptyShape) {
  IndexFixture f;
  // 7919 and 1000 have no common factor, so the 400 numbers differ, and they come in scattered
  // order: 919, 838, 757. The inserts thus fall all over the tree and not only at its right edge.
  auto name = [](long n) { return std::string(70, 'N') + std::to_string(n * 7919 % 1000); };
  for (long n = 1; n <= 400; ++n) f.index.insert(keytype::kCustomer, name(n), n);
  // Entries of 81 to 83 bytes go about twelve to a node, so 400 of them need more leaves than one
  // root can point to. This makes sure the deletes below also have to take down upper levels.
  ASSERT_GT(checkIndexFile(f.file()).rootLevel, 1);
  for (long n = 400; n >= 1; --n) f.index.remove(keytype::kCustomer, name(n), n);
  EXPECT_FALSE(f.index.first(keytype::kCustomer).found());
  // Comparing bytes also demands that the file is cut to two nodes, the root is back at level 1
  // and the free-chain head is 0.
  EXPECT_EQ(fileBytes(f.file()), emptyShapeBytes());
  // A delete of what is not there changes nothing.
  f.index.remove(keytype::kCustomer, name30("NOBODY"), 1);
  EXPECT_EQ(fileBytes(f.file()), emptyShapeBytes());
}

TEST(AccountIndexFind, NextAndPreviousStayRightAfterAnotherStationsChanges) {
  IndexFixture f;
  for (long n = 1; n <= 9; ++n) f.index.insert(keytype::kVendor, "NAME " + std::to_string(n), n);
  // This position must outlast the other station's work; f.index makes no call until the next
  // below.
  EXPECT_EQ(f.index.find(keytype::kVendor, "NAME 5", 0).record, 5);
  {
    // Another station splits the leaf under the position and takes away
    // the names on either side of it.
    RecordFile messages(f.dir / "KORVUMES.DTA", 50);
    AccountIndex other(f.dir.path(), messages, true, f.calls);
    other.open();
    // These keys sort between NAME 5 and NAME 6. At 59 bytes an entry, 60 of them take 3540 bytes,
    // far more than one node holds.
    for (long n = 100; n < 160; ++n) {
      other.insert(keytype::kVendor, "NAME 5" + std::string(40, 'X') + std::to_string(n), n);
    }
    other.remove(keytype::kVendor, "NAME 4", 4);
    for (long n = 100; n < 160; ++n) {
      other.remove(keytype::kVendor, "NAME 5" + std::string(40, 'X') + std::to_string(n), n);
    }
    other.remove(keytype::kVendor, "NAME 6", 6);
  }
  // NAME 6 is gone, so 7 follows 5. The two steps back then go from 7 to 5 and, with NAME 4 gone,
  // to 3.
  EXPECT_EQ(f.index.next(keytype::kVendor, "", 0).record, 7);
  EXPECT_EQ(f.index.previous(keytype::kVendor, "", 0).record, 5);
  EXPECT_EQ(f.index.previous(keytype::kVendor, "", 0).record, 3);
}

// ---------------------------------------------------------------------------
// The index against a sorted model, thousands of random changes deep.

struct Account {
  int type;
  std::string key;
  long record;
};

// Keeps a std::map beside the index, keyed by the same type, key and record bytes the leaves hold,
// so the map's order is the order the index must show. Changes have to go through insert and
// remove here, or the two drift apart.
class ModelRun {
 public:
  explicit ModelRun(IndexFixture& f) : f_(f) {}

  void insert(const Account& a, int splitMode) {
    const std::uintmax_t size = std::filesystem::file_size(f_.file());
    const std::uint32_t freeHead = freeHeadOf(f_.file());
    ASSERT_TRUE(f_.index.insert(a.type, a.key, a.record, splitMode));
    model_.emplace(entryKey(a.type, a.key, static_cast<std::uint32_t>(a.record)), a);
    // One insert may need more nodes than the chain holds, so growth is allowed, but only once the
    // chain has been used up. A changed head counts as a reuse.
    if (freeHead != 0) {
      // Free nodes are taken before the file grows.
      const std::uint32_t now = freeHeadOf(f_.file());
      if (std::filesystem::file_size(f_.file()) > size) {
        EXPECT_EQ(now, 0u);
      }
      if (now != freeHead) ++reused_;
    }
  }
  void remove(const Account& a) {
    f_.index.remove(a.type, a.key, a.record);
    // `a` may refer to the very element erased here. Its key is built before the erase, and
    // nothing may read `a` afterwards.
    model_.erase(entryKey(a.type, a.key, static_cast<std::uint32_t>(a.record)));
  }

  // The model's first entry at or after (type, key, record), of that type.
  const Account* expectedFind(int type, const std::string& key, long record) const {
    const auto it = model_.lower_bound(entryKey(type, key, static_cast<std::uint32_t>(record)));
    // The lower bound may belong to a later type; that counts as nothing found, as it does in the
    // index. The pointer is good until that entry is erased.
    return it != model_.end() && it->second.type == type ? &it->second : nullptr;
  }

  void expectResult(const IndexResult& r, const Account* a, const std::string& what) const {
    SCOPED_TRACE(what);
    if (!a) {
      EXPECT_FALSE(r.found());
      EXPECT_EQ(r.key, "\xFF");
      return;
    }
    EXPECT_EQ(r.record, a->record);
    EXPECT_EQ(r.key, a->key);
    EXPECT_EQ(r.keyType, a->type);
  }

  void checkEnds(int type) {
    const Account* first = expectedFind(type, std::string(32, ' '), 0);
    expectResult(f_.index.first(type), first, "first of " + std::to_string(type));
    // The single byte type + 1 sorts after all entries of the type and before those of later
    // types, so the entry just before it is the last candidate. For customers (2) the probe is the
    // byte 3. The test against begin() keeps std::prev off an empty model.
    const auto it = model_.lower_bound(std::string(1, static_cast<char>(type + 1)));
    const Account* last = it != model_.begin() && std::prev(it)->second.type == type
                              ? &std::prev(it)->second
                              : nullptr;
    expectResult(f_.index.last(type), last, "last of " + std::to_string(type));
  }

  // A find for `key`, then steps forward and back from it.
  void checkWalkFrom(int type, const std::string& key, int steps) {
    IndexResult r = f_.index.find(type, key, 0);
    const Account* expected = expectedFind(type, key, 0);
    expectResult(r, expected, "find " + key);
    if (!expected) return;
    auto it =
        model_.find(entryKey(type, expected->key, static_cast<std::uint32_t>(expected->record)));
    int forward = 0;
    for (; forward < steps; ++forward) {
      r = f_.index.next(type, r.key, r.record + 1);
      ++it;
      const Account* a = it != model_.end() && it->second.type == type ? &it->second : nullptr;
      expectResult(r, a, "next");
      if (!a) break;
    }
    // A walk that ran off the type has left no position, and previous would then act as a find, so
    // there is nothing to step back from.
    if (!r.found()) return;
    // One step more than went forward: after 4 steps on, 4 lead back to the start and the fifth
    // tries the entry before it, which may not exist.
    for (int back = 0; back < forward + 1; ++back) {
      r = f_.index.previous(type, r.key, r.record);
      const Account* a = it != model_.begin() && std::prev(it)->second.type == type
                             ? &std::prev(it)->second
                             : nullptr;
      if (it != model_.begin()) --it;
      expectResult(r, a, "previous");
      if (!a) break;
    }
  }

  void checkWholeWalks(int type) {
    std::vector<long> expected;
    for (const auto& [k, a] : model_) {
      if (a.type == type) expected.push_back(a.record);
    }
    std::vector<long> forward;
    for (IndexResult r = f_.index.first(type); r.found();
         r = f_.index.next(type, r.key, r.record + 1)) {
      forward.push_back(r.record);
      // Bounds the walk: an index that repeats entries or goes in a circle fails here and does not
      // loop for ever.
      ASSERT_LE(forward.size(), expected.size());
    }
    EXPECT_EQ(forward, expected);
    std::vector<long> backward;
    for (IndexResult r = f_.index.last(type); r.found();
         r = f_.index.previous(type, r.key, r.record)) {
      // Added at the front, so the backward walk can be compared with the same ascending list.
      backward.insert(backward.begin(), r.record);
      ASSERT_LE(backward.size(), expected.size());
    }
    EXPECT_EQ(backward, expected);
  }

  void checkFile() {
    const auto check = checkIndexFile(f_.file());
    ASSERT_EQ(check.problem, "");
    // The length 6 is given because the text is mostly zero bytes. The leaves must hold the low
    // sentinel, the model's entries in order and the high sentinel, and nothing else.
    std::vector<std::string> expected{std::string("\0\0\0\0\0\0", 6)};
    for (const auto& [k, a] : model_) expected.push_back(k);
    expected.push_back(std::string("\xFF\xFF\0\0\0\0", 6));
    ASSERT_EQ(check.entries, expected);
    deepest_ = std::max(deepest_, check.rootLevel);
  }

  const std::map<std::string, Account>& model() const { return model_; }
  int deepest() const { return deepest_; }
  int reused() const { return reused_; }

 private:
  // The free-chain head: the record pointer of node 1's dummy entry.
  static std::uint32_t freeHeadOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[14] = {};
    // Reads 14 bytes, the three ahead of the entries and the 11 of the dummy. The pointer is
    // stored high byte first, so 00 00 01 02 would be node 258.
    in.read(reinterpret_cast<char*>(b), sizeof b);
    return (std::uint32_t{b[10]} << 24) | (std::uint32_t{b[11]} << 16) |
           (std::uint32_t{b[12]} << 8) | std::uint32_t{b[13]};
  }

  IndexFixture& f_;
  std::map<std::string, Account> model_;
  int deepest_ = 0;
  int reused_ = 0;
};

TEST(AccountIndexModel, ThousandsOfRandomChangesAgainstASortedModel) {
  IndexFixture f;
  ModelRun run(f);
  // The fixed seed lets a failing step be met again by running the same build.
  std::mt19937 rng(4103);
  auto letters = [&](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned r = rng() % 30;
      s += r < 26 ? static_cast<char>('A' + r) : ' ';  // blanks, some in runs
    }
    return s;
  };
  std::vector<std::string> sharedNames;
  // Only 40 names serve all customers and any-account entries, so many entries differ in nothing
  // but the record number.
  for (int i = 0; i < 40; ++i) sharedNames.push_back(name30(letters(1 + rng() % 20)));
  long nextRecord = 1;
  auto newAccount = [&]() -> Account {
    // Three in ten are customers, two any-account entries, five vendors. Each account gets a fresh
    // record number, so no entry is inserted twice, and one made only to be removed is sure to be
    // missing.
    const unsigned kind = rng() % 10;
    if (kind < 3)
      return {keytype::kCustomer, sharedNames[rng() % sharedNames.size()], nextRecord++};
    if (kind < 5)
      return {keytype::kAnyAccount, sharedNames[rng() % sharedNames.size()] + "C", nextRecord++};
    // Long vendor names make few entries a node, so the tree grows deep.
    return {keytype::kVendor, letters(30 + rng() % 90), nextRecord++};
  };

  const int kSteps = 6000;
  for (int step = 0; step < kSteps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Grow for the first two thirds, then shrink.
    const bool growing = step < kSteps * 2 / 3;
    // An empty model forces an insert, as picking an entry to remove would take a remainder by
    // zero. Counting the one remove in ten that misses, growth is about 0.43 entries a step for
    // 4000 steps and shrinkage about 0.425 for 2000, leaving some 870 entries for the final
    // deletes.
    const bool doInsert = run.model().empty() || rng() % 100 < (growing ? 70u : 25u);
    if (doInsert) {
      run.insert(newAccount(), rng() % 4 == 0 ? kSplitThreeQuarters : 0);
    } else if (rng() % 10 == 0) {
      run.remove(newAccount());  // not there: nothing changes
    } else {
      auto it = run.model().begin();
      std::advance(it, static_cast<long>(rng() % run.model().size()));
      run.remove(it->second);
    }
    // A failed ASSERT inside ModelRun only leaves that method, so the test has to stop itself.
    if (HasFatalFailure()) return;
    for (const int type : {keytype::kCustomer, keytype::kVendor, keytype::kAnyAccount}) {
      run.checkEnds(type);
    }
    const std::string prefix = sharedNames[rng() % sharedNames.size()].substr(0, rng() % 4);
    run.checkWalkFrom(keytype::kCustomer, prefix, 4);
    run.checkWalkFrom(keytype::kVendor, letters(1 + rng() % 3), 4);
    if (step % 100 == 0) {
      run.checkFile();
      for (const int type : {keytype::kCustomer, keytype::kVendor}) run.checkWholeWalks(type);
    }
    if (HasFailure()) return;
  }
  // The last check in the loop was at step 5900; this one covers the steps after it.
  run.checkFile();
  // Without these two the run could pass while never building a deep tree or taking a node from
  // the free chain. The depth is only sampled when checkFile runs.
  EXPECT_GE(run.deepest(), 3);
  EXPECT_GT(run.reused(), 0);
  // Everything deleted: the shape of a new file, byte for byte.
  std::vector<Account> rest;
  // Copied first, because remove erases from the map that would otherwise be walked.
  for (const auto& [k, a] : run.model()) rest.push_back(a);
  std::shuffle(rest.begin(), rest.end(), rng);
  for (const Account& a : rest) run.remove(a);
  EXPECT_EQ(fileBytes(f.file()), emptyShapeBytes());
}

// ---------------------------------------------------------------------------
// Damaged files give a clear error naming the file, never a hang.

std::string withBytes(std::string file, std::size_t at, const std::string& bytes) {
  // Overwrites as many bytes as it is given, so the file keeps its length and everything behind
  // the field stays in place.
  file.replace(at, bytes.size(), bytes);
  return file;
}

TEST(AccountIndexDamage, PointersLevelsAndTheFreeChainAreChecked) {
  // A tree of several leaves with two free nodes.
  std::string sound;
  long leafChild = 0;
  {
    IndexFixture f;
    for (long n = 1; n <= 120; ++n)
      f.index.insert(keytype::kVendor, std::string(40, 'A') + std::to_string(n), n);
    for (long n = 1; n <= 40; ++n)
      f.index.remove(keytype::kVendor, std::string(40, 'A') + std::to_string(n), n);
    sound = fileBytes(f.file());
    ASSERT_EQ(checkIndexFile(f.file()).problem, "");
    ASSERT_GT(checkIndexFile(f.file()).freeNodes, 0);
    // The root's second entry starts at 3 + 11 = 14, and its child pointer fills bytes 15 to 18,
    // high byte first. The last byte alone is the node number as long as the tree stays below 256
    // nodes.
    leafChild = static_cast<std::uint8_t>(sound[3 + 11 + 4]);  // the root's second child
  }
  const long nodes = static_cast<long>(sound.size() / 1024);
  // Node n starts at (n - 1) * 1024, so offset 0 is the root's bytes used, 10 its free-chain head,
  // 15 its second child and 1024 the bytes used of node 2. FF 03 reads as 1023, more than the 1021
  // bytes behind the three leading ones; 00 00 10 00 is node 4096, far past the end.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"a child past the end", withBytes(sound, 3 + 11 + 1, "\x00\x00\x7F\xFF"s)},
      {"a child pointing at the root", withBytes(sound, 3 + 11 + 1, "\x00\x00\x00\x01"s)},
      {"a leaf marked a level up", withBytes(sound, (leafChild - 1) * 1024 + 2, "\x05")},
      {"bytes used past the entry area", withBytes(sound, 0, "\xFF\x03")},
      {"entries that do not fill bytes used", withBytes(sound, 1024, "\x15\x00")},
      {"a free chain into a used node", withBytes(sound, 10, "\x00\x00\x00\x02"s)},
      {"a free chain past the end", withBytes(sound, 10, "\x00\x00\x10\x00"s)},
      {"a file shorter than two nodes", sound.substr(0, 1500)},
  };
  (void)nodes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    { std::ofstream(dir / "KORVUMAC.DTA", std::ios::binary) << c.file; }
    RecordFile messages(dir / "KORVUMES.DTA", 50);
    AccountIndex index(dir.path(), messages, false);
    // Stays 0 when nothing is thrown, so damage that goes unnoticed fails the test.
    int code = 0;
    std::string text;
    try {
      index.open();
      // Some damage shows only when a search reaches the node, so finds across the key range, a
      // whole walk and an insert follow the open.
      for (long n = 1; n <= 120; ++n)
        index.find(keytype::kVendor, std::string(40, 'A') + std::to_string(n), 0);
      for (IndexResult r = index.first(keytype::kVendor); r.found();
           r = index.next(keytype::kVendor, r.key, r.record + 1)) {
      }
      index.insert(keytype::kVendor, "NEW", 1);
    } catch (const RunError& e) {
      code = e.code();
      text = e.what();
    }
    EXPECT_EQ(code, 63);
    EXPECT_NE(text.find("KORVUMAC.DTA"), std::string::npos) << text;
  }
}

TEST(AccountIndexDamage, AFreeChainThatCirclesIsRefusedAtOpen) {
  IndexFixture f;
  for (long n = 1; n <= 60; ++n)
    f.index.insert(keytype::kVendor, std::string(60, 'B') + std::to_string(n), n);
  for (long n = 1; n <= 30; ++n)
    f.index.remove(keytype::kVendor, std::string(60, 'B') + std::to_string(n), n);
  f.index.close();
  std::string file = fileBytes(f.file());
  const auto head = static_cast<std::uint8_t>(file[13]);
  // The deletes must have freed a node, or there would be no chain to bend into a circle.
  ASSERT_NE(head, 0);
  // The head's link back to itself.
  file.replace((head - 1) * 1024 + 3, 4, std::string("\0\0\0", 3) + static_cast<char>(head));
  { std::ofstream(f.file(), std::ios::binary) << file; }
  // The link is a valid node number, so checking its range alone would not reveal the circle. The
  // failed open must also leave the index closed.
  EXPECT_EQ(testing::errorOf([&] { f.index.open(); }), 63);
  EXPECT_FALSE(f.index.isOpen());
}

TEST(AccountIndexLock, AnotherStationsLockStopsTheOperationBeforeAnything) {
  IndexFixture f;
  RecordFile other(f.dir / "KORVUMES.DTA", 50);
  // A second handle on the message file plays the other station. Once it lets go, the very same
  // insert succeeds, which is what lets the error trap simply repeat an operation.
  other.lock(102);
  EXPECT_EQ(testing::errorOf([&] { f.index.insert(keytype::kCustomer, "X", 1); }), 70);
  EXPECT_EQ(fileBytes(f.file()), emptyShapeBytes());
  other.unlock(102);
  EXPECT_TRUE(f.index.insert(keytype::kCustomer, "X", 1));
  EXPECT_EQ(f.index.first(keytype::kCustomer).record, 1);
}

}  // namespace
}  // namespace korvu
