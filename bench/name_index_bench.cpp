// The account name index on disk against SQLite (an indexed table in a
// file) and std::multimap: 100,000 customer names inserted in random order,
// then each found once by its name. Run with the argument 0 (no network: no
// record locks) or 1 (lock record 102 around every operation, as with
// NETFLAG set).
//
// Every change of the index lands through its rollback journal. The bulk
// figures skip the flushes to the disk (as SQLite runs here without
// synchronous writes); BM_IndexInsertFlushed shows one insert with them.
//
// Counters: "reads/lookup" is the index's node reads per find, "levels" the
// tree's depth (the root's level + 1) once all names are in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "index_bench_support.h"
#include "name-index/account_index.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"

namespace korvu {
namespace {

constexpr long kNames = 100000;

class NoFlush : public SysCalls {
 public:
  int fsync(int) override { return 0; }
};

// Distinct 30-character names (surname, blank, given name, blank-filled),
// name n for account n + 1, in a shuffled order.
const std::vector<std::string>& names() {
  static const std::vector<std::string> all = [] {
    std::mt19937 rng(4103);
    static const char* syllables[] = {"AN",  "BER", "CO",  "DAL", "EN",  "FOR", "GRA", "HAL",
                                      "IN",  "JO",  "KER", "LA",  "MON", "NOR", "OL",  "PER",
                                      "QUI", "ROS", "SAN", "TER", "UL",  "VAN", "WIL", "YOR"};
    auto word = [&](int parts) {
      std::string w;
      for (int i = 0; i < parts; ++i) w += syllables[rng() % 24];
      return w;
    };
    std::set<std::string> drawn;
    while (static_cast<long>(drawn.size()) < kNames) {
      std::string n =
          word(2 + static_cast<int>(rng() % 3)) + ", " + word(1 + static_cast<int>(rng() % 2));
      n.resize(30, ' ');
      drawn.insert(n);
    }
    std::vector<std::string> out(drawn.begin(), drawn.end());
    std::shuffle(out.begin(), out.end(), rng);
    return out;
  }();
  return all;
}

const std::vector<std::size_t>& lookupOrder() {
  static const std::vector<std::size_t> order = bench::lookupOrderOf(names().size());
  return order;
}

struct DiskIndex {
  explicit DiskIndex(bool network, SysCalls& sys)
      : dir(bench::freshBenchDir(network ? "mac-net" : "mac")),
        messages(dir / "KORVUMES.DTA", 50),
        index(dir, messages, network, sys) {
    index.open();
  }
  ~DiskIndex() {
    index.close();
    std::filesystem::remove_all(dir);
  }
  void fill() {
    for (long i = 0; i < kNames; ++i) index.insert(keytype::kCustomer, names()[i], i + 1);
  }
  int levels() const {
    std::ifstream in(dir / "KORVUMAC.DTA", std::ios::binary);
    char head[3] = {};
    in.read(head, 3);
    return static_cast<unsigned char>(head[2]) + 1;
  }
  std::filesystem::path dir;
  RecordFile messages;
  AccountIndex index;
};

NoFlush& noFlush() {
  static NoFlush calls;
  return calls;
}

DiskIndex& builtIndex(bool network) {
  static std::unique_ptr<DiskIndex> built[2];
  auto& slot = built[network ? 1 : 0];
  if (!slot) {
    slot = std::make_unique<DiskIndex>(network, noFlush());
    slot->fill();
  }
  return *slot;
}

void BM_IndexInsertAll(benchmark::State& state) {
  int levels = 0;
  bench::timeWholeFills(
      state, kNames, [&] { return std::make_unique<DiskIndex>(state.range(0) != 0, noFlush()); },
      [&](const DiskIndex& idx) { levels = idx.levels(); });
  state.counters["levels"] = levels;
}
BENCHMARK(BM_IndexInsertAll)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IndexFind(benchmark::State& state) {
  DiskIndex& d = builtIndex(state.range(0) != 0);
  const auto& order = lookupOrder();
  const long readsBefore = d.index.nodeReads();
  std::size_t i = 0;
  long missed = 0;
  for (auto _ : state) {
    const std::size_t n = order[i];
    if (d.index.find(keytype::kCustomer, names()[n], 0).record != static_cast<long>(n) + 1)
      ++missed;
    if (++i == order.size()) i = 0;
  }
  state.counters["reads/lookup"] = static_cast<double>(d.index.nodeReads() - readsBefore) /
                                   static_cast<double>(state.iterations());
  state.counters["levels"] = d.levels();
  state.counters["missed"] = static_cast<double>(missed);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndexFind)->Arg(0)->Arg(1);

// One insert into the full index, flushed to the disk through its journal.
void BM_IndexInsertFlushed(benchmark::State& state) {
  DiskIndex& full = builtIndex(false);
  RecordFile messages(full.dir / "KORVUMES.DTA", 50);
  AccountIndex index(full.dir, messages, false);
  index.open();
  long n = 0;
  for (auto _ : state) {
    ++n;
    index.insert(keytype::kVendor, "FLUSHED VENDOR " + std::to_string(n), n);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndexInsertFlushed)->Unit(benchmark::kMicrosecond);

void BM_MultimapFind(benchmark::State& state) {
  static const std::multimap<std::string, long> m = [] {
    std::multimap<std::string, long> out;
    for (long i = 0; i < kNames; ++i) out.emplace(names()[i], i + 1);
    return out;
  }();
  const auto& order = lookupOrder();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.lower_bound(names()[order[i]]));
    if (++i == order.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MultimapFind);

#ifdef KORVU_BENCH_SQLITE
// One row per name in a table with an index on (name, account), in a file;
// a find is the first row at or after the name.
const bench::SqliteSchema kNamesTable{
    "sqlite-names",
    "names.db",
    "CREATE TABLE names(name TEXT NOT NULL, account INTEGER NOT NULL)",
    "CREATE INDEX names_name ON names(name, account)",
    "INSERT INTO names(name, account) VALUES(?, ?)",
    "SELECT account FROM names WHERE name >= ? ORDER BY name, account LIMIT 1"};

std::unique_ptr<bench::SqliteTable> namesTable() {
  return std::make_unique<bench::SqliteTable>(kNamesTable, names(), 30);
}

void BM_SqliteInsertAll(benchmark::State& state) {
  bench::timeWholeFills(state, kNames, namesTable);
}
BENCHMARK(BM_SqliteInsertAll)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SqliteFind(benchmark::State& state) {
  static const std::unique_ptr<bench::SqliteTable> t = [] {
    auto out = namesTable();
    out->fill();
    return out;
  }();
  const auto& order = lookupOrder();
  std::size_t i = 0;
  long missed = 0;
  for (auto _ : state) {
    const std::size_t n = order[i];
    if (t->find(names()[n]) != static_cast<long>(n) + 1) ++missed;
    if (++i == order.size()) i = 0;
  }
  state.counters["missed"] = static_cast<double>(missed);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteFind);
#endif

}  // namespace
}  // namespace korvu

BENCHMARK_MAIN();
