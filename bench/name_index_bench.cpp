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

#include "name-index/account_index.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"

#ifdef KORVU_BENCH_SQLITE
#include <sqlite3.h>
#endif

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
  static const std::vector<std::size_t> order = [] {
    std::vector<std::size_t> o(names().size());
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = i;
    std::shuffle(o.begin(), o.end(), std::mt19937(2024));
    return o;
  }();
  return order;
}

std::filesystem::path freshDir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("korvu-bench-" + name + "-" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct DiskIndex {
  explicit DiskIndex(bool network, SysCalls& sys)
      : dir(freshDir(network ? "mac-net" : "mac")),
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
  for (auto _ : state) {
    state.PauseTiming();
    auto idx = std::make_unique<DiskIndex>(state.range(0) != 0, noFlush());
    state.ResumeTiming();
    idx->fill();
    state.PauseTiming();
    levels = idx->levels();
    idx.reset();
    state.ResumeTiming();
  }
  state.counters["levels"] = levels;
  state.SetItemsProcessed(state.iterations() * kNames);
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
// every statement its own transaction, without fsync.
struct SqliteTable {
  SqliteTable() : dir(freshDir("sqlite-names")) {
    sqlite3_open((dir / "names.db").c_str(), &db);
    exec("PRAGMA synchronous=OFF");
    exec("PRAGMA journal_mode=WAL");
    exec("CREATE TABLE names(name TEXT NOT NULL, account INTEGER NOT NULL)");
    exec("CREATE INDEX names_name ON names(name, account)");
    sqlite3_prepare_v2(db, "INSERT INTO names(name, account) VALUES(?, ?)", -1, &insert, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT account FROM names WHERE name >= ? ORDER BY name, account LIMIT 1",
                       -1, &select, nullptr);
  }
  ~SqliteTable() {
    sqlite3_finalize(insert);
    sqlite3_finalize(select);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
  }
  void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  void fill() {
    for (long i = 0; i < kNames; ++i) {
      sqlite3_bind_text(insert, 1, names()[i].data(), 30, SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, i + 1);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
  }
  long find(const std::string& name) {
    sqlite3_bind_text(select, 1, name.data(), 30, SQLITE_STATIC);
    long account = 0;
    if (sqlite3_step(select) == SQLITE_ROW)
      account = static_cast<long>(sqlite3_column_int64(select, 0));
    sqlite3_reset(select);
    return account;
  }
  std::filesystem::path dir;
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* select = nullptr;
};

void BM_SqliteInsertAll(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<SqliteTable>();
    state.ResumeTiming();
    t->fill();
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(BM_SqliteInsertAll)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SqliteFind(benchmark::State& state) {
  static const std::unique_ptr<SqliteTable> t = [] {
    auto out = std::make_unique<SqliteTable>();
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
